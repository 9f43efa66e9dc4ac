#pragma once

#include <cstdint>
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

/// Whether a key that goes down at `pressedAt` closes the box, which came to the front at `frontAt` (both in SDL's
/// milliseconds). A key that is still held when the box comes to the front, such as the Enter that started the game, is
/// reported as pressed just then: the box would close before anyone saw it, so only a later press counts.
bool keyClosesNotice(std::int32_t key, std::uint32_t pressedAt, std::uint32_t frontAt);

}  // namespace platform
