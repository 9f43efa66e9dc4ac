#pragma once

#include <string>

#include "engine/drawing.h"

namespace platform {

/// Says something in a small window of its own, a message box, and waits until the player has read it. False when
/// there is no display to show it on.
/// The box is drawn by the game's own renderer, so that it has the game's fonts, and closes by its button, Enter or
/// Escape.
bool showNotice(const std::string& title, const std::string& text);

/// What the box shows, in the game's units: the text on a plate over a button, which is darker while `pressed`.
engine::DrawList noticePicture(const std::string& text, bool pressed);

}  // namespace platform
