#pragma once

// One table of fields and handlers per component class serves copying, saving, button binding and the test programs:
//
//   COMPONENT_TABLE(Lamp) {
//     MEMBERS(_lit, _bulb, _lampsLit, _toggle);  // fields, static fields and handlers alike
//     TRANSIENT(_flickering);                    // the same, but never saved
//     FAMILY("_wire#", _wires, 1);               // an array or a handler(int), as _wire1, _wire2, ...
//   }
//
// A reference that is missing from the table is not remapped when its object is copied, and a static field that is
// missing is not reset with the engine.

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/field.h"

namespace engine {

struct Handler {
  std::string name;
  /// The argument is the state of a toggle, slider or drop-down, or the handler's number in its family.
  void (*call)(Component&, float argument) = nullptr;
  int number = -1;  // in its family
};

/// The hooks that a class overrides, as bits.
enum class Hook : unsigned {
  sceneCreated,
  start,
  frame,
  shown,
  hidden,
  destroy,
  press,
  dragBegin,
  drag,
  release,
  click,
  drop,
  dragEnd,
  enter,
  leave,
  wheel,
};

struct ComponentType {
  std::string name;
  const ComponentType* base = nullptr;
  unsigned hooks = 0;
  std::vector<Field> fields;  // inherited ones first
  std::vector<Handler> handlers;

  bool has(Hook hook) const { return (hooks >> static_cast<unsigned>(hook) & 1U) != 0; }
  bool isA(const ComponentType& other) const;
  const Field* field(std::string_view fieldName) const;
  const Handler* handler(std::string_view handlerName) const;
};

/// Every component class linked into the program. Tables are built on first use, so they may read content.
const std::vector<const ComponentType*>& componentTypes();
const ComponentType* componentType(std::string_view name);
/// Puts the static fields of one class back at their first values.
void resetStaticFields(const ComponentType& only);
bool registerComponentType(const ComponentType& (*describe)());

/// `pattern` with its '#' replaced by the number.
std::string numberedName(std::string_view pattern, int number);

template <class T>
class Table {
 public:
  using Self = T;

  static ComponentType build(const char* name) {
    Table table;
    if constexpr (requires { T::TableBase::classType(); }) {
      table.type_ = T::TableBase::classType();
      table.type_.base = &T::TableBase::classType();
    }
    table.type_.name = name;
    table.noteHooks(&T::onSceneCreated, &T::onStart, &T::onFrame, &T::onShown, &T::onHidden, &T::onDestroy, &T::onPress,
                    &T::onDragBegin, &T::onDrag, &T::onRelease, &T::onClick, &T::onDrop, &T::onDragEnd, &T::onEnter,
                    &T::onLeave, &T::onWheel);
    T::describe(table);
    return std::move(table.type_);
  }

  template <auto Member>
  void member(std::string name, bool saved = true) {
    if constexpr (std::is_member_function_pointer_v<decltype(Member)>) {
      type_.handlers.push_back({std::move(name), &call<Member>});
    } else {
      element<Member, ValueOf<Member>>(std::move(name), 0, saved);
    }
  }

  /// An array's elements, numbered from `first`; or a handler(int), for the numbers `first` to `last`.
  template <auto Member>
  void family(std::string_view pattern, int first, int last = 0) {
    if constexpr (std::is_member_function_pointer_v<decltype(Member)>) {
      for (int n = first; n <= last; ++n) type_.handlers.push_back({numberedName(pattern, n), &call<Member>, n});
    } else {
      using Element = typename ValueOf<Member>::value_type;
      for (std::size_t i = 0; i < sizeof(ValueOf<Member>) / sizeof(Element); ++i) {
        element<Member, Element>(numberedName(pattern, first + static_cast<int>(i)), i);
      }
    }
  }

  /// One element of an array, under a name of its own.
  template <auto Member, class Element>
  void element(std::string name, std::size_t index, bool saved = true) {
    type_.fields.push_back({std::move(name), &fieldTypeOf<Element>, &locate<Member>, index * sizeof(Element),
                            std::is_pointer_v<decltype(Member)>, saved});
  }

  /// A field that is not simply a member.
  void custom(Field field) { type_.fields.push_back(std::move(field)); }

 private:
  template <auto Member>
  static auto& access([[maybe_unused]] Component* component) {
    if constexpr (std::is_pointer_v<decltype(Member)>) {
      return *Member;
    } else {
      return static_cast<T*>(component)->*Member;
    }
  }
  template <auto Member>
  using ValueOf = std::remove_reference_t<decltype(access<Member>(nullptr))>;

  template <auto Member>
  static void* locate(Component* component) {
    return &access<Member>(component);
  }

  template <class Class, class Argument>
  static Argument argumentOf(void (Class::*)(Argument));
  template <class Class, class Argument>
  static Argument argumentOf(void (Class::*)(Argument) const);

  template <auto Member>
  static void call(Component& component, [[maybe_unused]] float argument) {
    if constexpr (std::is_invocable_v<decltype(Member), T&>) {
      (static_cast<T&>(component).*Member)();
    } else {
      (static_cast<T&>(component).*Member)(static_cast<decltype(argumentOf(Member))>(argument));
    }
  }

  template <class... Owners, class... Signatures>
  void noteHooks(Signatures Owners::*...) {
    unsigned bit = 0;
    ((type_.hooks |= (std::is_same_v<Owners, Component> ? 0U : 1U) << bit++), ...);
  }

  ComponentType type_;
};

}  // namespace engine

#define COMPONENT_TABLE(Class)                                                                               \
  const ::engine::ComponentType& Class::classType() {                                                        \
    static const ::engine::ComponentType type = ::engine::Table<Class>::build(#Class);                       \
    return type;                                                                                             \
  }                                                                                                          \
  [[maybe_unused]] static const bool registered##Class = ::engine::registerComponentType(&Class::classType); \
  void Class::describe([[maybe_unused]] ::engine::Table<Class>& table)

#define MEMBERS(...) ENGINE_EXPAND(ENGINE_EACH(true, __VA_ARGS__)) static_cast<void>(0)
#define TRANSIENT(...) ENGINE_EXPAND(ENGINE_EACH(false, __VA_ARGS__)) static_cast<void>(0)
#define FAMILY(pattern, name, ...) table.family<ENGINE_MEMBER(name)>(pattern, __VA_ARGS__)
/// A member under another name than its own.
#define ALIAS(alias, name) table.member<ENGINE_MEMBER(name)>(alias)

// The preprocessor's way to say "for each argument", good for 64 of them.
#define ENGINE_MEMBER(name) &std::remove_reference_t<decltype(table)>::Self::name
#define ENGINE_EACH(saved, name, ...)              \
  table.member<ENGINE_MEMBER(name)>(#name, saved); \
  __VA_OPT__(ENGINE_EACH_AGAIN ENGINE_PARENTHESES(saved, __VA_ARGS__))
#define ENGINE_EACH_AGAIN() ENGINE_EACH
#define ENGINE_PARENTHESES ()
#define ENGINE_EXPAND(...) ENGINE_EXPAND16(ENGINE_EXPAND16(ENGINE_EXPAND16(ENGINE_EXPAND16(__VA_ARGS__))))
#define ENGINE_EXPAND16(...) ENGINE_EXPAND4(ENGINE_EXPAND4(ENGINE_EXPAND4(ENGINE_EXPAND4(__VA_ARGS__))))
#define ENGINE_EXPAND4(...) ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(__VA_ARGS__))))
#define ENGINE_EXPAND1(...) __VA_ARGS__
