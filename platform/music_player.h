#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

/// Streams the music into the mixer's output, in place of SDL_mixer's own music. A track plays its opening once and
/// then loops from the point its file names ("LOOPSTART", in samples). A new track cross-fades with the old ones.
class MusicPlayer {
 public:
  static constexpr double fadeSeconds = 0.75;
  /// Of the files and of the output, which is opened as 16-bit stereo.
  static constexpr int rate = 44100;

  /// When it feeds the output, the mixer calls it from its own thread; otherwise it is given frames by `mix`.
  explicit MusicPlayer(bool feedsTheOutput);
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;
  ~MusicPlayer();

  /// Fades out what plays and fades in the file from `seconds` into it. False if the file cannot be played.
  bool start(const std::string& file, double seconds);
  /// Fades out everything.
  void fadeOut();
  /// How far the track that was started last has played, in seconds.
  double position() const;
  void setGain(float gain);
  /// Adds the next `count` stereo frames of the music to `frames`.
  void mix(float* frames, int count);

 private:
  struct Stream;

  static void fill(void* player, unsigned char* bytes, int length);

  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<Stream>> streams_;  // the last one is the newest
  std::vector<float> buffer_;
  float gain_ = 1;
  bool feedsTheOutput_;
};

}  // namespace platform
