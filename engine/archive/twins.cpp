/*
 * Keeps the detached twins that live objects are compared with, and finds the way between the two
 * trees. remember makes a twin and links it with its holder in both directions; pairHolder,
 * childFor and counterpart then follow those links for storing and restoring. Names, numbered
 * where there are namesakes, serve as keys, and templatePath and findTemplate turn a twin into a
 * path of such keys and back.
 */
#include "engine/archive/twins.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/archive.h"
#include "engine/table.h"
#include "engine/world.h"

namespace engine::archive {
namespace {

/// The twins of the remembered holders. They go with their scene.
std::vector<Object>& roots() {
  static std::vector<Object> twins;
  return twins;
}

std::string keyOf(std::string_view name, int occurrence) {
  return occurrence == 1 ? std::string(name) : std::string(name) + "#" + std::to_string(occurrence);
}

template <class List, class NameOf>
std::vector<std::string> keysOf(const List& list, NameOf nameOf) {
  // The views point at the names of the list's own elements, which outlast the call. Children
  // named coin, gem and coin give "coin", "gem" and "coin#2".
  std::unordered_map<std::string_view, int> seen;
  std::vector<std::string> keys;
  keys.reserve(list.size());
  for (const auto& element : list) keys.push_back(keyOf(nameOf(element), ++seen[nameOf(element)]));
  return keys;
}

/// The twin's siblings, itself included; or all the roots.
std::vector<Node*> twinsBelow(const Node* parent) {
  if (parent != nullptr) return parent->children;
  std::vector<Node*> nodes;
  for (const Object root : roots()) {
    if (root) nodes.push_back(root.node());
  }
  return nodes;
}

Node* findByKey(const std::vector<Node*>& siblings, std::string_view key) {
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    const std::string& name = siblings[i]->name;
    if (!key.starts_with(name)) continue;
    const auto isNamesake = [&](const Node* other) { return other->name == name; };
    // For the key "coin#2" the first coin has no earlier namesake and gives "coin", which does not
    // match; the second has one and gives "coin#2".
    const auto earlier = std::ranges::count_if(std::span(siblings).first(i), isNamesake);
    if (key == keyOf(name, static_cast<int>(earlier) + 1)) return siblings[i];
  }
  return nullptr;
}

// Walks both trees by index, so it has to run while the twin still has its holder's shape.
void link(Node& live, Node& twin) {
  live.origin = Object(&twin);
  twin.origin = Object(&live);
  for (std::size_t i = 0; i < twin.children.size(); ++i) link(*live.children[i], *twin.children[i]);
}

// A copy shares its original's twin, but that twin points back at the original, so the round trip
// fails for the copy.
bool isOriginal(Object object) { return object.node()->origin && object.node()->origin.node()->origin == object; }

bool isTwin(const Node* node) {
  while (node->parent != nullptr) node = node->parent;
  return node != sceneRoot().node();
}

/// Follows the twin's ancestry up to the first node that `at` knows, and the live tree down again.
Node* liveFor(const Node& twin, const Pairing& at) {
  // Pairings are asked before childFor, which answers with the first child for a twin, while the
  // object in hand may be a second copy.
  for (const Pairing* pairing = &at; pairing != nullptr; pairing = pairing->parent) {
    if (pairing->twin == &twin) return pairing->live;
  }
  const Node* parent = twin.parent != nullptr ? liveFor(*twin.parent, at) : nullptr;
  return parent != nullptr ? childFor(*parent, twin) : nullptr;
}

}  // namespace

void remember(Object holder) {
  if (!holder || isOriginal(holder)) return;
  const Object twin = detachedTwin(holder);
  link(*holder.node(), *twin.node());
  // A root whose holder is gone would still take part in looking up paths, so it is dropped before
  // the new one joins.
  std::erase_if(roots(), [](Object root) { return !root || !isOriginal(root); });
  roots().push_back(twin);
}

Original originalOf(Object object) {
  const Object twin = object ? object.node()->origin : Object();
  Original original{.name = twin.name(), .parent = twin.parent() ? twin.parent().node()->origin : Object()};
  for (int i = 0; i < twin.childCount(); ++i) original.children.push_back(twin.child(i).name());
  return original;
}

Pairing pairHolder(Object holder) {
  if (!holder || !holder.node()->origin)
    throw std::logic_error("the holder \"" + holder.name() + "\" was never remembered");
  return {holder.node(), holder.node()->origin.node()};
}

Node* childFor(const Node& live, const Node& twin) {
  Node* original = twin.origin.node();
  // An original that was moved elsewhere or is about to go no longer counts, which lets a copy
  // take its place.
  if (original != nullptr && original->parent == &live && !original->doomed) return original;
  for (Node* child : live.children) {
    if (!child->doomed && child->origin.node() == &twin) return child;
  }
  return nullptr;
}

Object counterpart(Object target, const Pairing& at) {
  if (!target || !isTwin(target.node())) return target;
  Node* live = liveFor(*target.node(), at);
  // Where the pairing's tree has no such object, the reference falls back on the one that the twin
  // was made from.
  return live != nullptr ? Object(live) : target.node()->origin;
}

std::vector<std::string> childKeys(const Node& twin) {
  return keysOf(twin.children, [](const Node* child) -> std::string_view { return child->name; });
}

std::vector<std::string> componentKeys(const Node& twin) {
  return keysOf(twin.components, [](const auto& component) -> std::string_view { return component->type().name; });
}

std::string templatePath(const Node& twin) {
  int occurrence = 1;
  for (const Node* sibling : twinsBelow(twin.parent)) {
    if (sibling == &twin) break;
    if (sibling->name == twin.name) ++occurrence;
  }
  const std::string key = keyOf(twin.name, occurrence);
  return twin.parent != nullptr ? templatePath(*twin.parent) + "/" + key : key;
}

Node* findTemplate(std::string_view path) {
  for (Node* twin = nullptr;;) {
    const std::size_t slash = path.find('/');
    twin = findByKey(twinsBelow(twin), path.substr(0, slash));
    // A failed step has to end the loop, because a null twin would send the next step back to the
    // roots. "deck/card#2" takes two passes: deck among the roots, then card#2 among its children.
    if (twin == nullptr || slash == std::string_view::npos) return twin;
    path.remove_prefix(slash + 1);
  }
}

}  // namespace engine::archive
