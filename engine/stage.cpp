/*
 * Flattens the scene's tree into a list of placed nodes and does the transform arithmetic for it.
 * collectStage() starts at the root, and place() goes down depth first, a parent before its
 * children, handing on transform, opacity, brightness, input and clip. Lifted children are queued
 * until the walk that found them is done, and those on top until all else is placed.
 */
#include "engine/stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/phases.h"
#include "engine/widgets.h"
#include "engine/world.h"

namespace engine {
namespace {

Transform transformOf(const NodeState& node, const Punch& punch) {
  constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;
  const float scale = node.scale + punch.scale;
  const float rotation = (node.rotation + punch.rotation) * radiansPerDegree;
  const float turn = (node.turn + punch.turn) * radiansPerDegree;
  const Vec2 along = rotation == 0 ? Vec2{scale, 0} : Vec2{std::cos(rotation), std::sin(rotation)} * scale;
  // The turn narrows only the x axis, as if the node swung about its upright line: 60 degrees
  // halve its width. The y axis comes from the unnarrowed one and keeps its length.
  return {turn == 0 ? along : along * std::cos(turn), {-along.y, along.x}, node.position + punch.position};
}

// Where the two do not meet, low lies beyond high in the result; it is not clamped to an empty
// box.
Bounds overlap(const Bounds& a, const Bounds& b) {
  return {{std::max(a.low.x, b.low.x), std::max(a.low.y, b.low.y)},
          {std::min(a.high.x, b.high.x), std::min(a.high.y, b.high.y)}};
}

/// `placed` comes in as what the node inherits. Lifted children are only noted in `lifted`, children on top in
/// `onTop`, and inactive foreseen ones in `foreseen` where it is given, to be placed later. `evenInactive` places the
/// node itself whether or not it is active.
void place(Placed placed, std::vector<Placed>& stage, std::vector<Placed>& lifted, std::vector<Placed>& onTop,
           std::vector<Placed>* foreseen, bool evenInactive = false) {
  Node& node = *placed.node;
  if (node.offstage) return;
  if (!node.active && !evenInactive) {
    if (foreseen != nullptr && node.foreseen) foreseen->push_back(placed);
    return;
  }
  placed.transform = placed.transform * localTransform(node);
  placed.opacity *= node.opacity;
  placed.takesInput &= node.takesInput;
  if (const auto* control = enabledComponent<Control>(node)) placed.brightness *= control->brightness();
  // A node without components is left out of the list, but its children still inherit through it.
  if (!node.components.empty()) stage.push_back(placed);
  if (node.children.empty()) return;

  // Has to run before the loop below, which reads the children's transforms.
  if (const auto* layout = enabledComponent<Layout>(node)) layout->arrange();
  if (enabledComponent<Mask>(node) != nullptr)
    placed.clip = overlap(placed.clip, boundsOf(placed.transform, node.size));
  for (Node* child : node.children) {
    placed.node = child;
    if (child->onTop) {
      // On top or lifted, a child escapes the masks above it but keeps the inherited transform and
      // opacity.
      onTop.emplace_back(placed).clip = screenBounds;
    } else if (child->lifted) {
      lifted.emplace_back(placed).clip = screenBounds;
    } else {
      place(placed, stage, lifted, onTop, foreseen);
    }
  }
}

}  // namespace

Vec2 Transform::undo(Vec2 point) const {
  const float area = determinant();
  if (area == 0) return {};
  const Vec2 offset = point - origin;
  return {(offset.x * yAxis.y - offset.y * yAxis.x) / area, (offset.y * xAxis.x - offset.x * xAxis.y) / area};
}

Transform operator*(const Transform& outer, const Transform& inner) {
  // Axes are directions, so the outer origin must not shift them; only the inner origin gets it.
  const Transform linear{outer.xAxis, outer.yAxis, {}};
  return {linear.apply(inner.xAxis), linear.apply(inner.yAxis), outer.apply(inner.origin)};
}

// The upright box around a rotated one: size 4 by 2 at 90 degrees has a reach of 1 and 2, so it is
// 2 wide and 4 high.
Bounds boundsOf(const Transform& transform, Vec2 size) {
  const Vec2 across = transform.xAxis * (size.x / 2);
  const Vec2 up = transform.yAxis * (size.y / 2);
  const Vec2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
  return {transform.origin - reach, transform.origin + reach};
}

Transform localTransform(const Node& node) { return transformOf(node, node.punch); }

Transform localTransform(const NodeState& pose, const Punch& punch) { return transformOf(pose, punch); }

Transform inverse(const Transform& transform) {
  const float area = transform.determinant();
  // At scale 0 the area is 0 and nothing can be undone; a default transform avoids the division.
  if (area == 0) return {};
  const Transform linear{{transform.yAxis.y / area, -transform.xAxis.y / area},
                         {-transform.yAxis.x / area, transform.xAxis.x / area}};
  return {linear.xAxis, linear.yAxis, linear.apply(transform.origin) * -1.0F};
}

// Where the node stands without any punch, its own or an ancestor's.
Transform restingTransform(const Node& node) {
  if (node.parent == nullptr) return transformOf(node, {});
  if (const auto* layout = enabledComponent<Layout>(*node.parent)) layout->arrange();
  return restingTransform(*node.parent) * transformOf(node, {});
}

void collectStage(std::vector<Placed>& stage, std::vector<Placed>* foreseen) {
  // Static to reuse their memory between calls, so calls must not overlap.
  static std::vector<Placed> layers;
  static std::vector<Placed> onTop;
  static std::vector<Placed> unseen;  // the foreseen objects that are inactive
  stage.clear();
  onTop.clear();
  unseen.clear();
  std::vector<Placed>* noted = foreseen != nullptr ? &unseen : nullptr;
  layers.assign(1, {.node = sceneRoot().node()});
  // Goes by index because place() may append to `layers`; it takes its Placed by value, so growth
  // cannot pull the entry away.
  for (std::size_t next = 0; next < layers.size();) place(layers[next++], stage, layers, onTop, noted);
  // Each object on top comes after all else, with what is lifted within it.
  for (std::size_t top = 0; top < onTop.size(); ++top) {
    layers.assign(1, onTop[top]);
    for (std::size_t next = 0; next < layers.size();) place(layers[next++], stage, layers, onTop, noted);
  }
  if (foreseen == nullptr) return;
  // What is wanted ahead needs no order.
  foreseen->clear();
  for (std::size_t next = 0; next < unseen.size(); ++next) {
    layers.assign(1, unseen[next]);
    // Only the foreseen object itself is placed though inactive; inactive foreseen ones below it
    // join `unseen` and get their own turn.
    for (std::size_t i = 0; i < layers.size(); ++i) place(layers[i], *foreseen, layers, layers, &unseen, i == 0);
  }
}

}  // namespace engine
