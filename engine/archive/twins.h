#pragma once

// What storing and restoring share. `remember` makes a detached twin of a holder. A live node's `origin` is its twin,
// and copies inherit it; a twin's `origin` points back at the live object that it was made from.
//
// A stored object is a record of its differences from its twin, so an unchanged one is not stored at all:
//
//   "from"                   for a copy, its template as "holder/child/..."
//   "name", "tag", "active"
//   "components"             by class: "enabled" and the fields
//   "changed", "gone"        the twin's children by name, so that a save outlives new content
//   "added"                  a list of copies
//   "order"                  names and indices into "added", unless the copies simply come last
//
// Namesakes are told apart as "name", "name#2", "name#3".

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace engine::archive {

/// A live node and what it is compared with, linked upwards as far as the holder or the root of a copy.
struct Pairing {
  Node* live = nullptr;
  Node* twin = nullptr;
  const Pairing* parent = nullptr;
};

/// Throws when nobody remembered it.
Pairing pairHolder(Object holder);

/// The child that stands for that twin: the very object that it was made from, or else the first copy.
Node* childFor(const Node& live, const Node& twin);

/// Where a reference held by `at.twin` leads when it is held by `at.live`.
Object counterpart(Object target, const Pairing& at);

std::vector<std::string> childKeys(const Node& twin);
std::vector<std::string> componentKeys(const Node& twin);

std::string templatePath(const Node& twin);
/// Null when there is none.
Node* findTemplate(std::string_view path);

}  // namespace engine::archive
