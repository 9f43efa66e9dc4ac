#pragma once

// What lies behind an Object. For the engine's own files and the renderer; the game never includes it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {

/// What the running punches add to a pose when it is drawn or hit.
struct Punch {
  Vec2 position;
  float scale = 0;
  float rotation = 0;
  float turn = 0;
  int running = 0;
};

/// The part of a node that a copy takes over as it is.
struct NodeState {
  std::string name;
  std::string tag;
  Object origin;  // for the archive: what this object, or the one that it was copied from, was remembered as
  Vec2 position;
  Vec2 size;
  float scale = 1;
  float rotation = 0;
  float turn = 0;
  float opacity = 1;
  bool active = true;
  bool takesInput = true;
  bool lifted = false;
  bool onTop = false;
  bool offstage = false;
  bool foreseen = false;
};

struct Node : NodeState {
  std::uint32_t generation = 0;  // goes up when the object is removed
  Node* parent = nullptr;
  std::vector<Node*> children;  // hooks change it: never call one while walking it
  std::vector<std::unique_ptr<Component>> components;
  Punch punch;
  bool activeInTree = false;
  bool doomed = false;      // `destroy` was called on this very node
  bool leaving = false;     // its last hooks are running
  Node* copying = nullptr;  // its counterpart, while a copy is being made
};

/// A copy under the same name that belongs to no scene: none of its hooks ever runs, and it goes when the scene does.
/// References into the copied tree are remapped, as in any copy.
Object detachedTwin(Object original);

/// Removes it and all below it now, without any hook.
void removeAtOnce(Object object);

}  // namespace engine
