#pragma once

// Pointer gestures, through the same input path and hit tests as a player's. Each runs only the few frames that it
// takes itself. Afterwards the pointer is lifted like a finger, so that it hovers over nothing that comes next.

#include <string_view>

#include "tools/harness/screen.h"

namespace harness {

void hold(Vec2 point);
void release();
void click(Vec2 point);
/// Clicks one of `reachableControls`.
void click(Ref<engine::Control> control);
/// Where to click the nth reachable button of that handler, counting from 1.
Vec2 buttonPoint(std::string_view handler, int nth = 1);
void press(std::string_view handler, int nth = 1);

/// Picks up the card in that hand slot and moves it a little.
void drag(int slot);
/// Carries whatever is held to the middle of that object and lets go.
void dropOn(Object target);

void play(int slot, int row);
void swap(int slot);
void endTurn();

}  // namespace harness
