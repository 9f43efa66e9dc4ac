#include "platform/frame_log.h"

#include <fmt/format.h>

#include <cstdlib>

namespace platform {

FrameLog::FrameLog() {
  const char* name = std::getenv("FIVE_ROWS_FRAME_LOG");
  if (name == nullptr || *name == '\0') return;
  file_ = std::fopen(name, "w");
  if (file_ == nullptr) fmt::print(stderr, "five-rows: cannot write the frame log \"{}\"\n", name);
}

FrameLog::~FrameLog() {
  if (file_ != nullptr) std::fclose(file_);
}

void FrameLog::write(Clock::duration serverWait) {
  using std::chrono::duration_cast;
  using std::chrono::microseconds;
  using std::chrono::nanoseconds;
  const Clock::duration pass = Clock::now() - wokeAt_;
  fmt::print(file_, "{} {} {}\n", duration_cast<nanoseconds>(wokeAt_.time_since_epoch()).count(),
             duration_cast<microseconds>(pass - serverWait).count(), duration_cast<microseconds>(serverWait).count());
  // A second's worth at a time, so that a game that is killed leaves most of it behind.
  if (++unflushed_ >= 60) {
    std::fflush(file_);
    unflushed_ = 0;
  }
}

}  // namespace platform
