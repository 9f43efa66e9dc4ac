#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The scenario language is described in docs/scenarios.md.
namespace scenario {

struct Command {
  int line = 0;
  std::string source;
  std::vector<std::string> words;  // without their quotes
  bool settles = true;             // false when it ends in "&"
  std::string mistake;             // why it could not be read
};

struct Case {
  std::string title;
  int line = 0;
  std::vector<Command> commands;
};

/// Never fails: what cannot be read becomes a command with a mistake, which fails its own case only.
std::vector<Case> parse(std::string_view text);

/// The elements of "a,b,c"; none for an empty text.
std::vector<std::string> splitList(std::string_view text);

}  // namespace scenario
