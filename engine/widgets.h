#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/field.h"
#include "engine/graphics.h"

namespace engine {

/// A handler of a component, by the name that it has in the component's table.
class Binding {
 public:
  Binding() = default;
  /// Throws when the component has no such handler.
  Binding(ComponentRef target, std::string handler);

  void operator()(float argument = 0) const;
  /// Whether it answers to "method" or "Class::method".
  bool matches(std::string_view handler) const;
  const std::string& handler() const { return handler_; }
  ComponentRef& target() { return target_; }
  const ComponentRef& target() const { return target_; }

  friend bool operator==(const Binding&, const Binding&) = default;

 private:
  ComponentRef target_;
  std::string handler_;
};

/// Remapped in a copy, but never saved: list it as TRANSIENT.
template <>
struct FieldTraits<Binding> {
  static Value toValue(const Binding& field) { return field.handler(); }
  static bool fromValue(const Value&, Binding&) { return false; }
  static void forEachHandle(Binding& field, const HandleVisitor& visit) { visit(field.target().retarget()); }
};

/// What the player operates. Its object, or a descendant, needs an image that catches the pointer.
class Control : public Script<Control> {
  COMPONENT(Control);

  void bind(ComponentRef target, std::string handler) { bindings.emplace_back(target, std::move(handler)); }
  /// What the renderer multiplies its pictures by: darker while held or not interactable.
  virtual float brightness() const;

  std::vector<Binding> bindings;
  /// When false it is drawn dimmed and swallows the pointer without acting.
  bool interactable = true;

 protected:
  void fire(float argument = 0) const;
};

class Button : public Script<Button, Control> {
  COMPONENT(Button);

  void onShown() override;
  void onPress(const PointerEvent& event) override;
  void onRelease(const PointerEvent& event) override;
  void onClick(const PointerEvent& event) override;
  void onEnter(const PointerEvent& event) override;
  void onLeave(const PointerEvent& event) override;

  float brightness() const override;

  std::vector<Binding> entered;
  std::vector<Binding> left;
  bool showsPress = true;  // off for a button that covers the screen
  /// The way back from its screen: a back or close button, or the "no" of a question. Escape presses it.
  bool leadsBack = false;

 private:
  bool held_ = false;
};

// Setting a toggle, slider or drop-down from code fires its handlers when the value changes.

class Toggle : public Script<Toggle, Control> {
  COMPONENT(Toggle);

  void onShown() override;
  void onClick(const PointerEvent& event) override;
  bool on() const { return on_; }
  void set(bool on);

  Object onMark;   // active while it is on
  Object offMark;  // active while it is off

 private:
  bool on_ = false;
};

/// Slides along the width of its object's box.
class Slider : public Script<Slider, Control> {
  COMPONENT(Slider);

  Slider(float lowest, float highest, float initial) : lowest_(lowest), highest_(highest), value_(initial) {}

  void onShown() override;
  void onPress(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  float value() const { return value_; }
  void set(float value);

  Object knob;
  Object fill;  // stretched from the left end to the knob

 private:
  float lowest_;
  float highest_;
  float value_;
};

class DropDown : public Script<DropDown, Control> {
  COMPONENT(DropDown);

  void onShown() override;
  /// Opens or closes the list.
  void onClick(const PointerEvent& event) override;
  int value() const { return value_; }
  void set(int value);
  /// The handlers "pick0", "pick1"... for the list's buttons, and "close" for a backdrop behind them.
  void pick(int option);
  void close();

  std::vector<Words> options;
  Ref<Text> label;
  Object list;  // active while it is open

 private:
  int value_ = 0;
};

/// Lines up the active children of its object from the top left corner of its box, in rows of `columns` cells.
/// Their positions follow whenever they are drawn, hit or asked for their place in the world.
/// A lifted child keeps its cell but is not moved, so it can be dragged.
class Layout : public Script<Layout> {
  COMPONENT(Layout);

  Layout(int columnCount, Vec2 cellSize) : columns(columnCount), cell(cellSize) {}

  void arrange() const;
  Vec2 extent() const;

  int columns;  // 0 for a single endless row
  Vec2 cell;
  bool centred = false;  // around the middle of the box instead
};

/// Moves `content`, a child with a Layout, by drag or wheel within its own box. Give its object a Mask.
class ScrollView : public Script<ScrollView> {
  COMPONENT(ScrollView);

  void onFrame() override;
  void onDragBegin(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  void onWheel(const PointerEvent& event) override;
  /// Scrolls just far enough to show that descendant of the content.
  void reveal(Object object);

  Object content;  // as large as the view, and at its middle when scrolled to the start
  Object thumb;    // optional: a scroll bar's thumb, shown only when there is something to scroll

 private:
  /// The unit vector along which the content moves as it is scrolled on.
  Vec2 direction() const;
  float length(Vec2 size) const;
  float range() const;
  float scrolled() const;
  void scrollTo(float distance);

  bool thumbHeld_ = false;
};

}  // namespace engine
