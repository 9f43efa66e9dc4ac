#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace autoplay {

/// All that decides one run.
struct RunSetup {
  /// The command line that plays this very run and no other.
  std::string arguments() const;

  std::int64_t seed = 1;
  int leader = 0;
  std::string mode = "ノーマル";
  std::string policy = "greedy";
  std::string levelled = "none";
  std::string language = "ja";
  bool restartEveryTurn = false;
  std::string shots;  // a folder, or empty for none
  std::string saves;  // likewise
  bool verbose = false;
};

struct Options {
  /// Throws std::invalid_argument.
  static Options parse(const std::vector<std::string>& arguments);
  static const char* usage();

  /// Seeds count up from the first; "all" leaders and modes are taken in turn, so 15 runs cover every pair.
  RunSetup setupOf(int run) const;

  RunSetup first;
  int runs = 1;
  int jobs = 1;
  bool allLeaders = false;
  bool allModes = false;
};

}  // namespace autoplay
