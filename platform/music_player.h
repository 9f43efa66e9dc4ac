#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/sample_ring.h"

namespace platform {

/// Streams the music into the mixer's output, in place of SDL_mixer's own music. A track plays its opening once and
/// then loops from the point its file names ("LOOPSTART", in samples). A new track cross-fades with the old ones, at
/// equal power.
///
/// A thread of the player's own opens, decodes and closes the files, ahead of time, into a ring for each track. The
/// mixer's thread only copies from the rings and applies the fades, and the calls below never wait on the disk.
class MusicPlayer {
 public:
  static constexpr double fadeSeconds = 0.75;
  /// Of the files and of the output, which is opened as 16-bit stereo.
  static constexpr int rate = 44100;

  /// What the player decodes. Its own reads Ogg Vorbis files; a test may give others.
  class Stream {
   public:
    /// Returned by `read` for a gap in the data, after which it may go on.
    static constexpr long hole = -3;

    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    virtual ~Stream() = default;

    /// Up to `count` stereo frames, interleaved, into `frames`: how many it gave, 0 at the end, `hole`, or another
    /// negative number when it fails.
    virtual long read(float* frames, int count) = 0;
    virtual bool seek(std::int64_t frame) = 0;
    /// In frames, more than 0.
    virtual std::int64_t length() const = 0;
    /// Where the loop starts, before `length()`.
    virtual std::int64_t loopStart() const = 0;
  };
  /// Null if the file cannot be played. Called on the player's thread.
  using Opener = std::function<std::unique_ptr<Stream>(const std::string& file)>;
  /// Told of each file that cannot be played, on the player's thread.
  using Reporter = std::function<void(const std::string& file)>;

  /// When it feeds the output, the mixer calls it from its own thread; otherwise it is given frames by `mix`.
  explicit MusicPlayer(bool feedsTheOutput, Reporter unplayable = {}, Opener open = {});
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;
  ~MusicPlayer();

  /// Fades in the file from `seconds` into it; what played before fades out from the moment the new track is heard.
  /// A file that cannot be played is reported, and what played fades out.
  void start(const std::string& file, double seconds);
  /// Fades out everything.
  void fadeOut();
  /// How far the track that was started last has been heard, in seconds.
  double position() const;
  void setGain(float gain);
  /// Adds the next `count` stereo frames of the music to `frames`. It never waits: what has not been decoded in time
  /// is silence.
  void mix(float* frames, int count);
  /// Waits until the player's thread has taken what was started and filled every ring. Only for tests and tools: the
  /// game never waits on the disk.
  void settle();

 private:
  /// A start, and how much of it has been heard.
  struct Track;
  /// One ring, and who owns it.
  struct Slot;
  /// The player's thread's side of a slot.
  struct Decoding {
    std::shared_ptr<Track> track;
    std::unique_ptr<Stream> stream;
    bool looped = false;  // and nothing has been read since
    int holes = 0;        // in a row
  };
  /// The mixer's side of a slot.
  struct Voice {
    std::uint64_t sequence = 0;
    double level = 0;  // how far it has faded in, from 0 to 1
  };
  using Clock = std::chrono::steady_clock;

  static constexpr std::size_t slotCount = 6;

  static void fill(void* player, unsigned char* bytes, int length);
  void run();
  void recycle();
  void begin(std::shared_ptr<Track> track);
  void decodeInto(std::size_t slot, std::size_t most);
  std::optional<Clock::duration> nextWake() const;
  void silenceBefore(std::uint64_t sequence);

  Reporter unplayable_;
  Opener open_;
  bool feedsTheOutput_;
  std::array<std::unique_ptr<Slot>, slotCount> slots_;
  std::atomic<float> gain_ = 1.0F;
  /// Every track started before this one fades out.
  std::atomic<std::uint64_t> silenced_ = 0;

  // The main thread's.
  std::shared_ptr<Track> latest_;
  std::uint64_t started_ = 0;

  // The player's thread's.
  std::array<Decoding, slotCount> decoding_;
  std::shared_ptr<Track> waiting_;  // for a free slot
  std::unique_ptr<Stream> waitingStream_;

  // The mixer's.
  std::array<Voice, slotCount> voices_;

  // Held only to hand over a start or a request; never while decoding or reading.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable settled_;
  std::shared_ptr<Track> pending_;
  std::uint64_t settleAsked_ = 0;
  std::uint64_t settleDone_ = 0;
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace platform
