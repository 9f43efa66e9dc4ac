#pragma once

#include "platform/canvas.h"
#include "platform/sdl.h"

namespace platform {

/// Draws with the graphics card.
class GpuCanvas : public Canvas {
 public:
  /// Null when the window has no graphics card that will do.
  static std::unique_ptr<GpuCanvas> create(SDL_Window* window);
  explicit GpuCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

  std::unique_ptr<Texture> upload(Bitmap bitmap) override;
  void begin(int width, int height) override;
  void draw(const Patch& patch) override;
  void present() { SDL_RenderPresent(renderer_.get()); }

 private:
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

}  // namespace platform
