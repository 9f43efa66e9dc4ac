/*
 * Turns pointer input into hook calls on objects. The input functions merely queue their work, and
 * `deliver` runs it in the order of arrival. A hit test finds the topmost image under the pointer,
 * and the nearest object from there upwards that has a fitting hook receives the event. A gesture
 * lasts from a press to the release of the same button. It and the hover list hold checked
 * handles, so an object that goes meanwhile simply receives nothing.
 */
#include "engine/pointer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/graphics.h"
#include "engine/phases.h"
#include "engine/stage.h"
#include "engine/widgets.h"
#include "engine/world.h"

namespace engine::pointer {
namespace {

constexpr float dragThreshold = 12;
/// Things move under a still pointer too. Ten looks a second keep up with that, and cost next to nothing.
constexpr int framesPerHoverCheck = 6;

constexpr unsigned pressHooks = hookBits({Hook::press, Hook::release, Hook::click});
constexpr unsigned dragHooks = hookBits({Hook::dragBegin, Hook::drag, Hook::dragEnd});
constexpr unsigned hoverHooks = hookBits({Hook::enter, Hook::leave});

struct Gesture {
  bool primary = true;
  Vec2 start;
  Object pressed;
  Object dragged;  // what a drag would take, even before there is one
  bool dragging = false;
};

std::vector<std::function<void()>> queue;
Vec2 place;
bool present = false;
std::optional<Gesture> gesture;
std::vector<Object> hovered;  // innermost first

// The test for activity comes first because an empty handle fails it, which keeps `node()` from
// being followed when null.
bool handles(Object object, unsigned hooks) {
  return object.activeInTree() && std::ranges::any_of(object.node()->components, [&](const auto& component) {
           return component->enabled() && (Lifecycle::typeOf(*component).hooks & hooks) != 0;
         });
}

// Begins with the object itself, and gives an empty handle when nothing up to the root fits.
Object nearestHandler(Object object, unsigned hooks) {
  while (object && !handles(object, hooks)) object = object.parent();
  return object;
}

void send(Object object, void (Component::*hook)(const PointerEvent&), const PointerEvent& event) {
  // Who gets it is settled first: a handler that enables its neighbour does not hand it the same event.
  std::vector<Component*> receivers;
  for (int slot = 0; slot < object.componentCount(); ++slot) {
    if (object.component(slot)->enabled()) receivers.push_back(object.component(slot));
  }
  for (Component* component : receivers) {
    // Asked again before each call, as an earlier receiver may have disabled this component or
    // hidden the object.
    if (!object.activeInTree() || !component->enabled()) continue;
    guarded(component->type().name, object, [&] { (component->*hook)(event); });
  }
}

// The list holds the hit object's whole chain of ancestors, so moving from a child onto its parent
// does not make the parent leave and enter again.
void updateHover() {
  static std::vector<Object> under;
  under.clear();
  for (Object at = present ? hitTest(place) : Object(); at; at = at.parent()) {
    if (handles(at, hoverHooks)) under.push_back(at);
  }
  // From here `hovered` is the new chain and `under` the old one: what is in the old alone leaves
  // first, then what is in the new alone enters.
  std::swap(hovered, under);
  const auto sendToOthers = [](const auto& objects, const auto& except, auto hook) {
    for (const Object object : objects) {
      if (std::ranges::find(except, object) == except.end()) send(object, hook, {.position = place});
    }
  };
  sendToOthers(under, hovered, &Component::onLeave);
  sendToOthers(hovered, under, &Component::onEnter);
}

void handleMove(Vec2 to) {
  Vec2 delta = to - std::exchange(place, to);
  present = true;
  updateHover();
  if (!gesture) return;

  const bool begins = !gesture->dragging;
  if (begins) {
    // Measured from the press, so the first drag event makes up for the moves held back: 11 units
    // send nothing, and 4 more in the same direction send one delta of 15.
    delta = to - gesture->start;
    if (std::hypot(delta.x, delta.y) < dragThreshold || !handles(gesture->dragged, dragHooks)) return;
    gesture->dragging = true;
  }
  // The event carries its own handle to the dragged object, so the second send does not depend on
  // the gesture outlasting the first.
  const PointerEvent event{to, delta, gesture->primary, gesture->dragged};
  if (begins) send(event.dragged, &Component::onDragBegin, event);
  send(event.dragged, &Component::onDrag, event);
}

void handleRelease(bool primary) {
  if (!gesture || gesture->primary != primary) return;
  // Copied and cleared before any hook runs, so `pressed` is already false inside them.
  const Gesture ended = *gesture;
  gesture.reset();
  const Object under = hitTest(place);
  // A click needs the same handler under the press and the release, and no drag between them. Two
  // empty handles match as well, but sending to one does nothing.
  const bool clicked = !ended.dragging && nearestHandler(under, pressHooks) == ended.pressed;
  const PointerEvent event{place, {}, primary, ended.dragging ? ended.dragged : Object()};

  send(ended.pressed, &Component::onRelease, event);
  if (clicked) send(ended.pressed, &Component::onClick, event);
  // The drop target hears of the drop before the dragged object hears that its drag has ended.
  if (event.dragged) send(nearestHandler(under, hookBits({Hook::drop})), &Component::onDrop, event);
  send(event.dragged, &Component::onDragEnd, event);
}

void handlePress(bool primary) {
  handleRelease(primary);  // in case its last release never arrived
  if (gesture) return;     // the other button is down
  const Object under = hitTest(place);
  // The two may differ: a press can go to a child while its parent takes the drag.
  gesture = {primary, place, nearestHandler(under, pressHooks), nearestHandler(under, dragHooks)};
  send(gesture->pressed, &Component::onPress, {.position = place, .primary = primary});
}

bool catches(const Placed& placed, Vec2 point) {
  if (!placed.takesInput || !placed.clip.contains(point)) return false;
  const Image* image = enabledComponent<Image>(*placed.node);
  if (image == nullptr || !image->catchesPointer || placed.transform.determinant() == 0) return false;
  // The point is brought into the node's own space, so a turned or scaled image is hit by its true
  // shape.
  return boundsOf({}, placed.node->size).contains(placed.transform.undo(point));
}

}  // namespace

void moveTo(Vec2 position) {
  queue.emplace_back([position] { handleMove(position); });
}

void press(bool primary) {
  queue.emplace_back([primary] { handlePress(primary); });
}

void release(bool primary) {
  queue.emplace_back([primary] { handleRelease(primary); });
}

void wheel(float notches) {
  queue.emplace_back([notches] {
    send(nearestHandler(hitTest(place), hookBits({Hook::wheel})), &Component::onWheel, {place, {0, notches}});
  });
}

void leave() {
  queue.emplace_back([] {
    present = false;
    updateHover();
  });
}

// Clicks the topmost usable button that leads back, without press or release hooks. It must be
// what a press at its middle would reach, so a covered button is passed over. Ignored while a
// button of the pointer is down.
void back() {
  queue.emplace_back([] {
    if (gesture) return;
    // Apart from the list in `hitTest`, which the loop below refills while it walks this one.
    static std::vector<Placed> stage;
    collectStage(stage);
    for (auto placed = stage.rbegin(); placed != stage.rend(); ++placed) {
      const Button* button = enabledComponent<Button>(*placed->node);
      if (button == nullptr || !button->leadsBack || !button->interactable || placed->opacity <= 0) continue;
      const Object object(placed->node);
      const Vec2 middle = placed->transform.origin;
      if (nearestHandler(hitTest(middle), pressHooks) != object) continue;
      send(object, &Component::onClick, {.position = middle});
      return;
    }
  });
}

Vec2 position() { return place; }
bool pressed() { return gesture.has_value(); }

Object hitTest(Vec2 position) {
  static std::vector<Placed> stage;
  collectStage(stage);
  // Searched from the end, as what is placed later lies on top.
  const auto top =
      std::find_if(stage.rbegin(), stage.rend(), [&](const Placed& placed) { return catches(placed, position); });
  return Object(top != stage.rend() ? top->node : nullptr);
}

void deliver() {
  if (present && queue.empty() && frameCount() % framesPerHoverCheck == 0) updateHover();
  // The queue is emptied before it is run, so input that a hook adds waits for the next call and
  // does not disturb this loop.
  for (const auto& input : std::exchange(queue, {})) input();
}

bool inputPending() { return !queue.empty(); }

// No leave hooks are sent. What is still under the pointer at the next hover check is entered
// anew.
void forgetGesture() {
  gesture.reset();
  hovered.clear();
}

void reset() {
  forgetGesture();
  queue.clear();
  place = {};
  present = false;
}

}  // namespace engine::pointer
