/*
 * Provides the words that look at the state without acting on it. Both put a query to ask; one
 * prints the answer, the other compares its text with the rest of the command. A comparison that
 * does not hold throws Unmet, after which the case goes on, while a malformed one goes through
 * fail and ends the case.
 */
#include <algorithm>
#include <cmath>

#include "tools/scenario/queries.h"
#include "tools/scenario/script.h"
#include "tools/scenario/words.h"
#include "スクリプト/共通.h"

namespace scenario {

namespace {

using harness::fail;

/// As it would be written in a scenario.
std::string quoted(const std::string& text) {
  if (!text.empty() && text.find_first_of(" \n\";#") == std::string::npos) return text;
  return '"' + game::置換(game::置換(text, "\"", "\\\""), "\n", "\\n") + '"';
}

bool equals(const Answer& answer, const std::string& expected) {
  if (answer.text == expected) return true;
  // Whole numbers arrive as this kind too, and so must match exactly.
  if (answer.kind == Answer::Kind::text) return answer.text.empty() && expected == "-";  // a name that is not set
  const auto found = asNumber(answer.text);
  const auto wanted = asNumber(expected);
  if (answer.kind != Answer::Kind::real || !found || !wanted) return false;
  // The margin grows with the wanted value but not below 1: 200 allows 0.02, and 0 allows 0.0001.
  return std::abs(*found - *wanted) <= 1e-4 * std::max(1.0, std::abs(*wanted));
}

/// Several elements are looked for as an unbroken run.
bool has(const Answer& answer, const std::string& part) {
  if (part.empty()) fail("everything has the empty text");
  if (answer.kind != Answer::Kind::list) return game::含む(answer.text, part);
  // Commas at both ends keep elements whole: in "1,12" the part "2" is not found, but "12" and
  // "1,12" are.
  return game::含む("," + answer.text + ",", "," + part + ",");
}

bool holds(const Answer& answer, const std::string& comparison, const std::string& expected) {
  if (comparison == "=") return equals(answer, expected);
  if (comparison == "!=") return !equals(answer, expected);
  if (comparison == "has") return has(answer, expected);
  if (comparison == "lacks") return !has(answer, expected);

  const bool below = comparison == "<" || comparison == "<=";
  if (!below && comparison != ">" && comparison != ">=") fail("unknown comparison \"{}\"", comparison);
  const double bound = toNumber(expected);
  const auto found = asNumber(answer.text);
  // Text such as "-" has no order, so "<" and ">=" both fail on it.
  if (!found) return false;
  if (*found == bound) return comparison.ends_with('=');
  // Equality is settled above. With 3 found and a bound of 5, 3 < 5 is true, so "<" holds and ">"
  // does not.
  return (*found < bound) == below;
}

void expect(Context& context, Arguments& arguments) {
  const std::string query = arguments.next("a query");
  const std::string comparison = arguments.next("a comparison");
  const std::string expected = arguments.rest("a value");
  const Answer answer = ask(context, query);
  if (!holds(answer, comparison, expected)) {
    throw Unmet(fmt::format("expected {} {} {}, found {}", query, comparison, quoted(expected), quoted(answer.text)));
  }
}

void print(Context& context, Arguments& arguments) {
  const std::string query = arguments.next("a query");
  fmt::print("{} = {}\n", query, quoted(ask(context, query).text));
}

}  // namespace

const Words& checkingWords() {
  static const Words words{{"expect", expect}, {"print", print}};
  return words;
}

}  // namespace scenario
