#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace harness {

/// The game did not do what a test needs of it, or the test asked for something that is not there.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class... Arguments>
[[noreturn]] void fail(fmt::format_string<Arguments...> message, Arguments&&... arguments) {
  throw Failure(fmt::format(message, std::forward<Arguments>(arguments)...));
}

}  // namespace harness
