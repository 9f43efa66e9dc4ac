#pragma once

#include <string>
#include <string_view>

#include "engine/value.h"

namespace engine {

/// Where the baked assets lie: they are looked for beside the running program.
const std::string& assetFolder();

/// The entries of a content table, read once and kept. Throws when the table is missing or damaged.
const Value::List& content(std::string_view table);
/// The entry of that name, or null.
const Value& content(std::string_view table, std::string_view name);

/// Every sprite that the bake made, by name, with its scale and slice. Throws when the index is missing or damaged.
const Value& pictureIndex();
/// A name that an image may show: one of those sprites, a plain rectangle ("") or nothing ("blank").
bool isPicture(std::string_view sprite);

}  // namespace engine
