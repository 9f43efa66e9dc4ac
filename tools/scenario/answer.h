#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace scenario {

/// What a query finds, as a scenario reads it.
struct Answer {
  enum class Kind : std::uint8_t { text, real, list };

  std::string text;
  Kind kind = Kind::text;
  std::optional<std::int64_t> count;              // of a list
  std::function<void(const std::string&)> write;  // for `set`; empty unless it is a stored value
};

}  // namespace scenario
