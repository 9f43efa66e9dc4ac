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
  /// What the last call of `frame` painted again: the rest of the picture is as it was before.
  const std::vector<PixelBox>& changed() const { return changed_; }

 private:
  struct Stroke {
    Patch patch;                           // its clip is narrowed to what it covers
    std::shared_ptr<const Bitmap> source;  // held, so that no later texture can be mistaken for this one

    friend bool operator==(const Stroke&, const Stroke&) = default;
  };

  /// A stroke that changes in nothing but its tint, such as a text that fades, with what it samples kept.
  struct Resampled {
    std::size_t index = 0;  // in `noted_`
    Stroke stroke;
    Bitmap samples;  // over its clip, untinted
  };

  std::vector<PixelBox> changedBands() const;
  void keepUnderlay();
  void keepResampled();
  void paint(PixelBox band);
  /// `noted_` from `first` to `last`.
  void drawStrokes(Bitmap& target, PixelBox band, std::size_t first, std::size_t last) const;

  Bitmap frame_;
  std::vector<Stroke> painted_;
  std::vector<Stroke> noted_;
  std::vector<PixelBox> changed_;
  // The strokes that several frames in a row began with, painted band by band as they are needed: what lies under a
  // change that goes on, such as a blinking text, is then copied rather than painted again.
  Bitmap underlay_;
  std::size_t underlayStrokes_ = 0;
  std::size_t lastSharedStrokes_ = 0;  // that the last frame began with, as the one before it did
  std::vector<char> underlayBands_;    // which are painted; not bits, as threads write them
  std::vector<Resampled> resampled_;
};

}  // namespace platform
