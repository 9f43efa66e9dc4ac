#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/value.h"

namespace engine::json {

struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A value that `write` will not write, as `parse` would refuse it. A std::system_error, as a write that fails on
/// the disk is, so that whoever saves treats both alike.
struct Unwritable : std::system_error {
  explicit Unwritable(const std::string& what);
};

/// How many lists and records `parse` lets stand one in another.
inline constexpr std::size_t deepestRead = 128;
/// One level less, so that the text can still be read where it stands within a record, as a save's values do.
inline constexpr std::size_t deepestWritten = deepestRead - 1;

/// Throws Malformed, also at nesting so deep that walking the value could exhaust the stack. A whole number is read
/// exactly; one beyond 64 bits is read as the nearest double. A number that `write` would not give back as it stands
/// keeps its text (Value::spelled).
Value parse(std::string_view text);

/// One line that `parse` always accepts: bytes that are no UTF-8 are replaced, and a number that is not finite is null.
/// Whole numbers are written exactly. Throws Unwritable for nesting deeper than deepestWritten.
std::string write(const Value& value);

}  // namespace engine::json
