#pragma once

#include <chrono>
#include <span>

#include "platform/canvas.h"
#include "platform/thread_team.h"

namespace platform {

/// Draws into memory. SDL's own software renderer neither filters a turned picture nor blends premultiplied ones.
/// A frame is first only noted. Then just what differs from the last one is painted, tile by tile, in runs of tiles
/// that threads share out. Each stroke is painted as if over all it covers, so that painting a part gives the same
/// pixels.
class SoftwareCanvas : public Canvas {
 public:
  std::unique_ptr<Texture> upload(Bitmap bitmap) override;
  void begin(int width, int height) override;
  void draw(const Patch& patch) override;

  /// Paints what was drawn since `begin` until about that time, a share of it at least, and says whether the picture
  /// is done. Until it is, nothing more may be drawn.
  bool paintUntil(std::chrono::steady_clock::time_point until);
  /// The picture of all that was drawn since `begin`, painted to the end. Asked again, it paints nothing more.
  const Bitmap& frame();
  /// What the last picture painted again: the rest of it is as it was before.
  const std::vector<PixelBox>& changed() const { return changed_; }

 private:
  struct Stroke {
    Patch patch;                           // its clip is narrowed to what it covers
    std::shared_ptr<const Bitmap> source;  // held, so that no later texture can be mistaken for this one

    friend bool operator==(const Stroke&, const Stroke&) = default;
  };

  /// Pixels left unset as they are made: the threads that fill them in are the first to touch them, so that the memory
  /// that a fade over the whole window takes is brought in by all of them rather than one.
  struct Samples {
    int width = 0;
    std::unique_ptr<Pixel[]> pixels;

    Pixel* row(int y) { return pixels.get() + (static_cast<std::ptrdiff_t>(y) * width); }
    const Pixel* row(int y) const { return pixels.get() + (static_cast<std::ptrdiff_t>(y) * width); }
  };

  /// A stroke that changes in nothing but its tint, such as a text that fades, with what it samples kept.
  struct Resampled {
    std::size_t index = 0;  // in `noted_`
    Stroke stroke;
    Samples samples;  // over its clip, untinted
  };

  /// Within each tile, what differs from the last frame; then those of a row of tiles that meet, joined into runs.
  std::vector<PixelBox> changedRuns();
  void sortByTileRow();
  void keepUnderlay();
  void keepResampled();
  void resample(Resampled& entry, const Stroke& stroke);
  void findOnlyUnderlay();
  /// What painting the runs takes, in pixels, the underlay's tiles that they need included.
  std::size_t workOf(std::span<const PixelBox> runs) const;
  void paint(PixelBox run);
  /// `noted_` from `first` to `last`, within a box that lies in one row of tiles.
  void drawStrokes(Bitmap& target, PixelBox box, std::size_t first, std::size_t last) const;
  int tilesAcross() const;

  Bitmap frame_;
  std::vector<PixelBox> runs_;  // to be painted, in the picture that is being painted
  std::size_t nextRun_ = 0;
  bool unpainted_ = false;  // drawn since `begin`, and not yet painted to the end
  bool painting_ = false;   // and begun
  std::vector<Stroke> painted_;
  std::vector<Stroke> noted_;
  std::vector<PixelBox> changed_;
  std::vector<PixelBox> tiles_;                   // what changed within each, row by row
  std::vector<std::vector<std::uint32_t>> rows_;  // for each row of tiles, the strokes of `noted_` that reach into it
  // The strokes that several frames in a row began with, painted tile by tile as they are needed: what lies under a
  // change that goes on, such as a blinking text, is then copied rather than painted again.
  Bitmap underlay_;
  std::size_t underlayStrokes_ = 0;
  std::size_t lastSharedStrokes_ = 0;  // that the last frame began with, as the one before it did
  std::vector<char> underlayTiles_;    // which are painted; not bits, as threads write them
  // Which tiles of the last frame hold nothing but the underlay's strokes, so that they can be taken from it.
  std::vector<char> onlyUnderlay_;
  std::vector<Resampled> resampled_;
  ThreadTeam painters_;
};

}  // namespace platform
