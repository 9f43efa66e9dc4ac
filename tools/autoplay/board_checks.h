#pragma once

#include <string>

namespace autoplay {

/// The top panel and the flags that say what is going on, for a fault's message.
std::string locks();

// These throw a harness::Failure.
void checkNothingFaded();
/// With no panel open and nothing running, no sequence or gesture may have left anything behind.
void checkBoardAtRest();

}  // namespace autoplay
