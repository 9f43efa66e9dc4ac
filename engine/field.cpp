/*
 * Turns fields into stored Values and back, and into the strings that tests read. Plain types go
 * through the encode and decode overloads, which PlainFieldTraits picks by type; a decode that
 * does not fit returns false and leaves the field as it was. An object is stored as a path of
 * names, and both directions number equal names through namesakes, so they agree only while the
 * order of the children stays the same.
 */
#include "engine/field.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/graphics.h"
#include "engine/node.h"
#include "engine/world.h"

namespace engine {
namespace {

// The size is compared too, so callers may index the elements up to `count` once this has said
// yes.
bool isNumbers(const Value& value, std::size_t count) {
  return value.asList().size() == count && std::ranges::all_of(value.asList(), &Value::isNumber);
}

bool isWords(const Value& value) { return value.isString() || (value["ja"].isString() && value["en"].isString()); }

// Takes the types that Value converts from by itself. Words, Vec2 and Colour have overloads of
// their own, which win over the template.
template <class T>
Value encode(const T& field) {
  return field;
}
Value encode(const Words& field) {
  // Words that are the same in both languages shrink to one string, which isWords accepts as well
  // as the record.
  return field.ja == field.en ? Value(field.ja) : Value(Value::Record{{"ja", field.ja}, {"en", field.en}});
}
Value encode(Vec2 field) { return Value::List{field.x, field.y}; }
Value encode(Colour field) { return Value::List{field.r, field.g, field.b, field.a}; }

// The caller works out `value` before `fits` is looked at, so the conversion runs even for a value
// of the wrong kind; only the assignment is held back.
template <class T>
bool assignIf(bool fits, T& field, T value) {
  if (fits) field = std::move(value);
  return fits;
}

bool decode(const Value& value, bool& field) { return assignIf(value.isBool(), field, value.asBool()); }
bool decode(const Value& value, int& field) { return assignIf(value.isInt(), field, value.asInt()); }
bool decode(const Value& value, float& field) { return assignIf(value.isNumber(), field, value.asFloat()); }
bool decode(const Value& value, std::string& field) { return assignIf(value.isString(), field, value.asString()); }
bool decode(const Value& value, Words& field) { return assignIf(isWords(value), field, value.asWords()); }

bool decode(const Value& value, Vec2& field) {
  if (!isNumbers(value, 2)) return false;
  field = {value.asList()[0].asFloat(), value.asList()[1].asFloat()};
  return true;
}

bool decode(const Value& value, Colour& field) {
  if (!isNumbers(value, 4)) return false;
  const Value::List& channels = value.asList();
  field = {channels[0].asFloat(), channels[1].asFloat(), channels[2].asFloat(), channels[3].asFloat()};
  return true;
}

/// The children of that name, less those about to go: these are never stored.
std::vector<Node*> namesakes(Object parent, const std::string& name) {
  std::vector<Node*> found;
  // An empty parent has no namesakes, so once a name in a path is not found, the names after it
  // lead to nothing either.
  if (!parent) return found;
  for (Node* child : parent.node()->children) {
    if (!child->doomed && child->name == name) found.push_back(child);
  }
  return found;
}

}  // namespace

template <class T>
Value PlainFieldTraits<T>::toValue(const T& field) {
  return encode(field);
}

template <class T>
bool PlainFieldTraits<T>::fromValue(const Value& value, T& field) {
  return decode(value, field);
}

// The member definitions are visible only here, so each type that the header derives from
// PlainFieldTraits needs its line, or its users do not link.
template struct PlainFieldTraits<bool>;
template struct PlainFieldTraits<int>;
template struct PlainFieldTraits<float>;
template struct PlainFieldTraits<std::string>;
template struct PlainFieldTraits<Words>;
template struct PlainFieldTraits<Vec2>;
template struct PlainFieldTraits<Colour>;

std::string showValue(const Value& value) {
  if (value.isNull()) return "-";
  if (value.isBool()) return value.asBool() ? "true" : "false";
  if (value.isInt()) return std::to_string(value.asInt());
  if (value.isNumber()) return fmt::format("{}", value.asFloat());
  // Asked before the records below, so that words show in the current language alone and not as
  // "ja:...,en:...".
  if (isWords(value)) return value.asWords().current();
  std::vector<std::string> shown;
  // Inner lists get no brackets: [1, [2, null]] shows as "1,2,-".
  for (const Value& element : value.asList()) shown.push_back(showValue(element));
  for (const auto& [key, element] : value.asRecord()) shown.push_back(key + ":" + showValue(element));
  return fmt::format("{}", fmt::join(shown, ","));
}

std::string showComponent(const ComponentRef& reference) {
  if (const auto* text = dynamic_cast<const Text*>(reference.get())) return text->get();
  return FieldTraits<Object>::show(reference.object());
}

// A path is a list of names from the scene root. A name is followed by the number of namesakes before it, if any.
Value FieldTraits<Object>::toValue(const Object& field) {
  // namesakes leaves doomed objects out, so the search below would not find one; it is stored as
  // null instead.
  if (!field || field.doomed()) return {};
  Value::List path;
  // Stops at the object without a parent, whose name is not stored. The root itself is thus an
  // empty list, which differs from null.
  for (Object at = field; at.parent(); at = at.parent()) {
    const std::vector<Node*> same = namesakes(at.parent(), at.name());
    const std::int64_t before = std::ranges::find(same, at.node()) - same.begin();
    // The number goes in ahead of its name because the path is reversed at the end. For the second
    // "slot" in "menu", 1, "slot", "menu" becomes "menu", "slot", 1.
    if (before > 0) path.emplace_back(before);
    path.emplace_back(at.name());
  }
  std::ranges::reverse(path);
  return path;
}

bool FieldTraits<Object>::fromValue(const Value& value, Object& field) {
  if (!value.isList()) return assignIf(value.isNull(), field, {});
  const Value::List& path = value.asList();
  Object at = sceneRoot();
  for (std::size_t i = 0; i < path.size(); ++i) {
    // A number is taken together with the name before it, so one that turns up here has no name
    // and the path is refused.
    if (!path[i].isString()) return false;
    const std::vector<Node*> same = namesakes(at, path[i].asString());
    const int before = i + 1 < path.size() && path[i + 1].isInt() ? path[++i].asInt() : 0;
    // A missing name or a number out of range empties the handle but does not fail the read.
    at = Object(before >= 0 && before < std::ssize(same) ? same[before] : nullptr);
  }
  field = at;  // empty when the object is no longer there, like any other handle to it
  return true;
}

std::string FieldTraits<Object>::show(const Object& field) { return field ? field.name() : "-"; }

}  // namespace engine
