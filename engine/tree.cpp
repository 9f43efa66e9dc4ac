// Making, moving, copying and removing objects. Hooks only ever run once the tree is whole again.

#include <algorithm>
#include <deque>
#include <ranges>

#include "engine/phases.h"
#include "engine/world.h"

namespace engine {
namespace {

// A deque, because growing it at the end leaves existing nodes where they are, and parents,
// children and handles all point to them. Nodes are reused through `spare` and never freed.
struct Pool {
  std::deque<Node> nodes;
  std::vector<Node*> spare;
};

/// Never destroyed, so that a handle can be checked even while the program ends.
Pool& pool() {
  static auto* const instance = new Pool;
  return *instance;
}

std::vector<Object> doomedObjects;
std::vector<Object> twins;
std::vector<std::unique_ptr<Component>> removedComponents;

Node& newNode(const NodeState& state) {
  auto& [nodes, spare] = pool();
  if (spare.empty()) spare.push_back(&nodes.emplace_back());
  Node& node = *spare.back();
  spare.pop_back();
  // Assigns only the pose and other NodeState part. Links, components and generation stay as
  // `recycle` left them.
  static_cast<NodeState&>(node) = state;
  return node;
}

// Does not touch the parent's list of children, so the top node must be unlinked first. Components
// are only moved aside here and destroyed later, once the routines have been swept.
void recycle(Node& node) {
  for (Node* child : node.children) recycle(*child);
  for (auto& component : node.components) removedComponents.push_back(std::move(component));
  node.children = std::vector<Node*>();  // or in time every pooled node has room for the longest list it ever held
  node.components.clear();
  node.parent = nullptr;
  node.punch = {};
  node.activeInTree = node.doomed = node.leaving = false;
  // Tells handles to the old object apart from those to whatever uses this node next.
  ++node.generation;
  pool().spare.push_back(&node);
}

void link(Node& node, Node& parent) {
  node.parent = &parent;
  parent.children.push_back(&node);
}

void unlink(Node& node) {
  if (node.parent != nullptr) std::erase(node.parent->children, &node);
  node.parent = nullptr;
}

void spreadActivity(Node& node, bool parentActive) {
  const bool active = parentActive && node.active;
  // Everything below depends on this result and on its own flags, so an unchanged result ends the
  // descent. A child that is switched off itself, for example, is skipped when its parent goes
  // off.
  if (node.activeInTree == active) return;
  node.activeInTree = active;
  Lifecycle::note(node);
  for (Node* child : node.children) spreadActivity(*child, active);
}

void updateActivity(Node& node) {
  // Without a parent only the scene root counts as active, so detached trees stay inactive. Hooks
  // wait for `settle`, after the whole subtree has its new state.
  spreadActivity(node, node.parent != nullptr ? node.parent->activeInTree : &node == sceneRoot().node());
  Lifecycle::settle();
}

template <class Visit>
void forEachInTree(Node& node, const Visit& visit) {
  visit(node);
  for (Node* child : node.children) forEachInTree(*child, visit);
}

// Relies on the `copying` marks that `duplicate` sets: a handle to an object inside the copied
// tree moves to its copy, one to an object outside stays. Class-wide fields are skipped, as
// original and copy share them.
void remapReferences(Component& component) {
  static const HandleVisitor remap = [](Object& handle) {
    const Node* node = handle.node();
    if (node != nullptr && node->copying != nullptr) handle = Object(node->copying);
  };
  for (const Field& field : Lifecycle::typeOf(component).fields) {
    if (field.type->forEachHandle != nullptr && !field.classWide)
      field.type->forEachHandle(field.in(&component), remap);
  }
}

/// A copy of the whole tree, without a parent and so not yet active.
Node& duplicate(Node& original) {
  // Parents are visited before children, so the parent's copy exists when a child is linked to it.
  // References wait for a second pass, because they may point to objects that are copied later.
  forEachInTree(original, [&](Node& node) {
    node.copying = &newNode(node);
    if (&node != &original) link(*node.copying, *node.parent->copying);
    for (const auto& component : node.components) Lifecycle::adopt(*node.copying, component->clone());
  });
  Node& copy = *original.copying;
  forEachInTree(copy, [](const Node& node) {
    for (const auto& component : node.components) remapReferences(*component);
  });
  // A mark left behind would make a later copy's references point into this one.
  forEachInTree(original, [](Node& node) { node.copying = nullptr; });
  return copy;
}

Object copyInto(Object original, Object parent, std::string_view nameSuffix) {
  if (!original || !parent) return {};
  // The copy is complete before it is linked, so `parent` may even lie inside `original`. Name and
  // link are in place before `updateActivity` lets hooks run.
  Node& node = duplicate(*original.node());
  const Object copy(&node);
  node.name += nameSuffix;
  link(node, *parent.node());
  updateActivity(node);
  return copy;
}

}  // namespace

Object Object::create(std::string name, Object parent) {
  Node& above = *(parent ? parent : sceneRoot()).node();
  Node& node = newNode({});
  node.name = std::move(name);
  node.activeInTree = above.activeInTree;
  link(node, above);
  return Object(&node);
}

int Object::attach(std::unique_ptr<Component> component) const {
  if (!*this) return -1;
  // Taken before adoption, so it is the new component's index, whatever the hooks in `settle` do
  // afterwards.
  const int slot = componentCount();
  Lifecycle::adopt(*node_, std::move(component));
  Lifecycle::note(*node_);
  Lifecycle::settle();
  return slot;
}

void Object::setActive(bool active) const {
  if (!*this || node_->active == active) return;
  node_->active = active;
  updateActivity(*node_);
}

void Object::setParent(Object parent) const {
  // Walks up from the new parent and refuses if it meets this object, since hanging an object
  // below itself would cut the loop off from the root.
  if (!*this || !parent || node_->parent == parent.node_) return;
  for (const Node* above = parent.node_; above != nullptr; above = above->parent) {
    if (above == node_) return;
  }
  unlink(*node_);
  link(*node_, *parent.node_);
  updateActivity(*node_);
}

void Object::setSiblingIndex(int index) const {
  if (!parent()) return;
  auto& siblings = node_->parent->children;
  std::erase(siblings, node_);
  // The range is clamped after the object has left the list: with A, B, C, moving A to 2 or to 5
  // gives B, C, A.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), node_);
}

Object Object::copy(Object parent) const { return copyInto(*this, parent, copySuffix); }
Object Object::spawn(Object parent) const { return copyInto(*this, parent, ""); }

void Object::destroy() const {
  // The flag queues an object once, however often this is called. It stays in the tree until
  // `removeDoomed`.
  if (*this && !std::exchange(node_->doomed, true)) doomedObjects.push_back(*this);
}

Object detachedTwin(Object original) {
  if (!original) return {};
  return twins.emplace_back(&duplicate(*original.node()));
}

void removeAtOnce(Object object) {
  if (Node* node = object.node()) {
    // Must come before `recycle`, which clears the parent and would leave the parent's list
    // pointing to a spare node.
    unlink(*node);
    recycle(*node);
  }
}

namespace tree {

Object createRoot() {
  Node& root = newNode({.size = screenSize});
  // Set by hand, as there is no parent to take it from.
  root.activeInTree = true;
  return Object(&root);
}

void dismantle(Object object) {
  const std::vector<Object> all = leaving(object);
  takeLeave(all);
  // One by one, because a destroy step may have moved some of them elsewhere.
  for (const Object each : all) removeAtOnce(each);
}

std::vector<Object> leaving(Object object) {
  std::vector<Object> all;
  if (!object) return all;
  forEachInTree(*object.node(), [&](Node& node) {
    node.leaving = true;
    all.emplace_back(&node);
  });
  return all;
}

void takeLeave(std::span<const Object> leaving) {
  for (const Object each : leaving) Lifecycle::takeLeave(each);
}

void remove(std::span<const Object> leaving) {
  // `leaving` lists parents before children, so going backwards removes children first.
  for (const Object each : std::views::reverse(leaving)) removeAtOnce(each);
}

// Goes by index and reads the size anew each time, because the list can grow and move during a
// step. An object that already went with a doomed ancestor yields an empty list and is passed
// over.
void removeDoomed() {
  // A destroy step may add to the list.
  for (std::size_t next = 0; next < doomedObjects.size();) dismantle(doomedObjects[next++]);
  doomedObjects.clear();
}

// The list can hold handles to objects that are already gone, so its length alone would not tell.
bool removalsPending() { return std::ranges::any_of(doomedObjects, &Object::operator bool); }

void removeTwins() {
  for (const Object twin : twins) removeAtOnce(twin);
  twins.clear();
}

void freeRemovedComponents() {
  if (removedComponents.empty()) return;
  routines::sweep();  // their frames may refer to these components
  removedComponents.clear();
}

// Takes from the end and tells whether any are left: of 10 with `most` 4 it leaves 6 and returns
// true, of 3 it leaves none and returns false.
bool freeSomeRemovedComponents(std::size_t most) {
  if (removedComponents.empty()) return false;
  routines::sweep();
  removedComponents.resize(removedComponents.size() - std::min(most, removedComponents.size()));
  return !removedComponents.empty();
}

}  // namespace tree
}  // namespace engine
