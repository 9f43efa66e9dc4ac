#include "platform/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace platform {

using engine::Transform;
using engine::Vec2;

namespace {

/// Pixels to the unit. A card that is being turned over keeps the zoom of its height.
float zoomOf(const Transform& transform) {
  return std::max(std::hypot(transform.xAxis.x, transform.xAxis.y), std::hypot(transform.yAxis.x, transform.yAxis.y));
}

/// From the unit square, whose y points down, to a box with that top left corner.
Transform boxAt(Vec2 corner, Vec2 size) { return {{size.x, 0}, {0, -size.y}, corner}; }

/// Where a side is cut into border, middle and border, as fractions of it.
std::array<float, 4> cuts(float border, float length) {
  const float share = std::min(border / length, 0.5F);
  return {0, share, 1 - share, 1};
}

void drawNineSliced(Canvas& canvas, Patch patch, const Pictures::Picture& picture, Vec2 box) {
  box = {std::abs(box.x), std::abs(box.y)};
  // In a box too small for them the corners shrink, keeping their shape.
  const float border = std::min({picture.slice, box.x / 2, box.y / 2});
  const auto xs = cuts(border, box.x);
  const auto ys = cuts(border, box.y);
  const auto us = cuts(picture.slice, picture.size.x);
  const auto vs = cuts(picture.slice, picture.size.y);
  const Transform whole = patch.placement;
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      patch.from = {us[column], vs[row]};
      patch.to = {us[column + 1], vs[row + 1]};
      patch.placement =
          whole * Transform{{xs[column + 1] - xs[column], 0}, {0, ys[row + 1] - ys[row]}, {xs[column], ys[row]}};
      canvas.draw(patch);
    }
  }
}

}  // namespace

Transform letterbox(int width, int height) {
  const Vec2 frame{static_cast<float>(width), static_cast<float>(height)};
  const float zoom = std::min(frame.x / engine::screenSize.x, frame.y / engine::screenSize.y);
  return {{zoom, 0}, {0, -zoom}, frame * 0.5F};
}

void Renderer::draw(const engine::DrawList& list, int width, int height, bool still, bool standIns) {
  view_ = letterbox(width, height);
  still_ = still;
  standIns_ = standIns;
  provisional_ = false;
  canvas_->begin(width, height);
  for (const auto& item : list) std::visit([this](const auto& shape) { draw(shape); }, item);
  pictures_.trim();
  lettering_.endFrame();
}

int Renderer::picturesPending(const engine::DrawList& list, int width, int height, bool ahead) {
  const Transform view = letterbox(width, height);
  std::vector<std::string_view> pending;
  for (const auto& item : list) {
    const auto* quad = std::get_if<engine::Quad>(&item);
    // All of them, so that they are all on their way at once.
    if (quad != nullptr &&
        !pictures_.ready(quad->sprite, quad->size, zoomOf(view * quad->transform), zoomOf(view), ahead)) {
      pending.emplace_back(quad->sprite);
    }
  }
  // A picture drawn several times is decoded once.
  std::ranges::sort(pending);
  return static_cast<int>(std::ranges::unique(pending).begin() - pending.begin());
}

bool Renderer::awaitPictures(const engine::DrawList& list, int width, int height,
                             std::chrono::steady_clock::time_point deadline) {
  // Installing what came in can set off more decoding, at another size.
  for (;;) {
    const std::uint64_t decoded = pictures_.decoded();
    if (picturesReady(list, width, height)) return true;
    if (!pictures_.awaitDecoded(decoded, deadline)) return false;
  }
}

bool Renderer::letterAhead(const engine::DrawList& list, int width, int height,
                           std::chrono::steady_clock::duration budget) {
  const Transform view = letterbox(width, height);
  const auto until = std::chrono::steady_clock::now() + budget;
  for (const auto& item : list) {
    const auto* run = std::get_if<engine::TextRun>(&item);
    if (run == nullptr) continue;
    if (std::chrono::steady_clock::now() >= until) return false;
    // At its exact size, within the same frame of the lettering's cache, so that `draw` finds it ready and sharp.
    lettering_.get(*run, zoomOf(view * run->transform), zoomOf(view), true);
  }
  return true;
}

void Renderer::keep(const engine::DrawList& list, int width, int height) {
  const Transform view = letterbox(width, height);
  picturesPending(list, width, height);
  for (const auto& item : list) {
    if (const auto* run = std::get_if<engine::TextRun>(&item)) {
      lettering_.get(*run, zoomOf(view * run->transform), zoomOf(view), false);
    }
  }
}

PixelBox Renderer::inPixels(const engine::Bounds& bounds) const {
  const Vec2 low = view_.apply(bounds.low);
  const Vec2 high = view_.apply(bounds.high);
  const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
  return {whole(low.x), whole(high.y), whole(high.x), whole(low.y)};
}

void Renderer::draw(const engine::Quad& quad) {
  const Transform transform = view_ * quad.transform;
  const Pictures::Picture picture = standIns_
                                        ? pictures_.standIn(quad.sprite, quad.size, zoomOf(transform), zoomOf(view_))
                                        : pictures_.get(quad.sprite, quad.size, zoomOf(transform), zoomOf(view_));
  provisional_ |= picture.standIn;
  if (picture.texture == nullptr) return;
  const Patch patch{.texture = picture.texture,
                    .placement = transform * boxAt({-quad.size.x / 2, quad.size.y / 2}, quad.size),
                    .tint = toPixel(quad.colour),
                    .blend = quad.blend,
                    .clip = inPixels(quad.clip)};
  if (picture.slice > 0) {
    drawNineSliced(*canvas_, patch, picture, quad.size);
  } else {
    canvas_->draw(patch);
  }
}

void Renderer::draw(const engine::TextRun& run) {
  const Transform transform = view_ * run.transform;
  const auto [layout, raster, exact] = lettering_.get(run, zoomOf(transform), zoomOf(view_), still_);
  provisional_ |= !exact;

  Transform placement = transform * boxAt(raster.corner, raster.size);
  if (exact && placement.xAxis.y == 0 && placement.yAxis.x == 0) {
    // Pixel on pixel, or filtering would blur it.
    placement.origin = {std::round(placement.origin.x), std::round(placement.origin.y)};
  }
  canvas_->draw(
      {.texture = raster.texture.get(), .placement = placement, .tint = toPixel(run.tint), .clip = inPixels(run.clip)});

  for (std::size_t i = 0; i < std::min(layout.inlays.size(), run.inlays.size()); ++i) {
    const auto& [sprite, colour] = run.inlays[i];
    draw(engine::Quad{
        .sprite = sprite,
        .size = {layout.inlaySize, layout.inlaySize},
        .transform = run.transform * Transform{.origin = layout.inlays[i]},
        .colour = {colour.r * run.tint.r, colour.g * run.tint.g, colour.b * run.tint.b, colour.a * run.tint.a},
        .clip = run.clip});
  }
}

}  // namespace platform
