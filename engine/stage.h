#pragma once

// Where things are on the screen and in what order: what drawing and hit testing have to agree on.

#include <vector>

#include "engine/node.h"

namespace engine {

/// From an object's own units to its parent's, or to the world's.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  Vec2 apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
  /// Negative when mirrored; zero when it flattens everything, and then there is no way back.
  float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// The point that `apply` takes there, or (0, 0) when there is no way back.
  Vec2 undo(Vec2 point) const;
  /// First `inner`, then `outer`.
  friend Transform operator*(const Transform& outer, const Transform& inner);
  friend bool operator==(const Transform&, const Transform&) = default;
};

/// An upright rectangle in world units.
struct Bounds {
  Vec2 low;
  Vec2 high;

  bool contains(Vec2 point) const {
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
  }
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

inline constexpr Bounds screenBounds{screenSize * -0.5F, screenSize * 0.5F};

/// Around a box of that size whose middle is the transform's origin.
Bounds boundsOf(const Transform& transform, Vec2 size);

/// To the parent's units, as it is seen: with the turn and the punches.
Transform localTransform(const Node& node);
/// The same for a node in that pose.
Transform localTransform(const NodeState& pose, const Punch& punch);
/// What undoes it, or the identity when there is no way back.
Transform inverse(const Transform& transform);
/// To world units by pose alone, without punches; layouts on the way are arranged first.
Transform restingTransform(const Node& node);

/// An object as it appears, with all that it inherits from its ancestors.
struct Placed {
  Node* node = nullptr;
  Transform transform;         // to world units
  Bounds clip = screenBounds;  // what the masks above it leave
  float opacity = 1;
  float brightness = 1;  // of the buttons that it is, or is part of
  bool takesInput = true;
};

/// Refills `stage` with the scene's active objects that have components, from back to front: in tree order, the
/// lifted ones after the rest and the ones on top last, both unmasked. An offstage holder and all below it are left
/// out; what has opacity 0 is not. Arranges the layouts that it passes. `foreseen`, when given, gets in the same way
/// what each inactive foreseen object would place were it active, lifted objects and those on top among the rest.
void collectStage(std::vector<Placed>& stage, std::vector<Placed>* foreseen = nullptr);

}  // namespace engine
