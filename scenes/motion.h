#pragma once

// Motion that is only for the eye. It is worked out from the clock rather than tweened, so it goes on while the game
// is paused or over, and nothing ever waits for it. Give it to objects whose pose no script changes.

#include <functional>

#include "scenes/kit.h"

namespace scenes {

/// Calls `pose` in every frame in which the object is active, with the seconds since it could first be seen: active,
/// under ancestors whose opacity is above 0. Its own opacity is for `pose` to set. Unseen again, the seconds stand
/// still, and they start over when it comes back into view.
void animate(Parent object, std::function<void(Object, float seconds)> pose);

// The motions below count their seconds in the same way; those that leave the object's opacity alone wait for that to
// be above 0 too.

/// Floats up and down around where it stands, for its first fifteen seconds.
void bob(Parent object, float height, float period, float phase = 0);
/// Grows and shrinks a little, for as long.
void breathe(Parent object, float amount, float period);
/// Springs to its full size whenever it is shown.
void popIn(Parent object);
/// Keeps it unseen unless the condition holds.
void showWhile(Parent object, std::function<bool()> condition);

/// Fades in from a place and a scale relative to its own.
struct Entrance {
  float delay = 0;
  float seconds = 0.4F;
  Vec2 from;
  float scale = 1;
};

/// Sways about its pose, for its first fifteen seconds.
struct Sway {
  float seconds = 3;  // there and back
  Vec2 reach;
  float scale = 0;
};

/// Starts when the object can first be seen, as all of these do. Returns the object.
Object flourish(Parent object, Entrance entrance, Sway sway = {});

/// How many times its size at rest the entrance of a `flourish` starts it at, or 1.
float entranceScale(Object object);

/// From 0 before `from` to 1 after `to`.
float progress(float seconds, float from, float to);

/// How much of its motion a screen left alone still has, that long after it was shown: all of it for ten seconds, then
/// less and less until none at fifteen. A screen at rest need not be drawn again.
float liveliness(float seconds);

}  // namespace scenes
