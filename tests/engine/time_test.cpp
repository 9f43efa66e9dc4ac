/*
 * Checks, step by step, how sequences, delayed calls and routines spend time and in which order
 * they act. Each test arranges work that notes a word when it is reached, advances the engine by
 * hand, and compares the words or the number of steps taken. Reading the notes empties them, so a
 * later check sees just what came since the last one. The counts rest on 60 steps to the second.
 * Later tests also ask whether the scene is in its first pose and whether anything still runs.
 */
#include <stdexcept>

#include "engine/node.h"
#include "tests/engine/fixture.h"

namespace engine::testing {
namespace {

using Tweens = EngineTest;
using Routines = EngineTest;

TEST_F(Tweens, WaitsTakeWholeFramesAndCarryTheirRemainder) {
  // A wait ends in the first step that reaches its length: 0.35 s is 21 steps exactly, 0.36 s is
  // 21.6 and so takes 22. No wait at all still needs one step.
  for (const auto& [seconds, frames] : {std::pair{0.0F, 1}, {0.05F, 3}, {0.35F, 21}, {0.36F, 22}, {30.1F, 1806}}) {
    Sequence::start().wait(seconds).call(noting("end"));
    EXPECT_EQ(stepsUntilNoted(), frames) << seconds;
    callAfter(sceneRoot(), seconds, noting("end"));
    EXPECT_EQ(stepsUntilNoted(), frames) << seconds;
  }
  const Sequence chain = Sequence::start();
  // Each wait is 0.6 of a step. Were each rounded up by itself, the chain would take 100 steps;
  // passing the remainder on gives 1 s, or 60.
  for (int i = 0; i < 100; ++i) chain.wait(0.01F);
  chain.call(noting("end"));
  EXPECT_EQ(stepsUntilNoted(), 60);
}

TEST_F(Tweens, AJoinedElementStartsWithTheOneBeforeAndTheLongestEndsTheGroup) {
  const Object card = make("card");
  play(fadeTo(card, 0, 0.1F))
      .join(moveTo(card, {100, 0}, 0.2F).eased(Ease::linear))
      .joinCall(noting("joined"))
      .call(noting("end"));
  // The joined call is due when the group starts, so the first step notes it. That step also
  // advances both tweens.
  EXPECT_EQ(stepsUntilNoted(), 1);
  // Six steps have now run, 0.1 s: the whole fade and half of the linear move. The group lasts as
  // long as the move, 12 steps, so six remain.
  steps(5);
  EXPECT_EQ(card.opacity(), 0);
  EXPECT_NEAR(card.position().x, 50, 0.01);
  EXPECT_EQ(stepsUntilNoted(), 6);
}

TEST_F(Tweens, ThoseThatEndTogetherCompleteInCreationOrderOnTheirEndValue) {
  const Object card = make("card");
  card.setActive(false);
  card.setScale(0.1F);
  // 0.11 s is 6.6 steps, so this ends in the seventh, although the card is inactive. The easing
  // overshoots, yet the end value must be exact.
  play(scaleTo(card, 0.7F, 0.11F).eased(Ease::outBack)).call(noting("a")).call(noting("b"));
  // Two swings are one leg out and one back, 0.102 s or 6.12 steps, so this also ends in the
  // seventh step, back at 30.
  play(rotateTo(card, 30, 0)).then(rotateTo(card, 90, 0.051F).swinging(2)).call(noting("c"));
  steps(7);
  EXPECT_EQ(notes(), "a b c");
  EXPECT_EQ(card.scale(), 0.7F);
  EXPECT_EQ(card.rotation(), 30);
}

TEST_F(Tweens, OneMadeByAFrameStepAdvancesAtOnceAndOneMadeByACallInTheNextStep) {
  const Ref<Probe> maker = probe("maker", "");
  maker->framing = [&] {
    // Without this the frame step would run again and note "first" in the second step too.
    maker->rest();
    Sequence::start().call(noting("first")).call([] { Sequence::start().call(noting("second")); });
  };
  step();
  EXPECT_EQ(notes(), "first");
  step();
  EXPECT_EQ(notes(), "second");
}

TEST_F(Tweens, ASequenceOutlivesItsTargetButItsCallsNeedTheirOwner) {
  const Object card = make("card");
  play(fadeTo(card, 0, 0.5F)).call(noting("end"));
  // This call would come at step 6. It belongs to the card and goes with it, so the first note is
  // the fade's, at step 30.
  Sequence::start(card).wait(0.1F).call(noting("owned"));
  const Sequence endless = play(scaleTo(card, 2, 0.1F).swinging());
  card.destroy();
  EXPECT_EQ(stepsUntilNoted(), 30);
  EXPECT_FALSE(endless.running());
}

TEST_F(Tweens, PunchesNeverChangeThePoseAndLeaveNothingBehind) {
  const Object card = make("card");
  play(punchScale(card, 0.3F, 0.5F));
  steps(2);
  play(punchScale(card, 0.2F, 0.3F)).join(punchPosition(card, {0, 40}, 0.3F));
  steps(2);
  // Passes 0.3, the larger of the two strengths, while both punches run. The punch is kept apart
  // from the pose, so the scale below still reads 1.
  EXPECT_GT(card.node()->punch.scale, 0.3F);
  EXPECT_EQ(card.scale(), 1);
  EXPECT_EQ(card.worldPosition(), Vec2{});
  EXPECT_EQ(card.copy(sceneRoot()).node()->punch.scale, 0);
  steps(30);
  EXPECT_EQ(card.node()->punch.scale, 0);

  play(punchRotation(card, 20, 1));
  steps(2);
  // Two steps into a punch of 60, killing must also clear the offset, as no later step would bring
  // it back to zero.
  killAllTweens();
  EXPECT_EQ(card.node()->punch.rotation, 0);
}

TEST_F(Tweens, APauseSparesLaterTweensAndOneResumeFreesAll) {
  Sequence::start().wait(0.05F).call(noting("old"));
  callAfter(sceneRoot(), 0.1F, noting("delayed"));
  pauseAllTweens();
  pauseAllTweens();
  Sequence::start().wait(0.05F).call(noting("new"));
  steps(10);
  // The pause holds the sequence that existed then, but neither the newer one (step 3) nor the
  // delayed call (step 6).
  EXPECT_EQ(notes(), "new delayed");
  EXPECT_FALSE(anythingRunning());
  resumeAllTweens();
  EXPECT_TRUE(anythingRunning());
  EXPECT_EQ(stepsUntilNoted(), 3);
}

TEST_F(Tweens, APanelsPauseLandsInsideItsOpenersWait) {
  // The call takes no time, so the first step already spends one of the wait's three. The panel
  // starts in the next step and pauses the sequence before it advances, which leaves two.
  Sequence::start().call([] { probe("panel", "")->starting = pauseAllTweens; }).wait(0.05F).call(noting("on"));
  steps(60);
  EXPECT_EQ(notes(), "");
  resumeAllTweens();
  EXPECT_EQ(stepsUntilNoted(), 2);
}

TEST_F(Tweens, PausingOrKillingFromACallStopsThatVerySequence) {
  Sequence::start().call(pauseAllTweens).call(noting("resumed")).call(killAllTweens).call(noting("killed"));
  const Object card = make("card");
  // Created second, so its turn comes after the sequence above has paused it, and later killed it,
  // within the same step. Even a fade of no length therefore never touches the opacity.
  play(fadeTo(card, 0, 0)).call(noting("completed"));
  steps(5);
  EXPECT_EQ(notes(), "");
  resumeAllTweens();
  steps(5);
  EXPECT_EQ(notes(), "resumed");
  EXPECT_EQ(card.opacity(), 1);
}

// What a window shows after a step: the scene as it stands, unless something in it has yet to take its first pose.
TEST_F(Tweens, WhatACallMakesTakesItsFirstPoseInTheNextStep) {
  struct Case {
    const char* what;
    std::function<void(Object card)> call;  // run by a sequence's call, on a card that stands whole
    // Whether the scene counts as posed right after the step in which the call ran.
    bool posedAtOnce;
  };
  const std::vector<Case> cases{
      {"a panel, whose creation step waits", [](Object card) { probe("panel", "", card); }, false},
      {"a sequence that moves it", [](Object card) { play(fadeTo(card, 0, 0.5F)); }, false},
      {"one that calls, then moves it", [](Object card) { Sequence::start().call([] {}).then(scaleTo(card, 0, 0.5F)); },
       false},
      {"one that moves it after a wait", [](Object card) { Sequence::start().wait(0.2F).then(fadeTo(card, 0, 0.5F)); },
       true},
      {"one held by a pause before its first step",
       [](Object card) {
         play(fadeTo(card, 0, 0.5F));
         pauseAllTweens();
       },
       true},
      {"a change of the card itself", [](Object card) { card.setOpacity(0.5F); }, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    reset();
    const Object card = make("card");
    Sequence::start().wait(0.05F).call([&] { each.call(card); });
    EXPECT_TRUE(inItsFirstPose());
    // The 0.05 s wait ends in the third step, so the call has just run and what it made has had no
    // step of its own.
    steps(3);
    EXPECT_EQ(inItsFirstPose(), each.posedAtOnce);
    step();
    EXPECT_TRUE(inItsFirstPose());
  }
  // What a frame step makes has its creation step, and its sequences their first step, in that same step.
  reset();
  const Ref<Probe> maker = probe("maker", "");
  maker->framing = [&] {
    maker->rest();
    probe("panel", "");
    play(fadeTo(maker.object(), 0, 0.5F));
  };
  step();
  EXPECT_TRUE(inItsFirstPose());
}

// The parameters are taken by value because a coroutine outlives the expression that starts it; a
// reference could dangle after the wait.
Routine callAfterAWait(float seconds, std::function<void()> call) {
  co_await Wait{seconds};
  call();
}

// What a frame step, a routine or a delayed call makes is in its first pose after the step that made it, so a window
// cannot tell by the pose that it has just come: the count of creation steps rises in that step, and in no step that
// makes nothing.
TEST_F(Tweens, WhatAStepMakesAndPosesAtOnceRaisesTheCountOfCreationSteps) {
  struct Case {
    const char* what;
    std::function<void(std::function<void()> make)> arrange;  // to make a panel a few steps later
  };
  const std::vector<Case> cases{
      {"a frame step",
       [](std::function<void()> make) {
         const Ref<Probe> maker = probe("maker", "");
         maker->framing = [maker, make] {
           // The panel comes with the third frame step, level with the 0.05 s of the other cases.
           if (++maker->count < 3) return;
           maker->rest();
           make();
         };
       }},
      {"a routine", [](std::function<void()> make) { startRoutine(sceneRoot(), callAfterAWait(0.05F, make)); }},
      {"a delayed call", [](std::function<void()> make) { callAfter(sceneRoot(), 0.05F, make); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    reset();
    bool made = false;
    each.arrange([&made] {
      made = true;
      play(fadeTo(probe("panel", "").object(), 0, 0.5F));
    });
    step();  // in which the maker has its own creation step
    for (int frame = 0; frame < 10 && !made; ++frame) {
      const std::uint64_t before = creationStepsRun();
      step();
      EXPECT_TRUE(inItsFirstPose());
      // The loop goes on only while nothing is made, so here `made` tells whether this very step
      // made the panel.
      EXPECT_EQ(creationStepsRun() > before, made) << "step " << frame;
    }
    EXPECT_TRUE(made);
  }
}

Routine noteAfter(float seconds, std::string word) {
  co_await Wait{seconds};
  note(word);
}

Routine countUp() {
  note("0");
  co_await noteAfter(0.5F, "1");
  co_await noteAfter(0.5F, "2");
}

TEST_F(Routines, StopAndRestartGoOnWhereItStoodWhateverHappensToTweens) {
  const RoutineHandle routine = startRoutine(sceneRoot(), countUp());
  EXPECT_EQ(notes(), "0");
  routine.stop();
  steps(100);
  EXPECT_EQ(notes(), "");
  EXPECT_FALSE(anythingRunning());
  routine.restart();
  // The 100 steps outlasted the 30 of the wait, and restart() itself runs the routine on to its
  // next wait, so "1" is there without a step.
  EXPECT_EQ(notes(), "1");
  pauseAllTweens();
  killAllTweens();
  EXPECT_EQ(stepsUntilNoted(), 30);
  EXPECT_TRUE(routine.finished());
}

TEST_F(Routines, AWaitOutlastsThisFramesRemovalsAndARoutineEndsWithItsObject) {
  const Ref<Probe> going = probe("going", "destroy");
  going->framing = [&] {
    going.object().destroy();
    // Even a wait of zero ends after the object's removal, hence the order of the notes. The
    // routine below belongs to the removed object and never gets to its word.
    startRoutine(sceneRoot(), noteAfter(0, "after"));
    startRoutine(going.object(), noteAfter(0, "orphan"));
  };
  steps(5);
  EXPECT_EQ(notes(), "going.destroy after");
}

Routine watchThenFail(Object watched) {
  while (watched) co_await Wait{};
  throw std::runtime_error("broken");
}

TEST_F(Routines, WatchingAndEndlessTweensDoNotCountAsRunningAndAnErrorEndsTheRoutine) {
  const Object card = make("card");
  const RoutineHandle routine = startRoutine(sceneRoot(), watchThenFail(card));
  play(fadeTo(card, 0, 1).swinging());
  steps(5);
  // The routine still waits and the fade still swings, but neither would end by itself, so neither
  // counts.
  EXPECT_FALSE(anythingRunning());
  card.destroy();
  steps(2);
  EXPECT_TRUE(routine.finished());
  EXPECT_EQ(takeFaults().size(), 1U);
}

}  // namespace
}  // namespace engine::testing
