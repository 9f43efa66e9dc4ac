#pragma once

#include "platform/canvas.h"

namespace platform {

/// Draws into memory. SDL's own software renderer neither filters a turned picture nor blends premultiplied ones.
class SoftwareCanvas : public Canvas {
 public:
  std::unique_ptr<Texture> upload(Bitmap bitmap) override;
  void begin(int width, int height) override;
  void draw(const Patch& patch) override;

  const Bitmap& frame() const { return frame_; }

 private:
  Bitmap frame_;
};

}  // namespace platform
