#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/value.h"

namespace engine {

/// Of a character: whether, shown as it is, it could end a line, hide the text around it or turn it about (a control
/// character, a line or paragraph separator, a direction mark, override or isolate, a zero-width or other invisible
/// one, a byte order mark).
bool hidesOrMoves(char32_t character);

/// A text that came from outside, as a line may show it: every character that hidesOrMoves written as its `\uXXXX`
/// number, bytes that are no UTF-8 replaced, and cut after `longest` characters of the text, the last an ellipsis. An
/// escape stands for one character, so that no cut parts it.
std::string safeToShow(std::string_view text, std::size_t longest);

/// A value from a file as the file wrote it, and as safeToShow makes it: a string in its quotes (with `\"` and `\\`
/// as in the file), a number in the text that it was read from, lists and records as JSON writes them. Only as much
/// of the value is walked as is shown.
std::string quoted(const Value& value, std::size_t longest);

}  // namespace engine
