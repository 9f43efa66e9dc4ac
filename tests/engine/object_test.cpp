/*
 * Pins down how objects, their handles and the frame loop behave, mostly by letting probes note
 * their hooks and comparing the whole line of words. Since `notes` empties that line, a comparison
 * covers just what happened after the one before it, and both the order and the absence of words
 * count. Objects and Frames are two names for one fixture, so every test here starts from a reset
 * engine with the locale "ja". A test that provokes faults has to take them itself, or TearDown
 * reports them.
 */
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/drawing.h"
#include "engine/graphics.h"
#include "engine/locale.h"
#include "engine/pointer.h"
#include "engine/table.h"
#include "tests/engine/fixture.h"

namespace engine::testing {
namespace {

using Objects = EngineTest;
using Frames = EngineTest;

TEST_F(Objects, LookupFindsInactiveChildrenAndChainsThroughNothing) {
  const Object panel = make("panel");
  const Object deep = make("label", make("row", panel));
  const Object near = make("label", panel);
  panel.setActive(false);
  EXPECT_EQ(sceneRoot().find("panel/row/label"), deep);
  // The row comes first among the panel's children, yet the label directly under the panel wins
  // over the one inside the row.
  EXPECT_EQ(sceneRoot().search("label"), near);
  EXPECT_EQ(deep.path(), "panel/row/label");
  EXPECT_TRUE(deep.active());
  EXPECT_FALSE(deep.activeInTree());
  // Each link of the chain gives an empty result when the one before found nothing, so only the
  // end needs a check.
  EXPECT_FALSE(panel.find("none/label").child(0).get<Probe>());
}

TEST_F(Objects, DestructionWaitsForTheEndOfTheFrameAndEmptiesEveryHandle) {
  const Object hand = make("hand");
  const Object card = make("card", hand);
  const Ref<Probe> face = probe("face", "hidden destroy", card);
  face->destroying = [&] { note(face->object().path()); };
  card.destroy();
  // Destroying twice counts once: the probe below it notes a single destroy.
  card.destroy();
  EXPECT_EQ(hand.childCount(), 1);
  EXPECT_TRUE(face.object().doomed());
  step();
  // The path noted during onDestroy is still complete, so the parents are in place while a child
  // takes its leave.
  EXPECT_EQ(notes(), "face.hidden face.destroy hand/card/face");
  EXPECT_EQ(hand.childCount(), 0);

  const Object successor = probe("successor", "").object();  // takes over the storage
  // The old handle must not reach the object that now lives in the same storage, so this rename
  // has no effect.
  card.setName("stale");
  EXPECT_EQ(successor.name(), "successor");
  EXPECT_EQ(card, Object());
  EXPECT_EQ(card.name(), "");
  EXPECT_FALSE(face);
  EXPECT_THROW(face->wake(), std::logic_error);
}

TEST_F(Objects, ACopyTakesTheCurrentStateAndRemapsOnlyInnerReferences) {
  const Ref<Probe> outside = probe("outside", "");
  const Ref<Probe> card = probe("card", "");
  const Ref<Probe> face = probe("face", "", card.object());
  card->inner = face.object();
  card->others = {face, outside};
  card->count = 3;
  card.object().setTag("ally");
  face->setEnabled(false);

  // The new parent is part of what is being copied, so the copy must not take in itself. Of the
  // two references in `others`, face becomes the copy's own face and outside stays as it is.
  const Object copy = card.object().copy(face.object());  // even into itself
  EXPECT_EQ(copy.name(), "card(Clone)");
  // Through any number of copies, it still knows the name of what it shows.
  EXPECT_EQ(copy.copy(sceneRoot()).originalName(), "card");
  EXPECT_EQ(card.object().originalName(), "card");
  EXPECT_EQ(copy.tag(), "ally");
  EXPECT_EQ(copy.get<Probe>()->count, 3);
  EXPECT_EQ(copy.get<Probe>()->inner, copy.find("face"));
  EXPECT_EQ(copy.get<Probe>()->others, (std::vector{copy.find("face").get<Probe>(), outside}));
  EXPECT_FALSE(copy.find("face").get<Probe>()->enabled());
  EXPECT_EQ(card->inner, face.object());
}

TEST_F(Objects, ACopysStartStepWaitsForItsMakerAndARestingTemplatesCopyIsAwake) {
  const Ref<Probe> model = probe("model", "start frame");
  model->rest();
  step();
  EXPECT_EQ(notes(), "model.start");
  const Object copy = model.object().copy(sceneRoot());
  // Named after the copying but before the step, and the start is noted as "card.start", so the
  // hook had not run inside `copy`.
  copy.setName("card");
  step();
  EXPECT_EQ(notes(), "card.start card.frame");
  copy.setParent(make("board"));
  model->wake();
  step();
  // The model starts before its copy and so keeps its earlier place in the frame order, despite
  // its rest and the copy's new parent.
  EXPECT_EQ(notes(), "model.frame card.frame");
}

TEST_F(Objects, StartWaitsForTheFirstEnablingAndShowingFollowsBothSwitches) {
  const Object holder = make("holder");
  holder.setActive(false);
  const Ref<Probe> lamp = probe("a", "start frame shown hidden", holder);
  step();
  // Now the probe's own switch is off and the holder's comes on, so in both steps one of the two
  // is off and nothing is noted.
  lamp->setEnabled(false);
  holder.setActive(true);
  step();
  EXPECT_EQ(notes(), "");
  lamp->setEnabled(true);
  step();
  EXPECT_EQ(notes(), "a.shown a.start a.frame");
  holder.setActive(false);
  step();
  EXPECT_TRUE(lamp->enabled());
  holder.setActive(true);
  step();
  // Shown again, but with no second start, which happens once in a component's life.
  EXPECT_EQ(notes(), "a.hidden a.shown a.frame");
}

TEST_F(Objects, AStoredReferenceTellsNamesakesApartAndSkipsTheDoomed) {
  const Object hand = make("hand");
  const Object going = make("card", hand);
  make("card", hand);
  const Object wanted = make("card", hand);
  going.destroy();
  // The doomed card still stands before the wanted one. Counted among all three, the wanted card
  // would be the third, but after the step only two are left, so the reference must count without
  // the doomed.
  const Value stored = FieldTraits<Object>::toValue(wanted);
  step();
  Object read;
  ASSERT_TRUE(FieldTraits<Object>::fromValue(stored, read));
  EXPECT_EQ(read, wanted);
  EXPECT_FALSE(FieldTraits<Object>::fromValue(Value::List{true}, read));
}

TEST_F(Objects, ALocaliserFillsItsTextUntilItIsSwitchedOffAndItsCopyDoesTheSame) {
  const Ref<Text> text = make("label").add<Text>(Words{"あ", "a"}, TextStyle{});
  const Ref<Localiser> localiser = Localiser::attach(text);
  const Ref<Text> copy = text.object().copy(sceneRoot()).get<Text>();
  selectLocale("en");
  EXPECT_EQ(text->get(), "a");
  selectLocale("ja");
  EXPECT_EQ(copy->get(), "あ");

  // Switching off clears the text. From then on the localiser leaves it alone, so "written" stays,
  // while the copy still follows its own words.
  localiser->setEnabled(false);
  EXPECT_EQ(text->get(), "");
  text->set("written");
  copy->object().get<Localiser>()->words = {"い", "i"};
  EXPECT_EQ(text->get(), "written");
  EXPECT_EQ(copy->get(), "い");
}

TEST_F(Objects, TheTextsWantedAheadAreThoseThatAForeseenScreenWouldShow) {
  const auto label = [](const std::string& name, Object parent) {
    const Object object = Object::create(name, parent);
    object.setSize({100, 40});
    object.add<Text>(Words{name, name}, TextStyle{.size = 20});
    return object;
  };
  // Of the five labels only "title" is expected: "shown" is on screen already, "later" is switched
  // off itself, "template" lies under an offstage holder, and "closed" is in a tree that nobody
  // foresees.
  label("shown", make("menu"));
  const Object list = make("list");
  list.setScale(0.5F);
  list.setActive(false);
  list.setForeseen(true);
  label("title", list).setOpacity(0);  // it fades in
  label("later", list).setActive(false);
  const Object holder = make("holder", list);
  holder.setOffstage(true);
  label("template", holder);
  label("closed", make("closed")).parent().setActive(false);

  DrawList drawn;
  DrawList ahead;
  for (const bool foreseen : {false, true}) {
    DrawList wanted;
    collectDrawList(drawn, &ahead, foreseen, &wanted);
    std::vector<std::string> texts;
    for (const auto& item : wanted) {
      const auto& run = std::get<TextRun>(item);
      texts.push_back(run.text);
      EXPECT_EQ(run.style.colour.a, 1);  // as it is lettered when it shows
      // The list's scale reaches the run although the list is inactive.
      EXPECT_EQ(run.transform.xAxis.x, 0.5F);
    }
    EXPECT_EQ(texts, foreseen ? std::vector<std::string>{"title"} : std::vector<std::string>{});
  }
}

TEST_F(Objects, ATextSetSmallerInEnglishIsDrawnSoOnlyInEnglish) {
  const TextStyle style{.size = 60, .minSize = 40, .outline = 6, .englishScale = 0.5F};
  const Ref<Text> text = make("label").add<Text>(Words{"あ", "a"}, style);
  const Ref<Text> copy = text.object().copy(sceneRoot()).get<Text>();
  EXPECT_EQ(textRunOf(*text).style, style);
  selectLocale("en");
  for (const Ref<Text>& shown : {text, copy}) {
    // Size, smallest size and outline are all halved: 60, 40 and 6 become 30, 20 and 3. Only the
    // drawn style changes; the component's own stays as set.
    const TextStyle drawn = textRunOf(*shown).style;
    EXPECT_EQ(std::vector({drawn.size, drawn.minSize, drawn.outline}), std::vector({30.0F, 20.0F, 3.0F}));
  }
  EXPECT_EQ(text->style, style);
  selectLocale("ja");
  EXPECT_EQ(textRunOf(*copy).style.size, 60);
}

TEST_F(Frames, AStepRunsItsPhasesInOrder) {
  const Ref<Probe> first = probe("a", "start frame destroy");
  Sequence::start().call(noting("tween"));
  callAfter(first.object(), 0, [] {
    note("call");
    probe("b", "start frame");
  });
  // Doomed before the step, it still gets its start and frame, and leaves at the very end. The
  // probe made by the delayed call starts in the same step but has missed that step's frame hooks.
  first.object().destroy();
  step();
  EXPECT_EQ(notes(), "a.start a.frame call b.start tween a.destroy");
}

TEST_F(Frames, StartStepsRunInCreationOrderAndFrameStepsInStartOrder) {
  const Ref<Probe> late = probe("late", "start frame");
  const Ref<Probe> a = probe("a", "start frame");
  const Ref<Probe> b = probe("b", "start frame");
  for (const auto& each : {late, a, b}) each->setEnabled(false);
  // Enabled in the order b, a, yet a starts first, as it was created first.
  for (const auto& each : {b, a}) each->setEnabled(true);
  step();
  EXPECT_EQ(notes(), "a.start b.start a.frame b.frame");
  late->setEnabled(true);
  step();
  // All starts come before any frame hook, so late starts first in this step. Its frame hook runs
  // last, because a and b had started earlier.
  EXPECT_EQ(notes(), "late.start a.frame b.frame late.frame");
}

TEST_F(Frames, HooksMayChangeTheTreeUnderTheLoopThatCallsThem) {
  const Object holder = make("holder");
  const Ref<Probe> a = probe("a", "frame", holder);
  const Ref<Probe> b = probe("b", "frame", holder);
  const Ref<Probe> c = probe("c", "destroy");
  a->framing = [&] {
    // A hundred new children can make the list of children move in memory while the loop is still
    // running.
    for (int i = 0; i < 100; ++i) probe("new", "", holder);
    b.object().setActive(false);
    holder.destroy();
  };
  a->destroying = [&] {
    probe("newer", "", holder);
    // Moving b to the root does not rescue it: the root is expected to be empty after the step.
    b.object().setParent(sceneRoot());
    c.object().destroy();
  };
  step();
  EXPECT_EQ(notes(), "a.frame c.destroy");
  EXPECT_EQ(sceneRoot().childCount(), 0);
}

TEST_F(Frames, AnExceptionCostsOnlyTheCallThatItLeft) {
  const auto fail = [] { throw std::runtime_error("broken"); };
  probe("a", "")->starting = fail;
  probe("b", "start");
  callAfter(sceneRoot(), 0, fail);
  // The call after the failing one still runs, so an exception does not end the sequence.
  Sequence::start().call(fail).call(noting("next"));
  step();
  EXPECT_EQ(notes(), "b.start next");
  EXPECT_EQ(takeFaults(),
            (std::vector<std::string>{"Probe on a: broken", "a delayed call: broken", "a sequence's call: broken"}));
}

TEST_F(Frames, ASceneIsLeftBeforeTheNextIsCreated) {
  registerScene("scene", [](Object root) {
    const Object first = make("first", root);
    probe("second", "created shown start destroy", root);
    // Added after second's probe, so second notes "created" first, although first is the earlier
    // object. On leaving, the order is that of the objects: first, then second.
    first.add<Probe>("created destroy");
    note("built");
  });
  loadScene("scene");
  steps(2);
  EXPECT_EQ(notes(), "built second.created first.created second.shown second.start");

  Sequence::start().wait(0.1F).call(noting("tween"));
  callAfter(sceneRoot(), 0.1F, noting("call"));
  loadScene("scene");
  steps(30);
  // Neither "tween" nor "call" appears, since the waiting sequence and the delayed call end with
  // the scene they were started in.
  EXPECT_EQ(notes(), "first.destroy second.destroy built second.created first.created second.shown second.start");
}

// Left while the next is built in parts, a large scene goes a share a step; as when it goes at once, each object takes
// its leave while all the others are still there, and nothing of it is left.
TEST_F(Frames, ASceneLeftInPartsTakesLeaveOfAllBeforeAnyGoes) {
  constexpr int count = 1500;
  std::vector<Object> objects;
  int destroyed = 0;
  registerScene("many", [&](Object root) {
    const Object group = make("group", root);
    for (int i = 0; i < count; ++i) {
      // Every third leaf sits directly under the root, giving 500 there and 1000 in the group, so
      // the leave-taking has to span both levels.
      const Ref<Probe> leaf = probe("leaf", "", i % 3 == 0 ? root : group);
      leaf->destroying = [&] {
        ++destroyed;
        EXPECT_TRUE(std::ranges::all_of(objects, &Object::operator bool)) << "one went before all had taken leave";
      };
      objects.push_back(leaf.object());
    }
  });
  registerScene("empty", [](Object) {});
  for (const bool inParts : {false, true}) {
    SCOPED_TRACE(inParts ? "in parts" : "whole");
    buildScenesInParts(inParts);
    objects.clear();
    loadScene("many");
    for (step(); buildingScene();) step();
    destroyed = 0;
    loadScene("empty");
    step();
    int parts = 0;
    for (; buildingScene(); ++parts) step();
    EXPECT_EQ(destroyed, count);
    EXPECT_TRUE(std::ranges::none_of(objects, &Object::operator bool));
    EXPECT_EQ(sceneRoot().childCount(), 0);
    // A scene left whole must be done within six further steps, one left in parts must take more.
    EXPECT_EQ(parts > 6, inParts) << parts;
  }
  buildScenesInParts(false);
}

TEST_F(Frames, ASceneBuiltInPartsRunsAsOneBuiltWholeAStepAPartAndNoFrameMeanwhile) {
  registerScene("scene", [](Object root) {
    probe("first", "created shown start", root)->creating = [] {
      buildNext(noting("first's part"));
      buildNext([] {
        // Queued from within a part, it still runs before second's created hook: parts asked for
        // by a hook finish before the next hook is called.
        buildNext(noting("nested"));
        note("second part");
      });
    };
    buildNext(noting("builder's part"));
    probe("second", "created shown start", root);
    note("built");
  });
  for (const bool inParts : {false, true}) {
    reset();
    buildScenesInParts(inParts);
    loadScene("scene");
    step();
    int parts = 0;
    for (; buildingScene(); ++parts) step();
    // However many steps the building took, only one frame has been counted.
    EXPECT_EQ(frameCount(), 1);
    step();
    EXPECT_EQ(notes(),
              "built builder's part first.created first's part second part nested second.created first.shown "
              "second.shown first.start second.start")
        << (inParts ? "in parts" : "whole");
    EXPECT_EQ(parts > 5, inParts);
  }
  buildScenesInParts(false);
  // With no scene being built there is nothing to add a part to, so the call is refused.
  EXPECT_THROW(buildNext([] {}), std::logic_error);
}

TEST_F(Frames, ResetRunsNoHookAndPutsStaticFieldsBack) {
  const Ref<Probe> old = probe("a", "hidden destroy");
  Probe::shared = 99;
  pointer::press();
  step();
  reset();
  EXPECT_EQ(notes(), "");
  EXPECT_FALSE(old);
  EXPECT_FALSE(pointer::pressed());
  // 7 is the value from the field's own initialiser, so a change to a static field does not leak
  // into the next test.
  EXPECT_EQ(Probe::shared, 7);
  EXPECT_EQ(frameCount(), 0);
}

}  // namespace
}  // namespace engine::testing
