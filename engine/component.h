#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/tween.h"

namespace engine {

template <class T>
class Table;

struct PointerEvent {
  Vec2 position;        // in world units
  Vec2 delta;           // since the last move, or the wheel's turn
  bool primary = true;  // the left button, or the first finger
  Object dragged;       // for drag events and the drop
};

/// A piece of behaviour or looks on an object. Derive through Script<>, and override hooks publicly.
class Component {
 public:
  Component() = default;
  Component(const Component& other) : enabled_(other.enabled_) {}  // a copy's life starts afresh
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object object() const { return object_; }
  const std::string& name() const { return object_.name(); }
  /// A disabled component gets no start step, frame step or pointer event, and draws nothing.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  /// Once the scene is built, for the components that it was built with, in the order in which they were added.
  virtual void onSceneCreated() {}
  /// Once, before the first frame step, as soon as it is enabled on an active object.
  virtual void onStart() {}
  virtual void onFrame() {}
  /// Whenever it becomes, or ceases to be, enabled on an active object; also when created in that state.
  virtual void onShown() {}
  virtual void onHidden() {}
  /// Name and parent can still be read. Also runs when the scene is left, but never on an object that was never active.
  virtual void onDestroy() {}

  // One gesture gives press, drag begin, moves, release, click (unless it was a drag), drop, drag end.
  virtual void onPress(const PointerEvent&) {}
  virtual void onDragBegin(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) {}
  virtual void onRelease(const PointerEvent&) {}
  virtual void onClick(const PointerEvent&) {}
  virtual void onDrop(const PointerEvent&) {}
  virtual void onDragEnd(const PointerEvent&) {}
  virtual void onEnter(const PointerEvent&) {}
  virtual void onLeave(const PointerEvent&) {}
  virtual void onWheel(const PointerEvent&) {}

  virtual const ComponentType& type() const = 0;
  virtual std::unique_ptr<Component> clone() const = 0;

 protected:
  /// A sequence whose calls are skipped once this object is gone, so they may capture `this`.
  Sequence sequence() const { return Sequence::start(object_); }
  /// A delayed call. Unlike a tween it goes on during a pause; it ends with this object.
  void after(float seconds, std::function<void()> call) const { callAfter(object_, seconds, std::move(call)); }
  RoutineHandle run(Routine routine) const { return startRoutine(object_, std::move(routine)); }
  /// No more frame steps for this very component: how hundreds of templates stay idle. Its copies get theirs.
  void rest();
  /// Takes up the frame steps again.
  void wake();

 private:
  friend struct Lifecycle;

  Object object_;
  const ComponentType* type_ = nullptr;
  std::uint64_t order_ = 0;  // of its creation and, once it has started, of its start step
  bool enabled_ = true;
  bool wasActive_ = false;
  bool shown_ = false;
  bool started_ = false;
  bool resting_ = false;
  bool listed_ = false;  // for frame steps
};

/// Throws the error that the frame loop reports as a fault.
[[noreturn]] void throwEmptyReference();

/// A checked handle to a component of any class.
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(Object object, int slot) : object_(slot < 0 ? Object() : object), slot_(slot) {}
  explicit ComponentRef(const Component& component);

  explicit operator bool() const { return static_cast<bool>(object_); }
  Object object() const { return object_; }
  Component* get() const { return object_.component(slot_); }
  /// Lets a copy point this reference at the same component of the copied object.
  Object& retarget() { return object_; }

  friend bool operator==(const ComponentRef& a, const ComponentRef& b) { return a.get() == b.get(); }

 private:
  Object object_;
  int slot_ = -1;
};

/// A checked handle to a T. Test it before use wherever the object may be gone.
template <class T>
class Ref : public ComponentRef {
 public:
  Ref() = default;
  Ref(Object object, int slot) : ComponentRef(object, slot) {}
  explicit Ref(const T& component) : ComponentRef(component) {}

  T* get() const { return static_cast<T*>(ComponentRef::get()); }
  T* operator->() const {
    T* component = get();
    if (component == nullptr) throwEmptyReference();
    return component;
  }
  T& operator*() const { return *operator->(); }
};

/// The base of every concrete component: `class Lamp : public Script<Lamp>`, with COMPONENT_TABLE(Lamp) in its
/// source file (see table.h). `Base` may itself be a Script, whose table is then inherited.
template <class T, class Base = Component>
class Script : public Base {
 public:
  using Base::Base;
  using TableBase = Base;

  const ComponentType& type() const override { return T::classType(); }
  std::unique_ptr<Component> clone() const override {
    if constexpr (std::is_abstract_v<T>) {
      return nullptr;  // never reached: the concrete class overrides this
    } else {
      return std::make_unique<T>(static_cast<const T&>(*this));
    }
  }

 protected:
  Ref<T> self() const { return Ref<T>(static_cast<const T&>(*this)); }
};

/// Opens the body of every component class.
#define COMPONENT(Class)                             \
 public:                                             \
  static const ::engine::ComponentType& classType(); \
  static void describe(::engine::Table<Class>& table)

template <class T, class... Arguments>
Ref<T> Object::add(Arguments&&... arguments) const {
  return {*this, attach(std::make_unique<T>(std::forward<Arguments>(arguments)...))};
}

template <class T>
Ref<T> Object::get() const {
  return {*this, slotOf(T::classType())};
}

}  // namespace engine
