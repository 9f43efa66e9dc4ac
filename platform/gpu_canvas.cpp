/*
 * Draws textured quads through SDL's accelerated renderer. Each uploaded texture is noted in a set
 * until something draws it, and warming up draws what is left there onto a one-pixel target, so
 * that the driver's first-use work is done before a frame needs it. Colours are blended as already
 * multiplied by their alpha. Textures point back to that set, so they must be destroyed before the
 * canvas.
 */
#include "platform/gpu_canvas.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform {

namespace {

// The set knows a texture by its address, which is why it cannot be copied and why it removes
// itself when destroyed: warming up would otherwise follow a dangling pointer.
struct GpuTexture : Texture {
  explicit GpuTexture(std::unordered_set<const Texture*>& undrawn) : undrawn(&undrawn) { undrawn.insert(this); }
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;
  ~GpuTexture() override { undrawn->erase(this); }

  // Null when SDL could not make the texture; drawing it then does nothing.
  Owned<SDL_Texture, SDL_DestroyTexture> handle;
  std::unordered_set<const Texture*>* undrawn;  // the canvas's, which outlives it
};

SDL_BlendMode premultiplied(engine::Blend blend) {
  // The source counts in full, as its alpha is already in it. A source of 0.5 with alpha 0.5 over
  // 0.4 gives 0.5 + 0.4 * 0.5 = 0.7, or 0.9 when additive.
  const SDL_BlendFactor kept =
      blend == engine::Blend::additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, kept,
                                    SDL_BLENDOPERATION_ADD);
}

}  // namespace

std::unique_ptr<GpuCanvas> GpuCanvas::create(SDL_Window* window) {
  // Both hints come first because SDL reads them when it makes the renderer and its textures.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) return nullptr;
  auto canvas = std::make_unique<GpuCanvas>(renderer);
  // Fails where the renderer lacks custom blend modes; the canvas then goes, and the renderer with
  // it.
  if (SDL_SetRenderDrawBlendMode(renderer, premultiplied(engine::Blend::normal)) != 0) return nullptr;
  return canvas;
}

std::unique_ptr<Texture> GpuCanvas::upload(Bitmap bitmap) {
  auto texture = std::make_unique<GpuTexture>(undrawn_);
  texture->handle.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          bitmap.width, bitmap.height));
  if (texture->handle) SDL_UpdateTexture(texture->handle.get(), nullptr, bitmap.pixels.data(), bitmap.pitch());
  return texture;
}

void GpuCanvas::begin(int /*width*/, int /*height*/) {
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  // Clears the whole target, whatever clip the last patch left behind.
  SDL_RenderClear(renderer_.get());
}

void GpuCanvas::draw(const Patch& patch) {
  // Before the early return, so that a texture without a handle also leaves the set; warming up
  // would otherwise pick it again and again until its time ran out.
  undrawn_.erase(patch.texture);
  SDL_Texture* texture = static_cast<const GpuTexture*>(patch.texture)->handle.get();
  const SDL_Rect clip{patch.clip.left, patch.clip.top, patch.clip.right - patch.clip.left,
                      patch.clip.bottom - patch.clip.top};
  if (texture == nullptr || SDL_RectEmpty(&clip) == SDL_TRUE) return;

  // The tint is laid out as ARGB, and the cast keeps the low eight bits: 0x80FF4020 >> 16 is
  // 0x80FF, which gives a red of 0xFF.
  const auto channel = [&patch](int shift) { return static_cast<Uint8>(patch.tint >> shift); };
  const auto corner = [&](float x, float y) {
    const engine::Vec2 at = patch.placement.apply({x, y});
    return SDL_Vertex{{at.x, at.y},
                      {channel(16), channel(8), channel(0), channel(24)},
                      {x == 0 ? patch.from.x : patch.to.x, y == 0 ? patch.from.y : patch.to.y}};
  };
  // The placement maps the unit square to the screen; the two triangles share the diagonal from
  // corner 0 to corner 2.
  const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
  constexpr std::array triangles{0, 1, 2, 0, 2, 3};
  SDL_RenderSetClipRect(renderer_.get(), &clip);
  SDL_SetTextureBlendMode(texture, premultiplied(patch.blend));
  SDL_RenderGeometry(renderer_.get(), texture, corners.data(), corners.size(), triangles.data(), triangles.size());
}

bool GpuCanvas::warmUp(std::chrono::steady_clock::time_point until) {
  if (undrawn_.empty()) return true;
  SDL_Renderer* renderer = renderer_.get();
  if (!offScreen_) {
    offScreen_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1));
  }
  if (!offScreen_ || SDL_SetRenderTarget(renderer, offScreen_.get()) != 0) {
    undrawn_.clear();  // then the first frame to draw them finishes them
    return true;
  }
  // Each batch as large as the time left takes at the pace of the one before; the first, of one, sets the pace.
  std::size_t batch = 1;
  for (auto now = std::chrono::steady_clock::now(); !undrawn_.empty() && now < until;) {
    for (std::size_t drawn = 0; drawn < batch && !undrawn_.empty(); ++drawn) {
      const Texture* texture = *undrawn_.begin();
      for (const engine::Blend blend : {engine::Blend::normal, engine::Blend::additive}) {
        // Takes the texture out of the set, so the next turn's first element is another one.
        draw({.texture = texture, .blend = blend, .clip = {0, 0, 1, 1}});
      }
    }
    // Reading a pixel back waits until the driver has done all that.
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    const auto before = std::exchange(now, std::chrono::steady_clock::now());
    // If one texture took 500 microseconds and 3 milliseconds are left, the next batch is 6. The
    // floor of a microsecond keeps the division below from dividing by zero.
    const auto each =
        std::max<std::chrono::steady_clock::duration>((now - before) / batch, std::chrono::microseconds(1));
    batch = std::max<std::size_t>(1, static_cast<std::size_t>((until - now) / each));
  }
  // Back to the window, or the next frame would be drawn into the single pixel.
  SDL_SetRenderTarget(renderer, nullptr);
  return undrawn_.empty();
}

}  // namespace platform
