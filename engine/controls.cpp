// The widgets that the player operates.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/stage.h"
#include "engine/table.h"
#include "engine/widgets.h"

namespace engine {
namespace {

constexpr float dimmedBrightness = 0.55F;
constexpr float heldBrightness = 0.78F;
constexpr int mostOptions = 16;

// The count is taken at the start, so a handler bound while firing waits for the next time. The
// second bound ends the loop early if a handler shortens the list.
void fireAll(const std::vector<Binding>& bindings, float argument = 0) {
  // By index, because a handler may bind another.
  for (std::size_t i = 0, count = bindings.size(); i < std::min(count, bindings.size()); ++i) bindings[i](argument);
}

}  // namespace

// Checks the handler's name at once, so a wrong one fails where it is bound and not at the first
// click. The call operator relies on this when it dereferences the handler without a test.
Binding::Binding(ComponentRef target, std::string handler) : target_(target), handler_(std::move(handler)) {
  if (!target_) throw std::invalid_argument("there is no component to bind " + handler_ + " to");
  const ComponentType& type = target_.get()->type();
  if (type.handler(handler_) == nullptr) throw std::invalid_argument(type.name + " has no handler " + handler_);
}

void Binding::operator()(float argument) const {
  Component* component = target_.get();
  if (component == nullptr) return;
  const Handler& handler = *component->type().handler(handler_);
  // A handler with a number of its own, as in a family such as pick#, gets that number instead of
  // the widget's argument. The call stays last: a handler may bind another and so move the list
  // that holds this binding.
  handler.call(*component, handler.number >= 0 ? static_cast<float>(handler.number) : argument);
}

// Accepts the bare handler name, or one qualified with the target's class or one of its bases. A
// binding whose target is gone matches nothing.
bool Binding::matches(std::string_view handler) const {
  if (!target_) return false;
  for (const ComponentType* type = &target_.get()->type(); type != nullptr; type = type->base) {
    if (handler == type->name + "::" + handler_) return true;
  }
  return handler == handler_;
}

COMPONENT_TABLE(Control) {
  MEMBERS(interactable);
  TRANSIENT(bindings);
}

float Control::brightness() const { return interactable ? 1 : dimmedBrightness; }
void Control::fire(float argument) const { fireAll(bindings, argument); }

COMPONENT_TABLE(Button) {
  MEMBERS(leadsBack);
  TRANSIENT(entered, left);
}

// A button that was hidden or copied while held never gets its release.
void Button::onShown() { held_ = false; }
void Button::onPress(const PointerEvent& event) { held_ = event.primary; }
void Button::onRelease(const PointerEvent&) { held_ = false; }

void Button::onClick(const PointerEvent& event) {
  if (interactable && event.primary) fire();
}

void Button::onEnter(const PointerEvent&) {
  if (interactable) fireAll(entered);
}

// Fires even when the button is not interactable, so an effect begun by entered can end after the
// button was disabled. It may therefore come without an entered before it.
void Button::onLeave(const PointerEvent&) { fireAll(left); }

// Without showsPress the button stays at 1, even when it is not interactable. Otherwise a held one
// gets 0.78, a disabled one 0.55, held or not, and the rest 1.
float Button::brightness() const {
  if (!showsPress) return 1;
  return interactable && held_ ? heldBrightness : Control::brightness();
}

COMPONENT_TABLE(Toggle) {
  ALIAS("on", on_);
  TRANSIENT(onMark, offMark);
}

void Toggle::onShown() {
  onMark.setActive(on_);
  offMark.setActive(!on_);
}

void Toggle::onClick(const PointerEvent& event) {
  if (interactable && event.primary) set(!on_);
}

// The marks are refreshed on every call, but the bindings fire only on a change, and after the
// marks are right.
void Toggle::set(bool on) {
  const bool changed = std::exchange(on_, on) != on;
  onShown();
  if (changed) fire(on ? 1 : 0);
}

COMPONENT_TABLE(Slider) {
  ALIAS("value", value_);
  TRANSIENT(knob, fill);
}

// Positions count from the middle of the slider. With a width of 200, a range of 0 to 10 and a
// value of 2.5, filled is 50: the knob goes to -50, and the fill, 50 wide and centred on -75,
// spans -100 to -50. An empty range counts as unfilled, which avoids a division by zero.
void Slider::onShown() {
  const float width = object().size().x;
  const float filled = highest_ > lowest_ ? width * (value_ - lowest_) / (highest_ - lowest_) : 0;
  knob.setPosition({filled - width / 2, knob.position().y});
  fill.setSize({filled, fill.size().y});
  fill.setPosition({(filled - width) / 2, fill.position().y});
}

void Slider::onPress(const PointerEvent& event) { onDrag(event); }

// The pointer is brought into the slider's own units, where x runs from minus to plus half the
// width: -50 of 200 gives -0.25 + 0.5 = 0.25 of the range. A pointer beyond either end gives a
// value outside the range, which set() clamps.
void Slider::onDrag(const PointerEvent& event) {
  const float width = object().size().x;
  if (!interactable || !event.primary || width <= 0) return;
  set(std::lerp(lowest_, highest_, restingTransform(*object().node()).undo(event.position).x / width + 0.5F));
}

void Slider::set(float value) {
  const float before = std::exchange(value_, std::clamp(value, lowest_, highest_));
  onShown();
  if (value_ != before) fire(value_);
}

COMPONENT_TABLE(DropDown) {
  ALIAS("value", value_);
  MEMBERS(close);
  FAMILY("pick#", pick, 0, mostOptions - 1);
  TRANSIENT(label, list);
}

void DropDown::onShown() {
  if (label && value_ >= 0 && value_ < std::ssize(options)) label->set(options[value_]);
}

void DropDown::onClick(const PointerEvent& event) {
  if (interactable && event.primary) list.setActive(!list.active());
}

// With no options the upper limit is -1, and the outer max still gives 0; std::clamp would not
// allow such limits. onShown() then leaves the label alone, as 0 is not below the count.
void DropDown::set(int value) {
  const int before = std::exchange(value_, std::max(0, std::min(value, static_cast<int>(options.size()) - 1)));
  onShown();
  if (value_ != before) fire(static_cast<float>(value_));
}

// Closes the list before set() fires, so handlers find it closed. Picking the current option again
// closes it without firing.
void DropDown::pick(int option) {
  close();
  set(option);
}

void DropDown::close() { list.setActive(false); }

}  // namespace engine
