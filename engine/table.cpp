/*
 * Gathers the describe functions that component classes register while the program's globals are
 * constructed, and on the first question turns them into one fixed list of types. The same pass
 * prepares a closure for each class-wide field that can put its value back. Lookups and resets all
 * read that one result, so a class registered after the first question would not appear in it.
 */
#include "engine/table.h"

#include <algorithm>

#include "engine/phases.h"

namespace engine {
namespace {

// A static inside a function, because tables register while globals of other source files are
// still being constructed, in no fixed order.
std::vector<const ComponentType& (*)()>& describers() {
  static std::vector<const ComponentType& (*)()> list;
  return list;
}

struct Tables {
  std::vector<const ComponentType*> types;
  std::vector<std::pair<const ComponentType*, std::function<void()>>> staticResets;
};

const Tables& tables() {
  static const Tables all = [] {
    Tables built;
    for (const auto describe : describers()) {
      built.types.push_back(&describe());
      for (const Field& field : built.types.back()->fields) {
        // A class-wide field needs no component, hence the null. As `fields` includes inherited
        // ones, a base's static field is also listed under each derived class, and resetting that
        // class resets it too.
        if (field.classWide) built.staticResets.emplace_back(built.types.back(), field.type->keep(field.in(nullptr)));
      }
    }
    return built;
  }();
  return all;
}

/// The last of that name, so that a class's own entry hides an inherited one.
template <class Entry>
const Entry* named(const std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::ranges::find(entries.rbegin(), entries.rend(), name, &Entry::name);
  return found != entries.rend() ? &*found : nullptr;
}

}  // namespace

bool ComponentType::isA(const ComponentType& other) const {
  return this == &other || (base != nullptr && base->isA(other));
}

const Field* ComponentType::field(std::string_view fieldName) const { return named(fields, fieldName); }
const Handler* ComponentType::handler(std::string_view handlerName) const { return named(handlers, handlerName); }

const std::vector<const ComponentType*>& componentTypes() { return tables().types; }

const ComponentType* componentType(std::string_view name) {
  const auto& types = componentTypes();
  const auto found = std::ranges::find(types, name, &ComponentType::name);
  return found != types.end() ? *found : nullptr;
}

bool registerComponentType(const ComponentType& (*describe)()) {
  describers().push_back(describe);
  return true;
}

void resetStaticFields() {
  for (const auto& [type, putBack] : tables().staticResets) putBack();
}

void resetStaticFields(const ComponentType& only) {
  for (const auto& [type, putBack] : tables().staticResets) {
    if (type == &only) putBack();
  }
}

std::string numberedName(std::string_view pattern, int number) {
  std::string name(pattern);
  // Replaces only the first '#': "_wire#" with 12 gives "_wire12". A pattern without one comes
  // back unchanged.
  if (const std::size_t mark = name.find('#'); mark != std::string::npos) name.replace(mark, 1, std::to_string(number));
  return name;
}

}  // namespace engine
