#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scenario {

std::optional<double> asNumber(std::string_view text);
// These fail the case when the text is something else.
int toInt(std::string_view text);
double toNumber(std::string_view text);
bool toBool(std::string_view text);
/// A row or hand slot, 1 to 5.
int toRow(std::string_view text);

/// The words of a command after its first. A word takes what it understands; anything left over fails the case.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  /// `what` names it in the message, should it be missing.
  std::string next(std::string_view what);
  /// The next word, unless there is none or it is a KEY=VALUE.
  std::optional<std::string> maybeNext();
  /// All that is left, joined by blanks.
  std::string rest(std::string_view what);
  int row() { return toRow(next("a row")); }

  std::optional<std::string> option(std::string_view key);
  /// Every KEY=VALUE that is left.
  std::vector<std::pair<std::string, std::string>> assignments();

  void requireAllUsed() const;

 private:
  std::vector<std::string> words_;
};

}  // namespace scenario
