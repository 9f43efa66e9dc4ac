/*
 * Turns the words of a command into values for the handlers that receive an Arguments. Words are
 * taken off the front as they are read, so the order of calls decides what each one means; an
 * option is instead picked out by its key from wherever it stands. Text that does not fit ends in
 * fail, and requireAllUsed, called after the handler, refuses what is left.
 */
#include "tools/scenario/arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "tools/harness/failure.h"

namespace scenario {

using harness::fail;

namespace {

template <class Number>
std::optional<Number> parsed(std::string_view text) {
  Number number{};
  const char* last = std::to_address(text.end());
  const auto [end, error] = std::from_chars(std::to_address(text.begin()), last, number);
  // The whole text must be the number: "12x" stops before last, and an empty text, a leading blank
  // or a leading "+" is an error. "inf" and "nan" parse as doubles, so isfinite turns them away.
  if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
  return number;
}

bool isAssignment(const std::string& word) { return word.find('=') != std::string::npos; }

}  // namespace

std::optional<double> asNumber(std::string_view text) { return parsed<double>(text); }

int toInt(std::string_view text) {
  if (const auto number = parsed<int>(text)) return *number;
  fail("\"{}\" is not a whole number", text);
}

double toNumber(std::string_view text) {
  if (const auto number = asNumber(text)) return *number;
  fail("\"{}\" is not a number", text);
}

bool toBool(std::string_view text) {
  if (text == "true" || text == "on" || text == "1") return true;
  if (text == "false" || text == "off" || text == "0") return false;
  fail("\"{}\" is neither true nor false", text);
}

int toRow(std::string_view text) {
  // Text that is no whole number becomes 0, which the range check refuses with the same message.
  const int row = parsed<int>(text).value_or(0);
  if (row < 1 || row > 5) fail("\"{}\" is not a row or slot from 1 to 5", text);
  return row;
}

std::string Arguments::next(std::string_view what) {
  if (words_.empty()) fail("{} is missing", what);
  std::string word = std::move(words_.front());
  words_.erase(words_.begin());
  return word;
}

std::optional<std::string> Arguments::maybeNext() {
  if (words_.empty() || isAssignment(words_.front())) return std::nullopt;
  return next("");
}

std::string Arguments::rest(std::string_view what) {
  std::string joined = next(what);
  while (!words_.empty()) joined += " " + next(what);
  return joined;
}

std::optional<std::string> Arguments::option(std::string_view key) {
  // With the "=" in the prefix, the key "row" does not match "rows=2".
  const std::string prefix = std::string(key) + "=";
  const auto word = std::ranges::find_if(words_, [&](const std::string& each) { return each.starts_with(prefix); });
  if (word == words_.end()) return std::nullopt;
  std::string value = word->substr(prefix.size());
  words_.erase(word);
  return value;
}

std::vector<std::pair<std::string, std::string>> Arguments::assignments() {
  std::vector<std::pair<std::string, std::string>> pairs;
  // Stops at the first word without "=". Each word is split at its first "=", so "a=b=c" gives "a"
  // and "b=c".
  while (!words_.empty() && isAssignment(words_.front())) {
    const std::string word = next("");
    pairs.emplace_back(word.substr(0, word.find('=')), word.substr(word.find('=') + 1));
  }
  return pairs;
}

void Arguments::requireAllUsed() const {
  if (!words_.empty()) fail("\"{}\" is not understood here", words_.front());
}

}  // namespace scenario
