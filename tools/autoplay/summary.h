#pragma once

#include <span>

#include "engine/value.h"
#include "tools/autoplay/run.h"

namespace autoplay {

/// The figures of all runs, as docs/autoplay.md lists them.
engine::Value summarise(const Options& options, std::span<const Outcome> outcomes, double wallSeconds);

}  // namespace autoplay
