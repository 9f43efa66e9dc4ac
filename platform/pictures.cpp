#include "platform/pictures.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/content.h"

namespace platform {

using engine::Vec2;

namespace {

constexpr std::size_t budget = 32 << 20;
constexpr int smallestLevel = 16;
// Filtering between four pixels gets grainy as a picture shrinks towards half its size.
constexpr float mostShrinking = 1.75F;

}  // namespace

std::string pictureFile(const std::string& sprite) { return engine::assetFolder() + "/pictures/" + sprite + ".png"; }

Pictures::Pictures(Canvas& canvas)
    : canvas_(canvas), index_(engine::pictureIndex()), white_(canvas.upload(Bitmap(1, 1, ~Pixel{}))), cache_(budget) {}

std::size_t Pictures::Entry::levelFor(Vec2 box, float zoom) const {
  float shrinking = (slice > 0 ? scale : std::min(pixels.x / std::abs(box.x), pixels.y / std::abs(box.y))) / zoom;
  float side = std::max(pixels.x, pixels.y);
  std::size_t level = 0;
  for (; shrinking > mostShrinking && side > smallestLevel; ++level) {
    shrinking /= 2;
    side = std::ceil(side / 2);
  }
  return level;
}

void Pictures::load(const std::string& sprite, Entry& entry, Vec2 box, float zoom) {
  Bitmap bitmap = loadPng(pictureFile(sprite));
  if (bitmap.empty()) {
    fmt::print(stderr, "five-rows: the picture \"{}\" is missing\n", sprite);
    entry.missing = true;
    return;
  }
  const engine::Value& facts = index_[sprite];
  entry = {.pixels = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)},
           .scale = facts["scale"].asFloat(1),
           .slice = facts["slice"].asFloat()};
  const std::size_t finest = entry.levelFor(box, zoom);
  entry.levels.resize(entry.levelFor(box, 1e-9F) + 1);
  for (std::size_t level = 0; level < entry.levels.size(); ++level) {
    Bitmap next = halved(bitmap);
    if (level >= finest) {
      entry.bytes += bitmap.bytes();
      entry.levels[level] = canvas_.upload(std::move(bitmap));
    }
    bitmap = std::move(next);
  }
}

Pictures::Picture Pictures::get(const std::string& sprite, Vec2 box, float zoom, float usualZoom) {
  if (sprite.empty()) return {white_.get()};
  Entry& entry = cache_[sprite];
  const auto texture = [&]() -> const Texture* {
    if (entry.levels.empty()) return nullptr;
    return entry.levels[std::min(entry.levelFor(box, zoom), entry.levels.size() - 1)].get();
  };
  if (texture() == nullptr && !entry.missing) load(sprite, entry, box, std::max(zoom, usualZoom));
  return {texture(), entry.pixels * (1 / entry.scale), entry.slice};
}

}  // namespace platform
