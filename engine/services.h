#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SaveStore;

enum class Platform : std::uint8_t { desktop, android, ios };

class Device {
 public:
  virtual ~Device() = default;
  virtual Platform platform() const = 0;
  /// A locale code such as "ja".
  virtual std::string systemLanguage() const = 0;
  virtual bool canVibrate() const = 0;
  virtual void vibrate(int milliseconds) = 0;
  virtual void openLink(const std::string& address) = 0;
  virtual void toggleFullScreen() = 0;
  virtual void quit() = 0;
  /// The debug log.
  virtual void log(std::string_view line) = 0;
};

class GameService {
 public:
  using Done = std::function<void(bool succeeded)>;

  virtual ~GameService() = default;
  virtual void signIn(Done done) = 0;
  virtual bool signedIn() const = 0;
  virtual void reportAchievement(const std::string& identifier, Done done) = 0;
};

enum class Bus : std::uint8_t { master, bgm, se };

/// Clips are known by their path in the assets, without the ending: "sounds/run/12", "music/stage1".
/// Each clip has one source. Music loops and plays on the "BGM" bus, all else on "SE".
class Mixer {
 public:
  virtual ~Mixer() = default;
  /// From the start, or from where it was paused.
  virtual void play(const std::string& clip) = 0;
  /// On top of whatever its source is playing.
  virtual void playOneShot(const std::string& clip) = 0;
  virtual void pause(const std::string& clip) = 0;
  virtual void stop(const std::string& clip) = 0;
  /// The music stops when a scene is left.
  virtual void stopMusic() = 0;
  virtual bool playing(const std::string& clip) const = 0;
  virtual float volume(Bus bus) const = 0;
  virtual void setVolume(Bus bus, float decibels) = 0;
};

/// What the program that hosts the engine provides. It keeps these alive for as long as it steps.
struct Services {
  Device* device = nullptr;
  GameService* gameService = nullptr;
  Mixer* mixer = nullptr;
  SaveStore* saves = nullptr;
};

void provide(Services services);
const Services& provided();
// Each of these throws when its service was not provided.
Device& device();
GameService& gameService();
Mixer& mixer();
SaveStore& saves();

}  // namespace engine
