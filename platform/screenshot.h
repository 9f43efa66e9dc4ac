#pragma once

#include <string>

namespace platform {

/// Draws the current scene into a PNG file, with no need for a display. Throws when the file cannot be written.
void screenshot(const std::string& path, int width = 1920, int height = 1080);

}  // namespace platform
