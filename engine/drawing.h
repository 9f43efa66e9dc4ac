#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/graphics.h"
#include "engine/stage.h"

namespace engine {

enum class Blend : std::uint8_t { normal, additive };

/// A picture that fills a box around the transform's origin.
struct Quad {
  std::string sprite;  // empty for a plain rectangle
  Vec2 size;
  Transform transform;
  Colour colour;
  Blend blend = Blend::normal;
  Bounds clip = screenBounds;

  friend bool operator==(const Quad&, const Quad&) = default;
};

/// A picture that stands in a run of blanks.
struct Inlay {
  std::string sprite;
  Colour colour;

  friend bool operator==(const Inlay&, const Inlay&) = default;
};

/// A text to be laid out in a box around the transform's origin.
struct TextRun {
  std::string text;
  TextStyle style;
  Vec2 size;
  std::vector<Inlay> inlays;
  Transform transform;
  Colour tint;  // multiplies all of it
  Bounds clip = screenBounds;

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// One frame's picture in world units, from back to front. Equal lists look the same.
using DrawList = std::vector<std::variant<Quad, TextRun>>;

/// Refills the list from the current scene.
void collectDrawList(DrawList& list);

/// A text as it would be drawn in its own units, whether or not it is shown.
TextRun textRunOf(const Text& text);

/// Every text that shows on that object or below it, one after another with line breaks between them.
/// What is merely scrolled out of view counts.
std::string visibleText(Object object);

/// What a Drawable draws with, in its object's own units. Opacity and masks are taken care of.
class Painter {
 public:
  Painter(DrawList& list, const Placed& placed) : list_(list), placed_(placed) {}

  void quad(const std::string& sprite, Vec2 centre, Vec2 size, float degrees = 0, Colour colour = {},
            Blend blend = Blend::normal);

 private:
  DrawList& list_;
  const Placed& placed_;
};

/// The base of components that draw many pictures without an object for each: `Script<Sparks, Drawable>`.
class Drawable : public Script<Drawable> {
  COMPONENT(Drawable);

  virtual void draw(Painter& painter) const = 0;
};

}  // namespace engine
