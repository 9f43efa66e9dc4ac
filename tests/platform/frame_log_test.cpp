/*
 * Runs five passes through the log's `woke` and `waiting` pair, writing to a temporary file named
 * by an environment variable, then reads the file back as rows of words. The log lives in an inner
 * block, so the file is read after its destructor has run. Clock readings from before and after
 * that block bracket the time that each row starts with.
 */
#include "platform/frame_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace platform {
namespace {

using namespace std::chrono_literals;

std::int64_t nanoseconds(FrameLog::Clock::time_point at) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

// The window bench reads these columns by their place: the first three as they have always been.
TEST(FrameLog, WritesEachPassAndWhatItDidAboutTheDisplay) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("frame-log-" + std::to_string(getpid()) + ".log");
  setenv("FIVE_ROWS_FRAME_LOG", file.c_str(), 1);
  const FrameLog::Clock::time_point before = FrameLog::Clock::now();
  const FrameLog::Clock::time_point shownAt = before + 1ms;
  {
    FrameLog log;
    // The variable goes away as soon as the log exists, so the log must have taken the path while
    // it was constructed, and later tests in this process do not find it set.
    unsetenv("FIVE_ROWS_FRAME_LOG");
    log.woke();
    log.waiting(3ms, {.outcome = Refresh::Outcome::shown, .shownAt = shownAt});
    log.woke();
    log.waiting({}, {.outcome = Refresh::Outcome::pictures, .picturesPending = 4});
    for (const Refresh::Outcome held : {Refresh::Outcome::building, Refresh::Outcome::painting}) {
      log.woke();
      log.waiting({}, {.outcome = held});
    }
    log.woke();
    log.waiting({});
  }
  const std::int64_t after = nanoseconds(FrameLog::Clock::now());
  std::ifstream lines(file);
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    rows.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
  }
  std::filesystem::remove(file);

  ASSERT_EQ(rows.size(), 5U);
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 6U);
    EXPECT_GE(std::stoll(row[0]), nanoseconds(before));
    EXPECT_LE(std::stoll(row[0]), after);
  }
  // The 3 ms given to the first `waiting` come out as 3000, so this column counts microseconds,
  // while the first one counts nanoseconds.
  EXPECT_EQ(rows[0][2], "3000");  // the pass took less than that: its own time comes out below zero
  // From the fourth column on: the outcome, the moment of showing in nanoseconds, and the pictures
  // still pending. What a pass leaves unset is written as 0, and a pass without an outcome as
  // "rest".
  const std::vector<std::vector<std::string>> what{{"shown", std::to_string(nanoseconds(shownAt)), "0"},
                                                   {"pictures", "0", "4"},
                                                   {"building", "0", "0"},
                                                   {"painting", "0", "0"},
                                                   {"rest", "0", "0"}};
  for (std::size_t pass = 0; pass < what.size(); ++pass) {
    EXPECT_EQ(std::vector(rows[pass].begin() + 3, rows[pass].end()), what[pass]) << pass;
  }
}

}  // namespace
}  // namespace platform
