#pragma once

#include <string>
#include <vector>

#include "engine/object.h"

namespace scenes {

/// Makes the template of every board effect under the holder, which should be inactive. A copy plays as soon as it
/// is active, centred on its parent and for at most a second; it takes no pointer hits and does not remove itself.
std::vector<engine::Object> buildEffects(engine::Object holder);
/// Just one of them.
engine::Object buildEffect(engine::Object holder, const std::string& name);

}  // namespace scenes
