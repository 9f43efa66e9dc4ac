#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/locale.h"

namespace engine {

struct FieldType;

/// A picture that fills its object's box.
class Image : public Script<Image> {
  COMPONENT(Image);

  Image() = default;
  explicit Image(std::string spritePath, Colour tint = {}) : sprite(std::move(spritePath)), colour(tint) {}

  /// The last part of the sprite's path: "いちご" for "果物/いちご".
  std::string_view spriteName() const;

  std::string sprite;  // empty for a plain rectangle, "blank" for nothing
  Colour colour;
  bool catchesPointer = false;
};

enum class Font : std::uint8_t { body, title };
enum class Align : std::uint8_t { centre, start, end };  // start is left, or top

struct TextStyle {
  float size = 32;
  Colour colour;
  Font font = Font::body;
  Align align = Align::centre;
  Align verticalAlign = Align::centre;
  bool wraps = true;
  float minSize = 0;    // it shrinks to fit its box down to this; 0 means 60 % of `size`
  float narrowest = 1;  // before it shrinks, it may first be set this much narrower, its height unchanged
  float outline = 0;
  Colour outlineColour = rgb(0x1b1033);
  Colour numberColour = transparent;  // digits stand out in this colour, unless it is transparent
  float lineSpacing = 1.24F;          // from one baseline to the next, in sizes
  bool itemised = false;              // each line of the text's own is an item, as in a list, and keeps its line
  // This much smaller in English: in a tight box, the flat tops of capitals and the tails of g and y reach edges that
  // kana touch only with the tips of their strokes.
  float englishScale = 1;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// Plain text without markup, laid out in its object's box.
class Text : public Script<Text> {
  COMPONENT(Text);

  /// Writes a live text from the state around the text's object. It must not hold handles: copies share it.
  using Source = std::function<Words(Object text)>;

  Text() = default;
  Text(Words words, TextStyle textStyle) : style(textStyle), words_(std::move(words)) {}

  /// In the selected language.
  std::string get() const;
  Words words() const;
  /// The text as a decimal number, or 0.
  int number() const;

  // Each of these replaces the one before.
  void set(std::string_view text);
  void set(Words words);  // follows the locale
  void setNumber(int value);
  /// Worked out whenever the text is read or drawn, so hidden texts cost nothing.
  void follow(Source source);
  /// Whether it follows a source.
  bool live() const { return static_cast<bool>(source_); }

  TextStyle style;
  /// Drawn, in order, in the text's runs of two or more blanks (or of wide blanks) instead of at their own places.
  std::vector<Ref<Image>> inlays;

 private:
  static const FieldType wordsField;

  Words words_;
  Source source_;
};

/// The localisation of a template's text: while it is switched on, the text of its object shows these words in the
/// selected language. A script that writes the text itself switches it off first; switched off, it fills nothing.
class Localiser : public Script<Localiser> {
  COMPONENT(Localiser);

  /// Puts that text under a new localiser, with the words that the text has now.
  static Ref<Localiser> attach(Ref<Text> text);

  Words words;
};

/// Clips what its descendants draw and catch to its object's box.
class Mask : public Script<Mask> {
  COMPONENT(Mask);
};

}  // namespace engine
