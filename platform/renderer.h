#pragma once

#include <chrono>

#include "platform/canvas.h"
#include "platform/lettering.h"
#include "platform/pictures.h"

namespace platform {

/// From world units to the pixels of a frame of that size, with the screen in its middle and as large as fits.
engine::Transform letterbox(int width, int height);

/// Draws draw lists on a canvas, which has to outlive it.
class Renderer {
 public:
  explicit Renderer(Canvas& canvas) : canvas_(&canvas), pictures_(canvas), lettering_(canvas) {}

  /// Draws on another canvas from now on: one of the same kind, which can draw the first one's textures.
  void drawOn(Canvas& canvas) { canvas_ = &canvas; }

  /// A `still` is drawn at its best at once, however long that takes. With `standIns`, a picture that is still being
  /// decoded is drawn from what there is of it, or not at all, and the frame is `provisional`.
  void draw(const engine::DrawList& list, int width, int height, bool still = false, bool standIns = false);
  /// Whether every picture of the list can be drawn at once. Those that cannot are decoded from now on, on other
  /// threads.
  bool picturesReady(const engine::DrawList& list, int width, int height) {
    return picturesPending(list, width, height) == 0;
  }
  /// As `picturesReady`, and how many pictures are still on their way. Those that are wanted only `ahead` are
  /// decoded after all others.
  int picturesPending(const engine::DrawList& list, int width, int height, bool ahead = false);
  /// The same, but waits for them until `deadline`.
  bool awaitPictures(const engine::DrawList& list, int width, int height,
                     std::chrono::steady_clock::time_point deadline);
  /// Lays out and letters the texts of a list that waits for its pictures, for about `budget`, so that its first
  /// frame has less to do, and none after it sharpens them. Drawing it later looks just the same.
  /// Whether all of them are.
  bool letterAhead(const engine::DrawList& list, int width, int height, std::chrono::steady_clock::duration budget);
  /// Keeps what the list draws, which the next frame drawn may not, for a frame after it.
  void keep(const engine::DrawList& list, int width, int height);
  /// Whether the last frame had a stretched text, which drawing the same list again would sharpen.
  bool provisional() const { return provisional_; }

 private:
  void draw(const engine::Quad& quad);
  void draw(const engine::TextRun& run);
  PixelBox inPixels(const engine::Bounds& bounds) const;

  Canvas* canvas_;
  Pictures pictures_;
  Lettering lettering_;
  engine::Transform view_;
  bool still_ = false;
  bool standIns_ = false;
  bool provisional_ = false;
};

}  // namespace platform
