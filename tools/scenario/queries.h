#pragma once

#include <string_view>

#include "engine/object.h"
#include "tools/scenario/answer.h"
#include "tools/scenario/words.h"

namespace scenario {

/// Fails the case for a query, name or field that does not exist.
Answer ask(Context& context, std::string_view query);

/// The holder behind "items", "slot", "draw" or "used".
engine::Object holderNamed(std::string_view name);

}  // namespace scenario
