#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Component;
struct ComponentType;
struct Node;
template <class T>
class Ref;

/// What `Object::copy` adds to the name of its copy.
inline constexpr std::string_view copySuffix = "(Clone)";

/// A checked handle to an object of the scene tree. Once the object is gone the handle is empty:
/// every getter gives a neutral value and every change does nothing, so lookups can be chained.
class Object {
 public:
  Object() = default;
  /// A new active object, the last child of `parent`, or of the scene root when that is empty.
  static Object create(std::string name, Object parent);

  explicit operator bool() const;
  /// All empty handles are equal.
  friend bool operator==(Object a, Object b);

  const std::string& name() const;
  void setName(std::string name) const;
  /// The name of the object that it was copied from, through any number of copies: its name without their suffix.
  std::string_view originalName() const;
  const std::string& tag() const;
  void setTag(std::string tag) const;

  bool active() const;
  bool activeInTree() const;
  void setActive(bool active) const;

  Object parent() const;
  /// Moves it to the end of another parent's children, keeping its local pose. Its own parent changes nothing.
  void setParent(Object parent) const;
  int childCount() const;
  Object child(int index) const;
  Object lastChild() const;
  /// A snapshot, safe to walk while the tree changes.
  std::vector<Object> children() const;
  int siblingIndex() const;
  void setSiblingIndex(int index) const;
  /// A child by name, or a descendant by "a/b" path. Finds inactive objects too.
  Object find(std::string_view path) const;
  /// The nearest descendant of that name at any depth. Meant for set-up, not for every frame.
  Object search(std::string_view name) const;
  /// The "a/b" path from the scene root.
  std::string path() const;

  // The pose, relative to the parent. `size` is the box around `position` that pictures, texts and hits fill.
  Vec2 position() const;
  void setPosition(Vec2 position) const;
  Vec2 size() const;
  void setSize(Vec2 size) const;
  float scale() const;
  void setScale(float scale) const;
  /// Degrees, anticlockwise.
  float rotation() const;
  void setRotation(float degrees) const;
  /// Degrees about the upright axis, as a card is turned over: edge-on at 90, mirrored at 180.
  float turn() const;
  void setTurn(float degrees) const;
  Vec2 worldPosition() const;
  void setWorldPosition(Vec2 position) const;

  // Every object is an opacity group for its descendants. Opacity 0 alone does not stop hits.
  float opacity() const;
  void setOpacity(float opacity) const;
  /// Active in the tree, and with an opacity above 0 itself and all the way up: what is seen unless it is covered or
  /// out of view. `above` starts the climb at its parent, for an object whose own opacity tells nothing.
  bool seenInTree(bool above = false) const;
  bool takesInput() const;
  void setTakesInput(bool takes) const;
  /// A lifted object is drawn and hit above all others, outside any mask.
  bool lifted() const;
  void setLifted(bool lifted) const;
  /// Drawn and hit above everything else, lifted objects too, outside any mask: for what the player must not miss.
  bool onTop() const;
  void setOnTop(bool onTop) const;
  /// Holders of templates and piles are offstage: their children live, but are neither drawn nor hit.
  bool offstage() const;
  void setOffstage(bool offstage) const;
  /// A screen that may be shown next: while it is inactive, the pictures that it would draw are still wanted ahead,
  /// so that its first frame has them, and those of a screen that was left stay ready for the way back.
  bool foreseen() const;
  void setForeseen(bool foreseen) const;

  /// Copies it with all below it, in its current state, as the last child of `parent`, named "<name>(Clone)", which
  /// keeps it from being taken for the original by its name. Whatever it shows of its original's entry goes by
  /// `originalName`.
  /// References into the copied tree are remapped. The copy's start steps wait until the caller has finished.
  Object copy(Object parent) const;
  /// The same, but the copy keeps this object's name.
  Object spawn(Object parent) const;
  /// Takes effect at the end of the frame; until then the object is still a child. Harmless twice.
  void destroy() const;
  /// Whether it, or an ancestor, goes at the end of this frame.
  bool doomed() const;

  // Defined in component.h.
  template <class T, class... Arguments>
  Ref<T> add(Arguments&&... arguments) const;
  /// The first component that is a T, or an empty reference.
  template <class T>
  Ref<T> get() const;

  int componentCount() const;
  Component* component(int slot) const;

  /// For the engine's own files: see node.h.
  explicit Object(Node* node);
  Node* node() const;

 private:
  int attach(std::unique_ptr<Component> component) const;
  int slotOf(const ComponentType& type) const;

  Node* node_ = nullptr;  // nodes are pooled and never freed, so a stale handle can still be checked
  std::uint32_t generation_ = 0;
};

}  // namespace engine
