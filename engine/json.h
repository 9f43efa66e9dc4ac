#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/value.h"

namespace engine::json {

struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Throws Malformed, also at nesting so deep that walking the value could exhaust the stack.
Value parse(std::string_view text);

/// One line that `parse` always accepts: bytes that are no UTF-8 are replaced, and a number that is not finite is null.
std::string write(const Value& value);

}  // namespace engine::json
