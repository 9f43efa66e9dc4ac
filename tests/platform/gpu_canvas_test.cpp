/*
 * Checks how uploaded textures are warmed up, by drawing through SDL's software renderer on an 8
 * by 8 surface and reading its pixels back. The surface starts in one known colour, so a warm-up
 * that drew on it would leave a changed pixel.
 */
#include "platform/gpu_canvas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace platform {
namespace {

using std::chrono::steady_clock;

constexpr Uint32 background = 0xff204060;

/// A GPU canvas on SDL's own renderer, which draws on a surface that the test can read.
struct OnASurface : testing::Test {
  OnASurface() { SDL_FillRect(surface.get(), nullptr, background); }

  Uint32 at(int x, int y) const {
    // SDL may hold draw calls back in a queue; without the flush the surface could still show what
    // was there before them.
    SDL_RenderFlush(renderer);
    return static_cast<const Uint32*>(surface->pixels)[(y * surface->w) + x];
  }
  bool untouched() const {
    for (int y = 0; y < surface->h; ++y) {
      for (int x = 0; x < surface->w; ++x) {
        if (at(x, y) != background) return false;
      }
    }
    return true;
  }

  // The order of these three members matters: the renderer is created on the surface, and the
  // canvas on the renderer.
  Surface surface{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
  GpuCanvas canvas{renderer};
};

using GpuCanvasWarmUp = OnASurface;

TEST_F(GpuCanvasWarmUp, DrawsEachNewTextureOnceOffScreen) {
  std::vector<std::unique_ptr<Texture>> textures;
  for (int side = 1; side <= 5; ++side) textures.push_back(canvas.upload(Bitmap(side, side + 1, 0xffff0000)));
  EXPECT_FALSE(canvas.warmUp(steady_clock::now())) << "with no time, none is done";
  EXPECT_TRUE(canvas.warmUp(steady_clock::now() + std::chrono::seconds(10)));
  EXPECT_TRUE(canvas.warmUp(steady_clock::now())) << "and none is left for later";
  EXPECT_TRUE(untouched());

  // What is drawn after it goes where it shows.
  canvas.draw({.texture = textures[0].get(), .placement = {{8, 0}, {0, 8}}, .clip = {0, 0, 4, 8}});
  // The texture is stretched over all 8 columns but clipped to the first 4, so column 1 is red and
  // column 6 keeps the background.
  EXPECT_EQ(at(1, 1), 0xffff0000);
  EXPECT_EQ(at(6, 1), background);
}

TEST_F(GpuCanvasWarmUp, LeavesOutTexturesDrawnOnScreenOrGone) {
  const auto drawn = canvas.upload(Bitmap(2, 2, 0xff00ff00));
  canvas.draw({.texture = drawn.get(), .placement = {{8, 0}, {0, 8}}, .clip = {0, 0, 8, 8}});
  canvas.upload(Bitmap(3, 3, 0xffff0000));  // dropped at once
  // The deadline has passed by the time it is looked at, so true means that nothing was waiting:
  // neither the texture already drawn nor the one already destroyed.
  EXPECT_TRUE(canvas.warmUp(steady_clock::now()));
  EXPECT_EQ(at(4, 4), 0xff00ff00);
}

}  // namespace
}  // namespace platform
