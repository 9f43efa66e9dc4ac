#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services.h"
#include "platform/cache.h"
#include "platform/music_player.h"
#include "platform/sdl.h"

namespace platform {

/// The mixer over SDL_mixer. Of the music that is playing, what was started last is heard; a change of track
/// cross-fades.
/// Without an audio device music still counts as playing, and a sound is over at once.
class Speakers : public engine::Mixer {
 public:
  void play(const std::string& clip) override;
  void playOneShot(const std::string& clip) override;
  void pause(const std::string& clip) override;
  void stop(const std::string& clip) override;
  void stopMusic() override;
  bool playing(const std::string& clip) const override;
  float volume(engine::Bus bus) const override { return decibels_.at(static_cast<std::size_t>(bus)); }
  void setVolume(engine::Bus bus, float decibels) override;

 private:
  struct Output {
    Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output();

    bool open = false;
  };
  struct Sound {
    Owned<Mix_Chunk, Mix_FreeChunk> chunk;
    std::size_t bytes = 0;
  };
  /// What a channel was last given to play.
  struct Voice {
    std::string clip;
    bool oneShot = false;
    Uint64 startedAt = 0;
  };
  static constexpr int channelCount = 32;
  static constexpr std::size_t soundBudget = 8 << 20;

  void startSound(const std::string& clip, bool oneShot);
  std::vector<int> channelsOf(const std::string& clip) const;
  /// Brings the stream in line with `music_`.
  void updateStream();

  Output output_;
  std::array<float, 3> decibels_{};
  Cache<Sound> sounds_{soundBudget};
  std::array<Voice, channelCount> voices_;
  std::vector<std::string> music_;            // playing, in the order started
  std::map<std::string, double> resumeFrom_;  // in seconds
  std::string streamed_;
  std::unique_ptr<MusicPlayer> player_;  // while there is an output
};

}  // namespace platform
