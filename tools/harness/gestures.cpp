/*
 * Turns hand slots, handlers and controls into points on the screen, and points into pointer input
 * followed by single frames. A click is a hold and then a release, so it takes two frames, one
 * with the pointer down and one after it has been lifted. Nothing here settles: a caller that
 * needs the result of a gesture has to wait for it.
 */
#include "tools/harness/gestures.h"

#include "engine/pointer.h"
#include "engine/world.h"
#include "tools/harness/program.h"
#include "スクリプト/盤面.h"

namespace harness {

namespace {

namespace pointer = engine::pointer;
using game::盤面;

Vec2 middleOf(Object place) {
  if (!place) fail("there is no board in the scene \"{}\"", engine::sceneName());
  return place.worldPosition();
}

// Scrolls first, because the reachable point is looked for where the control lies at that moment.
Vec2 pointOn(Ref<engine::Control> control) {
  scrollTo(control.object());
  const auto point = reachablePoint(control.object());
  if (!point) fail("the pointer cannot reach {}", control.object().path());
  return *point;
}

}  // namespace

void hold(Vec2 point) {
  pointer::moveTo(point);
  pointer::press();
  step();
}

void release() {
  pointer::release();
  pointer::leave();
  step();
}

void click(Vec2 point) {
  hold(point);
  release();
}

void click(Ref<engine::Control> control) { click(pointOn(control)); }

Vec2 buttonPoint(std::string_view handler, int nth) {
  const auto controls = reachableControls(handler);
  if (controls.empty()) fail("no enabled button within reach is bound to {}", handler);
  if (nth < 1 || nth > std::ssize(controls)) {
    fail("there is no button number {} among the {} within reach that are bound to {}", nth, controls.size(), handler);
  }
  return pointOn(controls[nth - 1]);
}

void press(std::string_view handler, int nth) { click(buttonPoint(handler, nth)); }

void drag(int slot) {
  const Vec2 start = middleOf(盤面._控え場所[slot]);
  hold(start);
  // Both moves fall into the same frame, after the one that hold ran for the press; the pointer
  // ends 60 units from where it took hold.
  pointer::moveTo(start + Vec2{0, 40});
  pointer::moveTo(start + Vec2{0, 60});
  step();
}

void dropOn(Object target) {
  pointer::moveTo(middleOf(target));
  release();
}

void play(int slot, int row) {
  drag(slot);
  dropOn(盤面._味方配置場所[row]);
}

void swap(int slot) {
  drag(slot);
  dropOn(盤面._交代場所);
}

void endTurn() { click(middleOf(endTurnButton())); }

}  // namespace harness
