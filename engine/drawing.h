#pragma once

#include <cstdint>
#include <functional>
#include <optional>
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

/// The zoom that a text drawn at `zoom` while it grows or shrinks towards `usualZoom` is lettered at, to be stretched
/// from: the usual one, doubled as often as it takes to come within a quarter above `zoom`.
float movingTextZoom(float zoom, float usualZoom);

/// One frame's picture in world units, from back to front. Equal lists look the same.
using DrawList = std::vector<std::variant<Quad, TextRun>>;

/// Refills the list from the current scene. `ahead` gets the pictures of what stands fully transparent, such as a
/// screen that is about to fade in, so that they can be made ready before they show; with `foreseen`, also those of
/// what inactive foreseen objects would show, which takes walking all of them, and their texts in `foreseenTexts`
/// where it is given, untinted.
void collectDrawList(DrawList& list, DrawList* ahead = nullptr, bool foreseen = true,
                     DrawList* foreseenTexts = nullptr);

/// What an inactive foreseen object would show has changed: the next look that may walk them does so at once.
void foreseeAnew();
/// Whether foreseeAnew() was called since this was last asked.
bool foreseenAnew();

/// A text as it would be drawn in its own units, whether or not it is shown.
TextRun textRunOf(const Text& text);

/// Whether the text, with these words in that language, would be set within its box. The platform that sets texts
/// provides the test; without one, every text fits.
bool fitsItsBox(const Text& text, std::string words, bool japanese);
void provideFitTest(bool (*fits)(const TextRun& run));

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

/// Where an object that moves by the clock alone stands at some time; what is not given stays as it is.
struct Pose {
  std::optional<Vec2> position;
  std::optional<float> scale;
  std::optional<float> opacity;
};

/// The base of components that move their object by the clock alone, for the eye: `Script<Sway, Drifting>`.
class Drifting : public Script<Drifting> {
  COMPONENT(Drifting);

  /// The object's pose that many seconds from now, from values alone: it outlives the object. Empty when its
  /// motion cannot be told ahead.
  virtual std::function<Pose(double seconds)> drift() const = 0;
};

/// The last frame of a scene, whose drifting objects go on moving: what a window shows while the next scene is built
/// and no frame passes.
class Curtain {
 public:
  /// From the current scene, as it would be drawn now.
  void capture();
  void clear();
  bool empty() const { return items_.empty(); }
  /// The frame that many seconds after it was captured.
  void frameAfter(double seconds, DrawList& list) const;

 private:
  struct Drift {
    Transform world;  // of the drifting object, when captured
    Transform local;
    NodeState pose;
    Punch punch;
    std::function<Pose(double)> motion;
  };

  DrawList items_;
  std::vector<Drift> drifts_;
  std::vector<std::vector<std::size_t>> driftsOf_;  // for each item, the drifts that move it, innermost first
};

/// The curtain of the scene that was left last while scenes are built in parts, or an empty one.
const Curtain& curtain();
/// For the scene change.
void captureCurtain();
void dropCurtain();

}  // namespace engine
