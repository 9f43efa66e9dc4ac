#pragma once

// The policies. A move is one gesture, or a short wait; whoever calls it watches the frames that go by.

#include <string>

#include "engine/random.h"

namespace autoplay {

/// Any gesture, whatever the game is doing. Gives what it did, for the log.
std::string moveAtRandom(engine::Random& dice);
/// The same, but only gestures that decide nothing when the game is at rest: holds, half drags, the other buttons.
std::string fidget(engine::Random& dice);
/// What a sensible person would do on the board or on the open panel. The game must be waiting for the player.
std::string moveSensibly();

}  // namespace autoplay
