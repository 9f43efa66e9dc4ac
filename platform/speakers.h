#pragma once

#include <SDL_mixer.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/services.h"
#include "platform/cache.h"
#include "platform/music_player.h"
#include "platform/sdl.h"

namespace platform {

/// The mixer over SDL_mixer. Of the music that is playing, what was started last is heard; a change of track
/// cross-fades.
/// Without an audio device music still counts as playing, and a sound is over at once.
///
/// A sound that is not at hand is decoded on a thread of the speakers' own, so that no frame waits for it, and starts
/// at the first update() after that: a few milliseconds late, the first time it is heard in a while.
class Speakers : public engine::Mixer {
 public:
  Speakers();
  Speakers(const Speakers&) = delete;
  Speakers& operator=(const Speakers&) = delete;
  ~Speakers() override;

  /// Starts the sounds that have been decoded since the last call, where they are still wanted. Once a pass.
  void update();
  /// Until every sound asked for has been decoded and started. Only for tests.
  void settle();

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
  using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;
  struct Sound {
    Chunk chunk;
    std::size_t bytes = 0;
  };
  /// A sound asked for while it is decoded.
  struct Request {
    std::string clip;
    bool oneShot = false;
    Uint64 at = 0;
  };
  struct Decoded {
    std::string clip;
    Chunk chunk;
    std::string error;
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
  void playChunk(const std::string& clip, Mix_Chunk& chunk, bool oneShot);
  void decodeSounds(const std::stop_token& stop);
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

  // The main thread's side of decoding.
  std::set<std::string> decoding_;
  std::vector<Request> requests_;
  // Shared with the thread that decodes, under `mutex_`.
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::string> toDecode_;
  std::vector<Decoded> decoded_;
  std::jthread decoder_;  // last, so that it stops before the rest goes
};

}  // namespace platform
