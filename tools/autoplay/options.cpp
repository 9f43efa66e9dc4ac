/*
 * Turns the command line into options, and options into the setup of a single run. The parser
 * deals with the bare flags itself and passes every other option, with the argument after it, to a
 * function that checks the value and throws if it does not fit. The results land in one first
 * setup, from which the setup of each run is derived by its number.
 */
#include "tools/autoplay/options.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "スクリプト/メニュー/メニューマネジャー.h"

namespace autoplay {

namespace {

[[noreturn]] void reject(const std::string& option, const std::string& value) {
  throw std::invalid_argument(fmt::format("{} cannot be \"{}\"", option, value));
}

template <class T>
T numberIn(const std::string& option, const std::string& value, T lowest, T highest) {
  T number = 0;
  const char* const end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, number);
  // The whole value must be a number: "12x" stops short of the end, while an empty or overflowing
  // value sets the error.
  if (error != std::errc() || stop != end || number < lowest || number > highest) reject(option, value);
  return number;
}

std::string oneOf(const std::string& option, const std::string& value,
                  std::initializer_list<std::string_view> allowed) {
  if (std::ranges::count(allowed, value) == 0) reject(option, value);
  return value;
}

void take(Options& options, const std::string& option, const std::string& value) {
  RunSetup& run = options.first;
  if (option == "--runs") {
    options.runs = numberIn(option, value, 1, 1'000'000);
  } else if (option == "--jobs") {
    options.jobs = numberIn(option, value, 1, 256);
  } else if (option == "--seed") {
    // The upper bound leaves room in 64 bits for the run number that setupOf adds.
    run.seed = numberIn<std::int64_t>(option, value, 0, std::int64_t{1} << 62);
  } else if (option == "--leader") {
    options.allLeaders = value == "all";
    if (!options.allLeaders) run.leader = numberIn(option, value, 0, 4);
  } else if (option == "--mode") {
    run.mode = oneOf(option, value, {"ノーマル", "トゥルー", "ハード", "all"});
    // The mode itself stays "all" until setupOf puts a real one in its place.
    options.allModes = value == "all";
  } else if (option == "--policy") {
    run.policy = oneOf(option, value, {"random", "greedy", "restless"});
  } else if (option == "--levelled") {
    run.levelled = oneOf(option, value, {"none", "all"});
  } else if (option == "--language") {
    run.language = oneOf(option, value, {"ja", "en"});
  } else if (option == "--shots" || option == "--saves") {
    if (value.empty()) reject(option, value);
    (option == "--shots" ? run.shots : run.saves) = value;
  } else {
    throw std::invalid_argument("there is no option " + option);
  }
}

}  // namespace

std::string RunSetup::arguments() const {
  return fmt::format("--runs 1 --seed {} --leader {} --mode {} --policy {} --levelled {} --language {}{}", seed, leader,
                     mode, policy, levelled, language, restartEveryTurn ? " --restart-every-turn" : "");
}

Options Options::parse(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (option == "--restart-every-turn") {
      options.first.restartEveryTurn = true;
    } else if (option == "--verbose") {
      options.first.verbose = true;
    } else {
      // An option at the very end gets an empty value, which each check in take turns down.
      take(options, option, ++i < arguments.size() ? arguments[i] : "");
    }
  }
  return options;
}

const char* Options::usage() {
  return "usage: autoplay [--runs N] [--seed S] [--leader 0..4|all] [--mode ノーマル|トゥルー|ハード|all]\n"
         "                [--policy random|greedy|restless] [--levelled none|all] [--language ja|en]\n"
         "                [--restart-every-turn] [--shots DIR] [--saves DIR] [--jobs N] [--verbose]\n";
}

RunSetup Options::setupOf(int run) const {
  RunSetup setup = first;
  // Run 7 from seed 1 gets seed 8 and, with five leaders and three modes, leader 2 and the mode at
  // index 1. Leader and mode step together, and cover every pair only because 5 and 3 share no
  // factor.
  setup.seed += run;
  if (allLeaders) setup.leader = run % static_cast<int>(game::リーダーの呼び名.size());
  if (allModes) setup.mode = game::モードの種類.at(run % game::モードの種類.size());
  return setup;
}

}  // namespace autoplay
