#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/value.h"

namespace engine {

using HandleVisitor = std::function<void(Object&)>;

/// How one type of field is stored and shown. Specialise it to put a type of your own in a table:
///   static Value toValue(const T&);
///   static bool fromValue(const Value&, T&);               false, and no change, when the value does not fit
///   static std::string show(const T&);                     optional; what a test reads
///   static std::int64_t count(const T&);                   optional; for lists
///   static void forEachHandle(T&, const HandleVisitor&);   optional; for types that refer to objects
template <class T>
struct FieldTraits;

template <class T>
struct PlainFieldTraits {
  static Value toValue(const T& field);
  static bool fromValue(const Value& value, T& field);
};
template <>
struct FieldTraits<bool> : PlainFieldTraits<bool> {};
template <>
struct FieldTraits<int> : PlainFieldTraits<int> {};
template <>
struct FieldTraits<float> : PlainFieldTraits<float> {};
template <>
struct FieldTraits<std::string> : PlainFieldTraits<std::string> {};
template <>
struct FieldTraits<Words> : PlainFieldTraits<Words> {};
template <>
struct FieldTraits<Vec2> : PlainFieldTraits<Vec2> {};
template <>
struct FieldTraits<Colour> : PlainFieldTraits<Colour> {};

/// A value as a test reads it: lists joined by commas, null as "-".
std::string showValue(const Value& value);
/// A text component's text, any other component's object name, or "-".
std::string showComponent(const ComponentRef& reference);

template <class T>
std::string showField(const T& field) {
  if constexpr (requires { FieldTraits<T>::show(field); }) {
    return FieldTraits<T>::show(field);
  } else {
    return showValue(FieldTraits<T>::toValue(field));
  }
}

template <class T>
concept HoldsHandles = requires(T& field, const HandleVisitor& visit) { FieldTraits<T>::forEachHandle(field, visit); };

/// Stored as a path that tells namesakes apart, or null; shown as the object's name.
template <>
struct FieldTraits<Object> {
  static Value toValue(const Object& field);
  static bool fromValue(const Value& value, Object& field);
  static std::string show(const Object& field);
  static void forEachHandle(Object& field, const HandleVisitor& visit) { visit(field); }
};

template <class T>
struct FieldTraits<Ref<T>> {
  static Value toValue(const Ref<T>& field) { return FieldTraits<Object>::toValue(field.object()); }
  static bool fromValue(const Value& value, Ref<T>& field) {
    Object object;
    if (!FieldTraits<Object>::fromValue(value, object)) return false;
    field = object.get<T>();
    return true;
  }
  static std::string show(const Ref<T>& field) { return showComponent(field); }
  static void forEachHandle(Ref<T>& field, const HandleVisitor& visit) { visit(field.retarget()); }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static Value toValue(const std::vector<T>& field) {
    Value::List list;
    list.reserve(field.size());
    for (const T& element : field) list.push_back(FieldTraits<T>::toValue(element));
    return list;
  }
  static bool fromValue(const Value& value, std::vector<T>& field) {
    if (!value.isList()) return false;
    std::vector<T> read;
    for (const Value& stored : value.asList()) {
      T element{};
      if (!FieldTraits<T>::fromValue(stored, element)) return false;
      read.push_back(std::move(element));
    }
    field = std::move(read);
    return true;
  }
  static std::string show(const std::vector<T>& field) {
    std::string shown;
    for (std::size_t i = 0; i < field.size(); ++i) shown += (i == 0 ? "" : ",") + showField<T>(field[i]);
    return shown;
  }
  static std::int64_t count(const std::vector<T>& field) { return std::ssize(field); }
  static void forEachHandle(std::vector<T>& field, const HandleVisitor& visit)
    requires HoldsHandles<T>
  {
    for (T& element : field) FieldTraits<T>::forEachHandle(element, visit);
  }
};

/// FieldTraits with the type erased.
struct FieldType {
  Value (*toValue)(const void*) = nullptr;
  bool (*fromValue)(const Value&, void*) = nullptr;
  std::string (*show)(const void*) = nullptr;
  bool (*equal)(const void*, const void*) = nullptr;
  void (*assign)(void* to, const void* from) = nullptr;
  std::int64_t (*count)(const void*) = nullptr;                  // null unless it is a list
  void (*forEachHandle)(void*, const HandleVisitor&) = nullptr;  // null unless it refers to objects
  std::function<void()> (*keep)(void*) = nullptr;                // gives a call that puts the present value back
};

template <class T>
inline constexpr FieldType fieldTypeOf = [] {
  using Traits = FieldTraits<T>;
  FieldType type{
      .toValue = [](const void* field) { return Traits::toValue(*static_cast<const T*>(field)); },
      .fromValue = [](const Value& value, void* field) { return Traits::fromValue(value, *static_cast<T*>(field)); },
      .show = [](const void* field) { return showField(*static_cast<const T*>(field)); },
      .equal = [](const void* a, const void* b) { return *static_cast<const T*>(a) == *static_cast<const T*>(b); },
      .assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
      .keep = [](void* field) -> std::function<void()> {
        return [place = static_cast<T*>(field), kept = *static_cast<T*>(field)] { *place = kept; };
      },
  };
  if constexpr (requires(const T& field) { Traits::count(field); }) {
    type.count = [](const void* field) { return Traits::count(*static_cast<const T*>(field)); };
  }
  if constexpr (HoldsHandles<T>) {
    type.forEachHandle = [](void* field, const HandleVisitor& visit) {
      Traits::forEachHandle(*static_cast<T*>(field), visit);
    };
  }
  return type;
}();

/// One named field of a component class.
struct Field {
  std::string name;
  const FieldType* type = nullptr;
  void* (*locate)(Component*) = nullptr;
  std::size_t offset = 0;  // of an element of a numbered family
  bool classWide = false;  // a static member; the component may then be null
  bool saved = true;

  void* in(Component* component) const { return static_cast<char*>(locate(component)) + offset; }
  Value read(Component* component) const { return type->toValue(in(component)); }
  bool write(Component* component, const Value& value) const { return type->fromValue(value, in(component)); }
};

}  // namespace engine
