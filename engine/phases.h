#pragma once

// The pieces of a step, as the engine's own files offer them to each other.

#include <exception>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/table.h"

namespace engine {

/// Reports the exception that is being handled as a fault of `what`, on `where` if that is not empty.
void reportException(std::string_view what, Object where);

/// Runs code of the game so that a bug in it costs one call and not the run.
template <class Call>
void guarded(std::string_view what, Object where, const Call& call) {
  try {
    call();
  } catch (...) {
    reportException(what, where);
  }
}

constexpr unsigned hookBits(std::initializer_list<Hook> hooks) {
  unsigned bits = 0;
  for (const Hook hook : hooks) bits |= 1U << static_cast<unsigned>(hook);
  return bits;
}

/// A time is over this much early, so that rounding never costs a frame.
inline constexpr double timeTolerance = 1e-4;

/// When each component's hooks run. A change of the tree notes the components that it touches, and settles them
/// once the tree is whole again.
struct Lifecycle {
  static const ComponentType& typeOf(const Component& component) { return *component.type_; }
  static void adopt(Node& node, std::unique_ptr<Component> component);
  static void note(const Node& node);
  static void settle();

  /// Holds back all hooks from here until `finishBuilding`: what is added meanwhile is the new scene.
  static void startBuilding();
  /// Runs the scene-created hooks of what was built, from the `from`th component on, up to and including the first
  /// whose class has one. Returns where the next call goes on, or 0 once all have run.
  static std::size_t runSceneCreatedHooks(std::size_t from);
  /// Then the showing hooks.
  static void finishBuilding();
  static void runStartSteps();
  static void runFrameSteps();
  /// The hiding and destroy steps.
  static void takeLeave(Object object);
  static bool startsPending();
  /// How many creation steps have run since the program started.
  static std::uint64_t startsRun();
  static void reset();

 private:
  friend class Component;

  static void refresh(Component& component);
  static bool wantsFrames(const Component& component);
  static void listForFrames(Component& component);
};

/// The first component of the node that is a T, if it is enabled.
template <class T>
T* enabledComponent(const Node& node) {
  static const ComponentType& type = T::classType();
  for (const auto& component : node.components) {
    if (Lifecycle::typeOf(*component).isA(type)) return component->enabled() ? static_cast<T*>(&*component) : nullptr;
  }
  return nullptr;
}

namespace tree {
Object createRoot();
/// Runs the last hooks of the object and all below it, then removes them.
void dismantle(Object object);
/// The same, a share at a time: marks the object and all below it as leaving, and returns them, each before what it
/// holds. Then takeLeave() each, in that order, and remove() each, in the other order, so that each goes as a leaf.
std::vector<Object> leaving(Object object);
void takeLeave(std::span<const Object> leaving);
void remove(std::span<const Object> leaving);
void removeDoomed();
bool removalsPending();
void removeTwins();
/// A removed component may still be in the middle of a call, so it is only freed here, between the phases.
void freeRemovedComponents();
/// As many as that, the last removed first, once what the routines held of them is gone; true while some are left.
bool freeSomeRemovedComponents(std::size_t most);
}  // namespace tree

namespace tweens {
void advance();
bool running();
/// Whether a sequence that is not held has yet to set its first tween going, as one that a call started waits to.
bool waitingForTheirFirstStep();
}  // namespace tweens

namespace routines {
void advance();
/// Forgets those that have finished or lost their owner.
void sweep();
bool running();
}  // namespace routines

namespace pointer {
bool inputPending();
void forgetGesture();
void reset();
}  // namespace pointer

/// Puts every static field of a component table back to the value that it had when the tables were built.
void resetStaticFields();

}  // namespace engine
