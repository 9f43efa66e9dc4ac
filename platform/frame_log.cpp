/*
 * Times each pass of the main loop from its waking to its next wait and writes one line about it.
 * The writer runs only while a file is open, so a name that is unset, empty or cannot be opened
 * turns logging off for the whole run. It relies on the waking time noted earlier in the same
 * pass.
 */
#include "platform/frame_log.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

std::string_view word(Refresh::Outcome outcome) {
  switch (outcome) {
    case Refresh::Outcome::shown: return "shown";
    case Refresh::Outcome::resting: return "rest";
    case Refresh::Outcome::building: return "building";
    case Refresh::Outcome::painting: return "painting";
    case Refresh::Outcome::pictures: return "pictures";
    case Refresh::Outcome::holding: return "held";
  }
  return "held";
}

}  // namespace

FrameLog::FrameLog() {
  const char* name = std::getenv("FIVE_ROWS_FRAME_LOG");
  if (name == nullptr || *name == '\0') return;
  // Empties a log left by an earlier run.
  file_ = std::fopen(name, "w");
  if (file_ == nullptr) fmt::print(stderr, "five-rows: cannot write the frame log \"{}\"\n", name);
}

FrameLog::~FrameLog() {
  // Closing also writes out the lines since the last flush, 59 at most.
  if (file_ != nullptr) std::fclose(file_);
}

void FrameLog::write(Clock::duration serverWait, const Refresh& refresh) {
  using std::chrono::duration_cast;
  using std::chrono::microseconds;
  using std::chrono::nanoseconds;
  // Taken before formatting, so that the line's own cost stays out. A pass of 5000 microseconds
  // with 3000 of waiting is written as 2000 and 3000.
  const Clock::duration pass = Clock::now() - wokeAt_;
  const bool shown = refresh.outcome == Refresh::Outcome::shown;
  fmt::print(file_, "{} {} {} {} {} {}\n", duration_cast<nanoseconds>(wokeAt_.time_since_epoch()).count(),
             duration_cast<microseconds>(pass - serverWait).count(), duration_cast<microseconds>(serverWait).count(),
             word(refresh.outcome), shown ? duration_cast<nanoseconds>(refresh.shownAt.time_since_epoch()).count() : 0,
             refresh.picturesPending);
  // A second's worth at a time, so that a game that is killed leaves most of it behind.
  if (++unflushed_ >= 60) {
    std::fflush(file_);
    unflushed_ = 0;
  }
}

}  // namespace platform
