/*
 * Turns outside text or a whole value into one short string. Both entry points fill a single Shown
 * and then take from it once, as taking moves the text out. The walk down lists and records passes
 * that same Shown along, and its count of characters is what ends the walk early.
 */
#include "engine/quoting.h"

#include <fmt/format.h>

#include <cstdint>
#include <vector>

#include "engine/json.h"

namespace engine {
namespace {

/// The characters of a text as they will be shown, each written whole, up to one more than fits.
class Shown {
 public:
  explicit Shown(std::size_t longest) : longest_(longest) {}

  // Full means that one character more than allowed was added, which is how take tells a text that
  // fits exactly from one that must be cut.
  bool full() const { return ends_.size() > longest_; }

  /// One character of the value, as its own text. Nothing once full.
  void add(std::string_view character) {
    if (full()) return;
    text_ += character;
    ends_.push_back(text_.size());
  }

  /// Each character of a text that came from outside, made safe to show.
  void addText(std::string_view text) {
    for (std::size_t at = 0; at < text.size() && !full();) {
      const auto [character, length] = decode(text.substr(at));
      if (hidesOrMoves(character)) {
        add(escaped(character));
      } else if (character == 0xfffd && length == 1) {
        // Length 1 tells a broken byte from a real U+FFFD, which decodes with length 3 and is
        // copied. Going on by one byte lets decoding pick up at the next.
        add("\uFFFD");
      } else {
        add(text.substr(at, length));
      }
      at += length;
    }
  }

  std::string take() && {
    if (!full()) return std::move(text_);
    if (longest_ == 0) return "";
    // With longest_ 3, "abcd" has the ends 1, 2, 3, 4, so it is cut to ends_[1] = 2 bytes and
    // becomes "ab…". With longest_ 1 only the ellipsis is left.
    text_.resize(longest_ >= 2 ? ends_[longest_ - 2] : 0);
    return std::move(text_) + "…";
  }

 private:
  struct Decoded {
    char32_t character;
    std::size_t length;
  };

  /// The first character of a text; a byte that starts none is U+FFFD, of length 1.
  static Decoded decode(std::string_view text) {
    const auto first = static_cast<unsigned char>(text[0]);
    if (first < 0x80) return {first, 1};
    const std::size_t length = first >= 0xc2 && first < 0xe0   ? 2
                               : first >= 0xe0 && first < 0xf0 ? 3
                               : first >= 0xf0 && first < 0xf5 ? 4
                                                               : 0;
    if (length == 0 || length > text.size()) return {0xfffd, 1};
    // The mask keeps the first byte's own bits: 0x1f, 0x0f or 0x07 for lengths 2, 3 and 4. The
    // bytes c3 a9 give 3, then 3 << 6 | 0x29 = 0xe9.
    char32_t character = first & (0x7fU >> length);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[i]);
      if ((next & 0xc0U) != 0x80) return {0xfffd, 1};
      character = (character << 6U) | (next & 0x3fU);
    }
    // A character written in more bytes than it needs is refused, as are surrogate halves and
    // numbers past the end of Unicode.
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (character < least || character > 0x10ffff || (character >= 0xd800 && character <= 0xdfff)) return {0xfffd, 1};
    return {character, length};
  }

  /// As JSON writes it: beyond the first 65,536, as the two halves that stand for it.
  static std::string escaped(char32_t character) {
    if (character < 0x10000) return fmt::format("\\u{:04x}", static_cast<std::uint32_t>(character));
    const std::uint32_t above = character - 0x10000;
    return fmt::format("\\u{:04x}\\u{:04x}", 0xd800 + (above >> 10U), 0xdc00 + (above & 0x3ffU));
  }

  std::size_t longest_;
  std::string text_;
  std::vector<std::size_t> ends_;  // where each character ends in text_
};

void addString(Shown& shown, std::string_view text) {
  shown.add("\"");
  for (std::size_t at = 0; at < text.size() && !shown.full();) {
    const std::size_t plain = text.find_first_of("\"\\", at);
    // With no quote or backslash left, plain is npos, and substr clips the huge count to the rest
    // of the text.
    shown.addText(text.substr(at, plain - at));
    if (plain == std::string_view::npos) break;
    shown.add(text[plain] == '"' ? "\\\"" : "\\\\");
    at = plain + 1;
  }
  shown.add("\"");
}

void addValue(Shown& shown, const Value& value) {
  if (value.isList()) {
    shown.add("[");
    for (const Value& element : value.asList()) {
      if (shown.full()) return;
      // Only the first element lies at the list's data address, so no comma goes before it.
      if (&element != value.asList().data()) shown.add(",");
      addValue(shown, element);
    }
    shown.add("]");
  } else if (value.isRecord()) {
    shown.add("{");
    for (const auto& entry : value.asRecord()) {
      if (shown.full()) return;
      if (&entry != value.asRecord().data()) shown.add(",");
      addString(shown, entry.first);
      shown.add(":");
      addValue(shown, entry.second);
    }
    shown.add("}");
  } else if (value.isString()) {
    addString(shown, value.asString());
  } else {
    shown.addText(value.spelling().empty() ? json::write(value) : value.spelling());
  }
}

}  // namespace

bool hidesOrMoves(char32_t c) {
  return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0xad || c == 0x34f || c == 0x61c || c == 0x115f || c == 0x1160 ||
         c == 0x17b4 || c == 0x17b5 || c == 0x180e || (c >= 0x200b && c <= 0x200f) || (c >= 0x2028 && c <= 0x202e) ||
         (c >= 0x2060 && c <= 0x206f) || c == 0x3164 || c == 0xfeff || c == 0xffa0 || (c >= 0xfff9 && c <= 0xfffb) ||
         (c >= 0xe0000 && c <= 0xe0fff);
}

std::string safeToShow(std::string_view text, std::size_t longest) {
  Shown shown(longest);
  shown.addText(text);
  return std::move(shown).take();
}

std::string quoted(const Value& value, std::size_t longest) {
  Shown shown(longest);
  addValue(shown, value);
  return std::move(shown).take();
}

}  // namespace engine
