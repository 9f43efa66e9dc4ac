#pragma once

namespace scenes {

/// Registers the three scenes and asks for the first.
void start();

}  // namespace scenes
