#pragma once

// Motion that is only for the eye. It is worked out from the clock rather than tweened, so it goes on while the game
// is paused or over, and nothing ever waits for it. Give it to objects whose pose no script changes.

#include "scenes/kit.h"

namespace scenes {

/// Fades in from a place and a scale relative to its own.
struct Entrance {
  float delay = 0;
  float seconds = 0.4F;
  Vec2 from;
  float scale = 1;
};

/// Sways about its pose for ever.
struct Sway {
  float seconds = 3;  // there and back
  Vec2 reach;
  float scale = 0;
};

/// Starts when the object first shows on the screen. Returns the object.
Object flourish(Parent object, Entrance entrance, Sway sway = {});

}  // namespace scenes
