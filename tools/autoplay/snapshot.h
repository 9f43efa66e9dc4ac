#pragma once

#include <map>
#include <string>

namespace autoplay {

/// The whole run as it lies in memory: every field of every component table, and every text and picture, on the board,
/// in the piles and on the templates. It is taken without the save's code, so it shows what a save loses.
class Snapshot {
 public:
  static Snapshot take();
  /// The first few differences, one to a line; empty when there is none.
  std::string differencesTo(const Snapshot& later) const;

 private:
  std::map<std::string, std::string> facts_;
};

}  // namespace autoplay
