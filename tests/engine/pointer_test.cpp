/*
 * Drives a simulated pointer over a small scene and compares what the components noted with an
 * expected string. The gesture helpers move, press and release, step the engine and return the
 * notes made since they were last read, so each expectation covers its own stretch of the gesture.
 * Boxes are 100 wide and centred on their position, which is what the coordinates in the tests
 * rest on.
 */
#include "engine/pointer.h"

#include "engine/table.h"
#include "engine/widgets.h"
#include "tests/engine/fixture.h"

namespace engine::testing {
namespace {

/// Follows the pointer and lets it through while it is dragged, as a card does.
class Draggable : public Script<Draggable> {
  COMPONENT(Draggable);

  void onPress(const PointerEvent&) override { note("press"); }
  // Without input the card drops out of the hit tests, so that the place beneath it gets the enter
  // and the drop.
  void onDragBegin(const PointerEvent&) override {
    note("begin");
    object().setTakesInput(false);
  }
  void onDrag(const PointerEvent& event) override {
    note("move");
    object().setWorldPosition(event.position);
  }
  void onRelease(const PointerEvent&) override {
    note("release");
    object().setTakesInput(true);
  }
  void onClick(const PointerEvent&) override { note("click"); }
  void onDragEnd(const PointerEvent&) override { note("end"); }
};
COMPONENT_TABLE(Draggable) {}

class Place : public Script<Place> {
  COMPONENT(Place);

  void onDrop(const PointerEvent& event) override { note("drop:" + event.dragged.name()); }
  void onEnter(const PointerEvent&) override { note("enter"); }
  void onLeave(const PointerEvent&) override { note("leave"); }
};
COMPONENT_TABLE(Place) {}

class Pointer : public EngineTest {
 protected:
  static Object box(std::string name, Vec2 position, Object parent = sceneRoot()) {
    const Object object = make(std::move(name), parent);
    object.setPosition(position);
    object.setSize({100, 100});
    object.add<Image>()->catchesPointer = true;
    return object;
  }

  /// A control that notes "<name>:<argument>" when it fires.
  template <class T, class... Arguments>
  static Ref<T> control(std::string name, Object parent, Arguments... arguments) {
    const Object object = box(std::move(name), {}, parent);
    const Ref<T> added = object.add<T>(arguments...);
    // The probe sits on the same object as the control, so a copy of the object can show whether
    // the binding moved to its own probe.
    added->bind(object.add<Probe>(), "hear");
    return added;
  }

  static std::string hold(Vec2 from, Vec2 to) {
    pointer::moveTo(from);
    pointer::press();
    pointer::moveTo(to);
    step();
    return notes();
  }

  static std::string letGo() {
    pointer::release();
    step();
    return notes();
  }

