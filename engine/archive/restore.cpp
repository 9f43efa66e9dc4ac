/*
 * Rebuilds live trees from stored records, measured against the twins that their holders were
 * remembered as. A first pass pairs live nodes with twins, removes, copies and reorders children,
 * and lists a visit for each paired node, parents before children. Two later passes walk that
 * list, one to set fields and one to set enabled and active states. A Restoration does this in
 * pieces, and restore runs them all in one go. A value that does not fit throws Damaged and leaves
 * the work so far in place.
 */
#include <fmt/format.h>

#include <algorithm>
#include <deque>

#include "engine/archive.h"
#include "engine/archive/twins.h"
#include "engine/table.h"

namespace engine::archive {
namespace {

/// Far above the longest run, and well below what would exhaust the memory.
constexpr int maxCopiedObjects = 250'000;

[[noreturn]] void refuse(std::string_view where, std::string_view problem) {
  throw Damaged(fmt::format("{}: {}", where, problem));
}

/// A part of a stored record: null when it is absent, and otherwise of the right type.
const Value& part(const Value& record, std::string_view key, bool (Value::*hasType)() const, std::string_view where) {
  const Value& value = record[key];
  if (!value.isNull() && !(value.*hasType)()) refuse(where, fmt::format("\"{}\" has the wrong type", key));
  return value;
}

void writeField(const Field& field, Component* instance, const Value& value, std::string_view where) {
  if (!field.write(instance, value)) refuse(where, fmt::format("the value of {} does not fit", field.name));
}

// Keys are made in the twin's order, so the position found is also the index of the twin's child
// or the slot of its component.
std::size_t indexOf(const std::vector<std::string>& keys, std::string_view key, std::string_view where) {
  const auto found = std::ranges::find(keys, key);
  if (found == keys.end()) refuse(where, fmt::format("there is no \"{}\"", key));
  return found - keys.begin();
}

/// How many objects a piece fills in, or switches on: a millisecond or two's work.
constexpr std::size_t visitsAPiece = 2000;

}  // namespace

/// Works in three passes, so that no hook and no reference meets a half-made tree: objects holder by holder, fields,
/// switches.
class Restorer {
 public:
  explicit Restorer(std::vector<Stored> holders) : holders_(std::move(holders)) {}

  // Returns true after a piece of the first two passes, even the last one, so the end shows in the
  // switching pass alone. One holder with 5000 visits takes one call to rebuild, three to fill
  // (2000, 2000, 1000) and three to switch, the last of which returns false. With no holders the
  // first call returns false.
  bool next() {
    if (rebuilt_ < holders_.size()) {
      const auto& [holder, value] = holders_[rebuilt_++];
      rebuild(pairHolder(holder), *value);
      return true;
    }
    if (filled_ < visits_.size()) {
      for (const std::size_t end = std::min(filled_ + visitsAPiece, visits_.size()); filled_ < end; ++filled_) {
        fill(visits_[filled_]);
      }
      return true;
    }
    for (const std::size_t end = std::min(switched_ + visitsAPiece, visits_.size()); switched_ < end; ++switched_) {
      switchOn(visits_[switched_]);
    }
    return switched_ < visits_.size();
  }

 private:
  struct Visit {
    Pairing at;
    Object object;  // a hook may remove it
    const Value* stored;
  };

  void rebuild(const Pairing& pairing, const Value& stored) {
    const Node& twin = *pairing.twin;
    if (!stored.isRecord() && !stored.isNull()) refuse(twin.name, "this is not a stored object");
    // Listed before the children are rebuilt, because their pairings point at visit.at. Growing a
    // deque at its end leaves references to its elements valid.
    const Visit& visit = visits_.emplace_back(pairing, Object(pairing.live), &stored);
    const auto text = [&](std::string_view key, const std::string& remembered) {
      return part(stored, key, &Value::isString, twin.name).isNull() ? remembered : stored[key].asString();
    };
    visit.object.setName(text("name", twin.name));
    visit.object.setTag(text("tag", twin.tag));
    if (!twin.children.empty() || !pairing.live->children.empty() || stored.has("added")) {
      rebuildChildren(visit.at, stored);
    }
  }

