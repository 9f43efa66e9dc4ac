#pragma once

#include <bit>
#include <string>
#include <string_view>

namespace platform {

/// The characters of a UTF-8 text. The game's own texts are valid UTF-8; a stray continuation byte at the start is
/// taken as a character of its own rather than dropped.
inline std::u32string decodeUtf8(std::string_view utf8) {
  std::u32string text;
  for (const char unit : utf8) {
    const auto byte = static_cast<unsigned char>(unit);
    if ((byte & 0xc0U) == 0x80 && !text.empty()) {
      text.back() = text.back() << 6 | (byte & 0x3fU);
    } else {
      text += static_cast<char32_t>(byte & (0x7fU >> std::countl_one(byte)));
    }
  }
  return text;
}

}  // namespace platform
