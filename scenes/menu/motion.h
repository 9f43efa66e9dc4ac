#pragma once

// Looks that move by themselves. They never hold the game up and nothing reads them.

#include <functional>

#include "scenes/kit.h"

namespace scenes {

/// Calls `pose` in every frame in which the object is active, with the seconds since it became so.
void animate(Parent object, std::function<void(Object, float seconds)> pose);

/// Floats up and down around where it stands.
void bob(Parent object, float height, float period, float phase = 0);
/// Grows and shrinks a little.
void breathe(Parent object, float amount, float period);
/// Springs to its full size whenever it is shown.
void popIn(Parent object);
/// Keeps it unseen unless the condition holds.
void showWhile(Parent object, std::function<bool()> condition);

/// From 0 before `from` to 1 after `to`.
float progress(float seconds, float from, float to);

}  // namespace scenes
