#pragma once

#include <chrono>
#include <cstdio>

namespace platform {

/// With FIVE_ROWS_FRAME_LOG naming a file, each pass of the main loop writes a line there: when it woke, in nanoseconds
/// of the steady clock, then in microseconds how long it took until it waited again, the display server's waits left
/// out, and those waits. The window bench reads it. Without the variable it costs a test a pass.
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
  void waiting(Clock::duration serverWait) {
    if (file_ != nullptr) write(serverWait);
  }

 private:
  void write(Clock::duration serverWait);

  std::FILE* file_ = nullptr;
  Clock::time_point wokeAt_;
  int unflushed_ = 0;
};

}  // namespace platform