  // Each of the twin's children gets a null value in differences if unchanged, its record if
  // changed, and a null pointer if gone. With twin children a, b and c, b under "changed" and c
  // under "gone", a and b are kept, or copied anew if they are missing, b's record is applied, and
  // c is removed.
  void rebuildChildren(const Pairing& at, const Value& stored) {
    static const Value unchanged;
    const std::string& where = at.twin->name;
    const std::vector<Node*>& twins = at.twin->children;
    const std::vector<std::string> keys = stored.isNull() ? std::vector<std::string>() : childKeys(*at.twin);

    std::vector<const Value*> differences(twins.size(), &unchanged);
    for (const auto& [key, value] : part(stored, "changed", &Value::isRecord, where).asRecord()) {
      differences[indexOf(keys, key, where)] = &value;
    }
    for (const Value& key : part(stored, "gone", &Value::isList, where).asList()) {
      // What a later version of the game no longer has is gone anyway.
      const auto found = std::ranges::find(keys, key.asString());
      if (found != keys.end()) differences[found - keys.begin()] = nullptr;
    }

    std::vector<Node*> children(twins.size());  // by the twin's index, then the added ones
    for (std::size_t i = 0; i < twins.size(); ++i) {
      if (differences[i] != nullptr) children[i] = childFor(*at.live, *twins[i]);
    }
    // Whatever stands for no wanted child of the twin goes: children marked gone and copies added
    // in play. Stored copies are made anew further down.
    for (const Object child : Object(at.live).children()) {
      if (std::ranges::find(children, child.node()) == children.end()) removeAtOnce(child);
    }
    for (std::size_t i = 0; i < twins.size(); ++i) {
      if (differences[i] == nullptr) continue;
      if (children[i] == nullptr) children[i] = copyAsleep(*twins[i], *at.live);
      rebuild({children[i], twins[i], &at}, *differences[i]);
    }
    for (const Value& copy : part(stored, "added", &Value::isList, where).asList()) {
      Node* twin = findTemplate(copy["from"].asString());
      if (twin == nullptr) refuse(where, fmt::format("there is no template \"{}\"", copy["from"].asString()));
      children.push_back(copyAsleep(*twin, *at.live));
      // Without a parent the copy is the root of its own chain of pairings, so references within
      // the template lead into this copy.
      rebuild({children.back(), twin}, copy);
    }
    putInOrder(at, std::move(children), keys, part(stored, "order", &Value::isList, where).asList());
  }

  /// Whatever the order does not name comes last.
  static void putInOrder(const Pairing& at, std::vector<Node*> children, const std::vector<std::string>& keys,
                         const Value::List& order) {
    std::vector<Node*> ordered;
    for (const Value& entry : order) {
      // With three twin children and two added copies, a name gives an index from 0 to 2, and the
      // number 1 gives 3 + 1 = 4, the second copy.
      const std::size_t index =
          entry.isString() ? indexOf(keys, entry.asString(), at.twin->name) : keys.size() + std::max(0, entry.asInt());
      // A null entry is a child that is gone or that the order has named already, so none is
      // placed twice.
      if (index >= children.size() || children[index] == nullptr) refuse(at.twin->name, "its order makes no sense");
      ordered.push_back(std::exchange(children[index], nullptr));
    }
    std::ranges::copy_if(children, std::back_inserter(ordered), [](const Node* child) { return child != nullptr; });
    for (std::size_t i = 0; i < ordered.size(); ++i) {
      if (at.live->children[i] != ordered[i]) Object(ordered[i]).setSiblingIndex(static_cast<int>(i));
    }
  }

  /// An inactive copy, which no hook sees before the last pass.
  Node* copyAsleep(Node& twin, Node& parent) {
    // The copy is spawned from a twin that is switched off for the moment. The twin gets its own
    // state back, as the last pass falls back on it.
    const bool active = std::exchange(twin.active, false);
    Node* copy = Object(&twin).spawn(Object(&parent)).node();
    twin.active = active;
    adopt(*copy, twin);
    // The count runs on over all holders of this restoration, and is checked once the whole copy
    // stands.
    if (copied_ > maxCopiedObjects) refuse(parent.name, "there are too many objects");
    return copy;
  }

