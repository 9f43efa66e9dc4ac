/*
 * Turns colours and PNG files into premultiplied pixels, shrinks bitmaps and writes them out.
 * Loading and `toPixel` both multiply colour by alpha, which `sample` and `over` count on. Saving
 * does not divide it out again.
 */
#include "platform/bitmap.h"

#include <SDL_image.h>

#include <cmath>

#include "platform/sdl.h"

namespace platform {

Pixel toPixel(engine::Colour colour) {
  const float alpha = std::clamp(colour.a, 0.0F, 1.0F);
  // Since `channel(1)` is the alpha itself, no colour channel exceeds it: red at alpha 0.5 gives
  // 0x80800000.
  const auto channel = [alpha](float value) {
    return static_cast<Pixel>(std::lround(std::clamp(value, 0.0F, 1.0F) * alpha * 255));
  };
  return channel(1) << 24 | channel(colour.r) << 16 | channel(colour.g) << 8 | channel(colour.b);
}

Bitmap halved(const Bitmap& bitmap) {
  // Rounds up, so a side of 1 stays 1.
  Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
  // Maps the middle of a target pixel to 256ths of a source pixel: from 4 to 2, index 0 gives 128,
  // halfway between the first two, so `sample` averages them.
  const auto middle = [](std::int64_t index, int from, int to) {
    return static_cast<int>((2 * index + 1) * 128 * from / to - 128);
  };
  std::vector<int> columns(half.width);
  for (int x = 0; x < half.width; ++x) columns[x] = middle(x, bitmap.width, half.width);
  for (int y = 0; y < half.height; ++y) {
    const int sourceY = middle(y, bitmap.height, half.height);
    for (int x = 0; x < half.width; ++x) half.row(y)[x] = bitmap.sample(columns[x], sourceY);
  }
  return half;
}

Bitmap loadPng(const std::string& path) {
  Surface file(IMG_Load(path.c_str()));
  if (!file) return {};
  file.reset(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!file) return {};
  Bitmap bitmap(file->w, file->h);
  SDL_PremultiplyAlpha(file->w, file->h, SDL_PIXELFORMAT_ARGB8888, file->pixels, file->pitch, SDL_PIXELFORMAT_ARGB8888,
                       bitmap.pixels.data(), bitmap.pitch());
  return bitmap;
}

void savePng(const Bitmap& bitmap, const std::string& path) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 24, SDL_PIXELFORMAT_RGB24));
  if (!surface) throwSdlError("cannot make a picture");
  // Read as XRGB, the alpha byte is ignored, so translucent pixels look as if laid over black.
  SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_XRGB8888, bitmap.pixels.data(), bitmap.pitch(),
                    SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch);
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) throwSdlError("cannot write " + path);
}

}  // namespace platform
