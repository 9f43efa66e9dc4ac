#pragma once

#include "engine/object.h"

/// The mouse and the first finger. Input is queued, and delivered in order at the start of the next step.
namespace engine::pointer {

void moveTo(Vec2 position);
void press(bool primary = true);
void release(bool primary = true);
void wheel(float notches);
/// The finger was lifted or the mouse left the window: nothing is hovered any more.
void leave();
/// Escape: clicks the topmost button that leads back from its screen, if a click at its middle would reach it. When
/// none can be reached, or a gesture is under way, nothing happens.
void back();

/// Delivers what is queued now. A step begins with this.
void deliver();

Vec2 position();
bool pressed();

/// The topmost object at that point with an enabled image that catches the pointer.
Object hitTest(Vec2 position);

}  // namespace engine::pointer
