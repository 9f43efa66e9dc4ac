#pragma once

#include <string>
#include <vector>

#include "engine/value.h"
#include "platform/cache.h"
#include "platform/canvas.h"

namespace platform {

std::string pictureFile(const std::string& sprite);

/// The baked pictures as textures, loaded when first drawn and no larger than they are needed.
class Pictures {
 public:
  struct Picture {
    const Texture* texture = nullptr;  // null for a sprite that does not exist
    engine::Vec2 size;                 // as it was designed, in units
    float slice = 0;                   // the border that does not stretch, in units
  };

  explicit Pictures(Canvas& canvas);

  /// For a box of that size, drawn at `zoom` pixels to the unit. `usualZoom` is what a growing box will come to.
  Picture get(const std::string& sprite, engine::Vec2 box, float zoom, float usualZoom);
  /// Call it after every frame.
  void trim() { cache_.trim(); }

 private:
  struct Entry {
    bool missing = false;
    engine::Vec2 pixels;  // of the file
    float scale = 1;      // the file's pixels to the unit
    float slice = 0;
    std::vector<std::unique_ptr<Texture>> levels;  // each half the size of the one before; null while not needed
    std::size_t bytes = 0;

    std::size_t levelFor(engine::Vec2 box, float zoom) const;
  };

  void load(const std::string& sprite, Entry& entry, engine::Vec2 box, float zoom);

  Canvas& canvas_;
  engine::Value index_;  // each sprite's scale and slice
  std::unique_ptr<Texture> white_;
  Cache<Entry> cache_;
};

}  // namespace platform
