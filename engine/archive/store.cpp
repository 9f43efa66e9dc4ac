/*
 * Turns live trees into records by walking each holder side by side with its twin and writing down
 * what differs. storeObject and storeChildren call each other down the tree, and storeCopy begins
 * a new chain of pairings for an object that was added. The twins are altered for a moment while
 * references are compared, and put back at once. Added components and children without a template
 * are reported as faults and left out.
 */
#include <algorithm>

#include "engine/archive.h"
#include "engine/archive/twins.h"
#include "engine/table.h"
#include "engine/world.h"

namespace engine::archive {
namespace {

using Record = Value::Record;

template <class Container>
void addUnlessEmpty(Record& record, std::string_view key, Container contents) {
  if (!contents.empty()) record.emplace_back(key, std::move(contents));
}

/// A remembered object that has moved comes back as a copy, which no reference of a twin leads to.
bool hasMoved(const Node* node) {
  // A moved ancestor counts as well, so the walk goes upwards until it meets a holder, a copy or
  // an object without a twin. If a card remembered under a hand now lies under a pile, its twin's
  // parent leads to the hand, not the pile, and the card has moved.
  for (; node != nullptr; node = node->parent) {
    const Node* twin = node->origin.node();
    if (twin == nullptr || twin->parent == nullptr || twin->origin.node() != node) return false;
    if (twin->parent->origin.node() != node->parent) return true;
  }
  return false;
}

/// Whether restoring would give the live field its value without being told.
bool matchesTwin(const FieldType& type, void* live, void* remembered, const Pairing& at) {
  if (type.forEachHandle == nullptr) return type.equal(live, remembered);

  // The twin's references are bent over to the live tree for the comparison, and back again.
  static std::vector<std::pair<Object*, Object>> bent;
  bent.clear();
  bool moved = false;
  type.forEachHandle(remembered, [&](Object& handle) {
    bent.emplace_back(&handle, handle);
    handle = counterpart(handle, at);
    moved = moved || hasMoved(handle.node());
  });
  // A moved target makes the field count as different even when both sides agree, so that the
  // reference is written out.
  const bool same = !moved && type.equal(live, remembered);
  // Several copies may be compared with the same twin, so it needs its own references back before
  // the next comparison.
  for (const auto& [handle, before] : bent) *handle = before;
  return same;
}

Record componentDifferences(Component& live, Component& twin, const Pairing& at) {
  Record differences;
  if (live.enabled() != twin.enabled()) differences.emplace_back("enabled", live.enabled());
  for (const Field& field : live.type().fields) {
    if (!field.saved || field.classWide) continue;
    if (!matchesTwin(*field.type, field.in(&live), field.in(&twin), at)) {
      differences.emplace_back(field.name, field.read(&live));
    }
  }
  return differences;
}

Record storeComponents(const Pairing& at) {
  const auto& components = at.live->components;
  const auto& twins = at.twin->components;
  if (components.size() != twins.size()) {
    reportFault("cannot save a component that was added to " + Object(at.live).path() + " after the scene was built");
  }
  Record stored;
  for (std::size_t slot = 0; slot < twins.size(); ++slot) {
    Record differences = componentDifferences(*components[slot], *twins[slot], at);
    if (!differences.empty()) stored.emplace_back(componentKeys(*at.twin)[slot], std::move(differences));
  }
  return stored;
}

void storeObject(const Pairing& at, Record& stored);

// The template's path is there even if nothing else differs, so a plain copy is still stored. As
// in restoring, the pairing has no parent, and the copy's references resolve the same way in both
// directions.
Record storeCopy(Node& copy) {
  Record stored{{"from", templatePath(*copy.origin.node())}};
  storeObject({&copy, copy.origin.node()}, stored);
  return stored;
}

/// The index of the twin's child that this live child stands for, or -1 for one that was added.
int twinIndex(const Pairing& at, const Node& child) {
  // A child is an addition if its template belongs elsewhere, or if another child already stands
  // for that twin. Of an original and a copy beside it, the original gets the index and the copy
  // gets -1.
  const Node* twin = child.origin.node();
  if (twin->parent != at.twin || childFor(*at.live, *twin) != &child) return -1;
  return static_cast<int>(std::ranges::find(at.twin->children, twin) - at.twin->children.begin());
}

// With twin children a, b and c and live children c, a and a copy, order becomes 2, 0, 3. One of
// these is an addition, and 3 - 1 < 3 shows that a child is gone, which is b. As the order is not
// sorted, it is stored as "c", "a", 0.
void storeChildren(const Pairing& at, Record& stored) {
  const std::vector<Node*>& twins = at.twin->children;
  std::vector<std::string> keys;  // most objects never need them
  const auto key = [&](std::size_t index) -> const std::string& {
    if (keys.empty()) keys = childKeys(*at.twin);
    return keys[index];
  };

  Record changed;
  Value::List added;
  std::vector<int> order;  // the twin's children by index, then the added ones
  order.reserve(at.live->children.size());
  for (Node* child : at.live->children) {
    if (child->doomed) continue;
    if (!child->origin) {
      reportFault("cannot save " + Object(child).path() + ": it is no copy of a remembered template");
    } else if (const int index = twinIndex(at, *child); index >= 0) {
      order.push_back(index);
      Record differences;
      storeObject({child, twins[index], &at}, differences);
      if (!differences.empty()) changed.emplace_back(key(index), std::move(differences));
    } else {
      order.push_back(static_cast<int>(twins.size() + added.size()));
      added.emplace_back(storeCopy(*child));
    }
  }

  Value::List gone;
  if (order.size() - added.size() < twins.size()) {
    for (std::size_t i = 0; i < twins.size(); ++i) {
      if (childFor(*at.live, *twins[i]) == nullptr) gone.emplace_back(key(i));
    }
  }
  Value::List reordered;
  // A sorted order is what restoring gives by itself: the twin's children first, then the
  // additions.
  if (!std::ranges::is_sorted(order)) {
    const int count = static_cast<int>(twins.size());
    for (const int index : order) reordered.push_back(index < count ? Value(key(index)) : Value(index - count));
  }
  addUnlessEmpty(stored, "changed", std::move(changed));
  addUnlessEmpty(stored, "gone", std::move(gone));
  addUnlessEmpty(stored, "added", std::move(added));
  addUnlessEmpty(stored, "order", std::move(reordered));
}

void storeObject(const Pairing& at, Record& stored) {
  const Node& live = *at.live;
  if (live.name != at.twin->name) stored.emplace_back("name", live.name);
  if (live.tag != at.twin->tag) stored.emplace_back("tag", live.tag);
  if (live.active != at.twin->active) stored.emplace_back("active", live.active);
  addUnlessEmpty(stored, "components", storeComponents(at));
  if (!live.children.empty() || !at.twin->children.empty()) storeChildren(at, stored);
}

}  // namespace

Value store(Object holder) {
  Record stored;
  storeObject(pairHolder(holder), stored);
  return stored;
}

// Nothing is compared with a twin here. Without an instance the record holds the saved class-wide
// fields alone.
Value storeFields(const ComponentType& type, Component* instance) {
  Record stored;
  for (const Field& field : type.fields) {
    if (field.saved && (field.classWide || instance != nullptr)) stored.emplace_back(field.name, field.read(instance));
  }
  return stored;
}

}  // namespace engine::archive
