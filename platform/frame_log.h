#pragma once

#include <chrono>
#include <cstdio>

namespace platform {

/// What a pass of the main loop did about the frame on the display.
struct Refresh {
  enum class Outcome {
    shown,     // a new frame went to the display
    resting,   // there was nothing new to show
    building,  // the old frame stays while the next scene is built, a few parts a pass
    painting,  // the old frame stays while the next scene's first frame is painted ahead
    pictures,  // the old frame stays while the next frame's pictures are decoded
    holding,   // the old frame stays for any other reason
  };

  Outcome outcome = Outcome::resting;
  /// Of `shown`: just after the display took the frame. On a GPU canvas that includes its drawing.
  std::chrono::steady_clock::time_point shownAt;
  /// Of `pictures`: how many pictures were still being decoded.
  int picturesPending = 0;
};

/// With FIVE_ROWS_FRAME_LOG naming a file, each pass of the main loop writes a line there: when it woke, in nanoseconds
/// of the steady clock, then in microseconds how long it took until it waited again, the display server's waits left
/// out, and those waits; then what it did about the frame on the display (shown, rest, building, painting, pictures or
/// held), when a shown frame went to the display, in nanoseconds of the same clock or 0, and how many pictures a frame
/// held for them waited for. The window bench reads it. Without the variable it costs a test a pass.
class FrameLog {
 public:
  using Clock = std::chrono::steady_clock;

  FrameLog();
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;
  ~FrameLog();

  void woke() {
    if (file_ != nullptr) wokeAt_ = Clock::now();
  }
  /// `serverWait` is what the pass spent waiting on the display server.
  void waiting(Clock::duration serverWait, const Refresh& refresh = {}) {
    if (file_ != nullptr) write(serverWait, refresh);
  }

 private:
  void write(Clock::duration serverWait, const Refresh& refresh);

  std::FILE* file_ = nullptr;
  Clock::time_point wokeAt_;
  int unflushed_ = 0;
};

}  // namespace platform
