#pragma once

// Fields by name, through the components' tables.

#include <string_view>

#include "engine/object.h"
#include "tools/scenario/answer.h"

namespace scenario {

/// The field of the first of the object's components that has one of that name.
Answer fieldOf(engine::Object object, std::string_view name);
/// A class-wide field, or a field of the one live instance.
Answer fieldOf(const engine::ComponentType& type, std::string_view name);

/// A text that reads and is written as it shows.
Answer textOf(engine::Object object);

}  // namespace scenario
