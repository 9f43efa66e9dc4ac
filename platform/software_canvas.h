#pragma once

#include "platform/canvas.h"

namespace platform {

/// Draws into memory. SDL's own software renderer neither filters a turned picture nor blends premultiplied ones.
/// A frame is first only noted. Then just what differs from the last one is painted, in bands that threads share out.
class SoftwareCanvas : public Canvas {
 public:
  std::unique_ptr<Texture> upload(Bitmap bitmap) override;
  void begin(int width, int height) override;
  void draw(const Patch& patch) override;

  /// The picture of all that was drawn since `begin`.
  const Bitmap& frame();

 private:
  struct Stroke {
    Patch patch;                           // its clip is narrowed to what it covers
    std::shared_ptr<const Bitmap> source;  // held, so that no later texture can be mistaken for this one

    friend bool operator==(const Stroke&, const Stroke&) = default;
  };

  std::vector<PixelBox> changedBands() const;
  void paint(PixelBox band);

  Bitmap frame_;
  std::vector<Stroke> painted_;
  std::vector<Stroke> noted_;
};

}  // namespace platform
