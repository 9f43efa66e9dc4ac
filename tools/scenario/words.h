#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/world.h"
#include "tools/harness/program.h"
#include "tools/scenario/arguments.h"

namespace scenario {

/// What a case has to itself.
struct Context {
  /// From here on sounds, effects and the elapsed time are those of a new action.
  void beginAction() {
    program.forgetRecordings();
    actionBegan = engine::frameCount();
  }

  harness::Program program;
  std::int64_t actionBegan = 0;  // the frame
};

/// A check that did not hold. Unlike any other failure it lets its case go on.
struct Unmet : harness::Failure {
  using Failure::Failure;
};

using Word = void (*)(Context&, Arguments&);
using Words = std::map<std::string_view, Word>;

/// Starting and arranging.
const Words& setUpWords();
/// The runner begins an action before each of these, and settles after it unless it ends in "&".
const Words& actionWords();
/// They belong to the action before them, or to none.
const Words& waitingWords();
const Words& checkingWords();

}  // namespace scenario