  // The hold is finished in its own statement because the operands of + have no fixed order, and
  // the release must come second.
  static std::string gesture(Vec2 from, Vec2 to) {
    const std::string held = hold(from, to);
    return held + letGo();
  }
};
using Widgets = Pointer;

TEST_F(Pointer, ADragGivesItsEventsInOrderAndDropsOnWhatLayUnderItBeforeTheRelease) {
  const Object place = make("place");
  place.add<Place>();
  box("frame", {300, 0}, place);
  const Object card = make("card");
  card.add<Draggable>();
  box("face", {}, card);

  // 5 units stay a click, 20 begin a drag, and a drag ends without a click.
  EXPECT_EQ(hold({}, {5, 0}), "press");
  EXPECT_EQ(letGo(), "release click");
  EXPECT_EQ(hold({}, {20, 0}), "press begin move");
  // No step follows this move, so the enter and the move are noted in the same step as the
  // release.
  pointer::moveTo({300, 0});
  EXPECT_EQ(letGo(), "enter move release drop:card end");
  steps(10);
  EXPECT_EQ(notes(), "leave");  // the card now lies between the pointer and the place
}

TEST_F(Pointer, AllEnabledComponentsGetAnEventAndNoneOnceTheyAreDisabledOrGone) {
  const Object card = box("card", {});
  const Ref<Draggable> first = card.add<Draggable>();
  card.add<Draggable>();
  EXPECT_EQ(hold({}, {}), "press press");
  first->setEnabled(false);
  EXPECT_EQ(letGo(), "release click");

  EXPECT_EQ(hold({}, {20, 0}), "press begin move");
  card.destroy();
  step();
  pointer::moveTo({40, 0});
  EXPECT_EQ(letGo(), "");
}

TEST_F(Pointer, HitsFollowOrderLiftOnTopMasksAndTheInputSwitchButNotOpacity) {
  const Object group = make("group");
  const Object back = box("back", {}, group);
  const Object front = box("front", {});
  front.setOpacity(0);
  EXPECT_EQ(pointer::hitTest({}), front);
  back.setLifted(true);
  EXPECT_EQ(pointer::hitTest({}), back);
  group.setTakesInput(false);
  EXPECT_EQ(pointer::hitTest({}), front);
  front.setOffstage(true);
  EXPECT_FALSE(pointer::hitTest({}));

  group.setTakesInput(true);
  // The mask reaches 20 to each side (20 wide, scaled by 2) and back reaches 100: lifted, it is
  // hit at 90, past the mask; not lifted, at 15 but not at 25.
  group.setSize({20, 20});
  group.setScale(2);
  group.add<Mask>();
  EXPECT_EQ(pointer::hitTest({90, 0}), back);
  back.setLifted(false);
  EXPECT_EQ(pointer::hitTest({15, 0}), back);
  EXPECT_FALSE(pointer::hitTest({25, 0}));

  // On top: above whatever is lifted, however late in the tree, outside any mask, with what is lifted within it.
  const Object top = box("top", {}, group);
  top.setOnTop(true);
  const Object later = box("later", {});
  later.setLifted(true);
  EXPECT_EQ(pointer::hitTest({90, 0}), top);
  const Object within = box("within", {}, top);
  within.setLifted(true);
  EXPECT_EQ(pointer::hitTest({0, 0}), within);
  top.setOnTop(false);
  EXPECT_EQ(pointer::hitTest({0, 0}), later);
}

TEST_F(Widgets, AButtonFiresOnlyWhenReleasedOverItAndItsCopyCallsItsOwnHandler) {
  const Ref<Button> button = control<Button>("button", sceneRoot());
  EXPECT_EQ(gesture({}, {30, 0}), "button:0");
  EXPECT_EQ(gesture({}, {300, 0}), "");
  // The copy lies exactly over the original and takes the pointer first. Switched off, it still
  // covers the original, so neither fires.
  const Object copy = button.object().copy(sceneRoot());
  EXPECT_EQ(gesture({}, {}), "button(Clone):0");
  copy.get<Button>()->interactable = false;
  EXPECT_EQ(gesture({}, {}), "");
  EXPECT_THROW(button->bind(copy.get<Probe>(), "missing"), std::invalid_argument);
}

TEST_F(Widgets, SettingAControlFromCodeFiresItsHandlerWhenTheValueChanges) {
  const Ref<Toggle> toggle = control<Toggle>("toggle", sceneRoot());
  const Ref<DropDown> menu = control<DropDown>("menu", sceneRoot());
  const Ref<Slider> slider = control<Slider>("slider", sceneRoot(), -80.0F, 0.0F, 0.0F);
  menu->options.resize(3);
  // The second round sets the same values again, -100 being held to -80 both times, so each
  // handler fires once.
  for (int twice = 0; twice < 2; ++twice) {
    toggle->set(true);
    slider->set(-100);
    Binding(menu, "pick2")();
  }
  EXPECT_EQ(notes(), "toggle:1 slider:-80 menu:2");
  // The slider spans -50 to 50, so 25 is three quarters along: -80 + 0.75 * 80 = -20.
  EXPECT_EQ(gesture({25, 0}, {25, 0}), "slider:-20");
}

TEST_F(Widgets, AScrollViewDragsThroughItsButtonsAndStaysWithinItsContent) {
  const Object frame = box("view", {});
  const Ref<ScrollView> view = frame.add<ScrollView>();
  view->content = make("content", frame);
  view->content.setSize(frame.size());
  view->content.add<Layout>(1, Vec2{100, 100});
  for (const char* name : {"a", "hidden", "b", "c"}) control<Button>(name, view->content);
  // The inactive button takes no cell: b lies 100 below a, and dragging 80 up brings it to 20
  // below the middle, where the next press hits it.
  view->content.find("hidden").setActive(false);

  // Press and release both fall on a, which travels along, yet a drag fires no button.
  EXPECT_EQ(gesture({0, -40}, {0, 40}), "");
  EXPECT_EQ(gesture({}, {}), "b:0");
  pointer::wheel(-50);
  step();
  EXPECT_EQ(view->content.find("c").worldPosition(), Vec2{});
  view->reveal(view->content.find("a"));
  EXPECT_EQ(view->content.position(), Vec2{});
}

TEST_F(Widgets, ATextFollowsTheLocaleUntilItIsSetAndALiveOneIsNeverStored) {
  const Ref<Text> text = make("label").add<Text>(Words{"はい", "Yes"}, TextStyle{});
  const Field& field = *Text::classType().field("text");
  selectLocale("en");
  EXPECT_EQ(text->get(), "Yes");
  // Read while the text follows the locale, so that writing it back at the end restores both
  // languages, not just "Yes".
  const Value stored = field.read(text.get());
  text->set("-12");
  selectLocale("ja");
  EXPECT_EQ(text->number(), -12);

  text->follow([](Object label) { return Words{label.name(), ""}; });
  EXPECT_EQ(text.object().copy(sceneRoot()).get<Text>()->get(), "label(Clone)");
  EXPECT_TRUE(field.read(text.get()).isNull());
  ASSERT_TRUE(field.write(text.get(), stored));
  EXPECT_EQ(text->get(), "はい");
}

}  // namespace
}  // namespace engine::testing
