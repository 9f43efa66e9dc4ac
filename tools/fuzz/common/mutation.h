#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/random.h"
#include "engine/value.h"

namespace fuzz {

/// The save with one value changed, dropped, doubled, or brought in from elsewhere in the file.
void change(engine::Value& save, engine::Random& dice);

/// Both targets' mutator. Changed bytes seldom get past the JSON parser, so most changes are made to the parsed values.
std::size_t mutate(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed);

}  // namespace fuzz
