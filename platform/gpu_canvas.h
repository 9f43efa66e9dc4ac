#pragma once

#include <chrono>
#include <unordered_set>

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
  /// Draws the textures made since, which no frame has drawn yet, off screen until `until`, and has the driver finish
  /// with them, so that the first frame to show them costs no more than the next. Whether all of them are.
  bool warmUp(std::chrono::steady_clock::time_point until);

 private:
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Owned<SDL_Texture, SDL_DestroyTexture> offScreen_;  // what `warmUp` draws on
  std::unordered_set<const Texture*> undrawn_;        // its textures take themselves out as they go
};

}  // namespace platform
