#pragma once

#include <chrono>
#include <optional>

#include "platform/cache.h"
#include "platform/canvas.h"
#include "platform/text_layout.h"

namespace platform {

/// Texts as textures. One that stands still is rasterised for exactly its size on the screen, a few milliseconds' worth
/// a frame; while it grows or shrinks, and until its turn comes, a texture for a nearby size is stretched instead.
class Lettering {
 public:
  struct Raster {
    std::unique_ptr<Texture> texture;
    float zoom = 0;       // pixels to the unit
    engine::Vec2 corner;  // the top left one, in the text's units
    engine::Vec2 size;
    std::size_t bytes = 0;
    std::int64_t wantedIn = -1;  // the last frame that could have used it
  };
  struct Lettered {
    const TextLayout& layout;
    const Raster& raster;
    bool exact;
  };

  explicit Lettering(Canvas& canvas);

  /// At `zoom` pixels to the unit. With `exactly`, it never stretches.
  Lettered get(const engine::TextRun& run, float zoom, float usualZoom, bool exactly);
  void endFrame();

 private:
  struct LaidOut {
    std::optional<TextLayout> layout;
    std::size_t bytes = 0;
  };

  Raster& rasterAt(std::string key, float zoom);
  void rasterise(Raster& raster, const TextLayout& layout, const engine::TextStyle& style);

  Canvas& canvas_;
  Cache<LaidOut> layouts_;
  Cache<Raster> rasters_;
  std::int64_t frame_ = 1;
  std::chrono::steady_clock::duration settlingSpent_{};  // this frame, on texts that came to rest
};

}  // namespace platform