  // The copy points at the twin, but the twin goes on pointing at its original, which is how the
  // two are told apart. Children are matched by index, so the copy must still have the twin's
  // shape.
  void adopt(Node& copy, Node& twin) {
    ++copied_;
    copy.origin = Object(&twin);
    for (std::size_t i = 0; i < twin.children.size(); ++i) adopt(*copy.children[i], *twin.children[i]);
  }

  /// What is stored of each of the twin's components, by slot.
  static std::vector<const Value*> storedComponents(const Visit& visit) {
    static const Value unchanged;
    const Node& twin = *visit.at.twin;
    std::vector<const Value*> stored(twin.components.size(), &unchanged);
    for (const auto& [key, value] : part(*visit.stored, "components", &Value::isRecord, twin.name).asRecord()) {
      if (!value.isRecord()) refuse(twin.name, fmt::format("\"{}\" is not a stored component", key));
      stored[indexOf(componentKeys(twin), key, twin.name)] = &value;
    }
    return stored;
  }

  // A saved field starts from the twin's value, so an object that changed in play returns to what
  // was remembered where the record is silent. References are then led over to the live tree, and
  // a stored value is written last, since it must win over both.
  static void fill(const Visit& visit) {
    if (!visit.object) return;
    const Pairing& at = visit.at;
    const HandleVisitor bringToLife = [&](Object& handle) { handle = counterpart(handle, at); };
    const std::vector<const Value*> stored = storedComponents(visit);
    for (std::size_t slot = 0; slot < stored.size(); ++slot) {
      Component* live = at.live->components[slot].get();
      for (const Field& field : live->type().fields) {
        if (field.classWide) continue;
        if (field.saved) field.type->assign(field.in(live), field.in(at.twin->components[slot].get()));
        if (field.type->forEachHandle != nullptr) field.type->forEachHandle(field.in(live), bringToLife);
        if (field.saved && stored[slot]->has(field.name)) {
          writeField(field, live, (*stored[slot])[field.name], at.twin->name);
        }
      }
    }
  }

  static void switchOn(const Visit& visit) {
    const Node& twin = *visit.at.twin;
    const std::vector<const Value*> stored = storedComponents(visit);
    // setEnabled can run a hook that removes the object, so the handle is tested again before each
    // slot.
    for (std::size_t slot = 0; slot < stored.size() && visit.object; ++slot) {
      const Value& enabled = part(*stored[slot], "enabled", &Value::isBool, twin.name);
      visit.at.live->components[slot]->setEnabled(enabled.asBool(twin.components[slot]->enabled()));
    }
    visit.object.setActive(part(*visit.stored, "active", &Value::isBool, twin.name).asBool(twin.active));
  }

  std::vector<Stored> holders_;
  std::deque<Visit> visits_;  // pairings point at each other, so they must not move
  std::size_t rebuilt_ = 0;   // holders
  std::size_t filled_ = 0;    // visits
  std::size_t switched_ = 0;  // visits
  int copied_ = 0;
};

Restoration::Restoration(std::vector<Stored> holders) : restorer_(std::make_unique<Restorer>(std::move(holders))) {}
// Defined here because the header only declares Restorer, and unique_ptr needs the complete type
// to delete it.
Restoration::~Restoration() = default;
bool Restoration::next() { return restorer_->next(); }

void restore(const std::vector<Stored>& holders) {
  Restoration restoration(holders);
  while (restoration.next()) {
  }
}

// A field that this version does not know is passed over, and one that is not stored keeps its value.
void restoreFields(const Value& value, const ComponentType& type, Component* instance) {
  // Fields are written one by one, so a value that does not fit leaves the earlier ones changed.
  if (!value.isRecord()) refuse(type.name, "this is not a stored component");
  for (const Field& field : type.fields) {
    if (field.saved && (field.classWide || instance != nullptr) && value.has(field.name)) {
      writeField(field, instance, value[field.name], type.name);
    }
  }
}

}  // namespace engine::archive
