#pragma once

#include "engine/random.h"
#include "engine/value.h"

namespace fuzz {

/// The save with one value changed, dropped, doubled, or brought in from elsewhere in the file.
engine::Value mutated(const engine::Value& save, engine::Random& dice);

}  // namespace fuzz
