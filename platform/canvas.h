#pragma once

#include <memory>

#include "engine/drawing.h"
#include "platform/bitmap.h"

namespace platform {

/// A bitmap in the form that the canvas which made it draws from.
class Texture {
 public:
  virtual ~Texture() = default;
};

/// Whole pixels from the top left corner; `right` and `bottom` are just outside.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

/// A part of a texture, stretched over a parallelogram.
struct Patch {
  const Texture* texture = nullptr;
  engine::Vec2 from;  // the part's corners, as fractions of the texture
  engine::Vec2 to{1, 1};
  engine::Transform placement;  // from the unit square to pixels
  Pixel tint = ~Pixel{};
  engine::Blend blend = engine::Blend::normal;
  PixelBox clip;

  friend bool operator==(const Patch&, const Patch&) = default;
};

/// The little that the renderer needs of a graphics card, or of its stand-in.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual std::unique_ptr<Texture> upload(Bitmap bitmap) = 0;
  /// Starts a black frame of that size.
  virtual void begin(int width, int height) = 0;
  virtual void draw(const Patch& patch) = 0;
};

}  // namespace platform
