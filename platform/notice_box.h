#pragma once

#include <string>

namespace platform {

/// Says something in a small window of its own, a message box, and waits until the player has read it. False when
/// there is no display to show it on.
bool showNotice(const std::string& title, const std::string& text);

}  // namespace platform
