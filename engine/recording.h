#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/services.h"

/// Twins of the services that do nothing but note what they are asked, for tests and test programs.
namespace engine {

class RecordingDevice : public Device {
 public:
  Platform platform() const override { return runsOn; }
  std::string systemLanguage() const override { return language; }
  bool canVibrate() const override { return hasVibrator; }
  void vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
  void openLink(const std::string& address) override { links.push_back(address); }
  void toggleFullScreen() override { fullScreen = !fullScreen; }
  void quit() override { hasQuit = true; }
  void log(std::string_view line) override { logged.emplace_back(line); }

  Platform runsOn = Platform::desktop;
  std::string language = "ja";
  bool hasVibrator = true;

  std::vector<int> vibrations;
  std::vector<std::string> links;
  std::vector<std::string> logged;
  bool fullScreen = false;
  bool hasQuit = false;
};

class RecordingGameService : public GameService {
 public:
  void signIn(Done done) override;
  bool signedIn() const override { return signedIn_; }
  void reportAchievement(const std::string& identifier, Done done) override;

  bool reachable = true;
  std::vector<std::string> achievements;

 private:
  bool signedIn_ = false;
};

/// Music plays until it is stopped; a sound is over at once.
class RecordingMixer : public Mixer {
 public:
  void play(const std::string& clip) override;
  void playOneShot(const std::string& clip) override { sounds.push_back(clip); }
  void pause(const std::string& clip) override { stop(clip); }
  void stop(const std::string& clip) override { music.erase(clip); }
  void stopMusic() override { music.clear(); }
  bool playing(const std::string& clip) const override { return music.contains(clip); }
  float volume(Bus bus) const override { return volumes_.at(static_cast<std::size_t>(bus)); }
  void setVolume(Bus bus, float decibels) override { volumes_.at(static_cast<std::size_t>(bus)) = decibels; }

  std::vector<std::string> sounds;  // in the order asked for
  std::set<std::string> music;      // what is playing now

 private:
  std::array<float, 3> volumes_{};
};

}  // namespace engine
