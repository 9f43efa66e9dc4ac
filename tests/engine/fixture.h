#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/world.h"

namespace engine::testing {

/// What has happened, as words. Reading it starts it afresh.
void note(const std::string& word);
std::string notes();
std::function<void()> noting(std::string word);

void steps(int count);
/// How many steps it takes until something is noted.
int stepsUntilNoted();

/// Notes its life as "<object name>.<hook>", and then does what the test asked of that hook.
class Probe : public Script<Probe> {
  COMPONENT(Probe);

  /// `hooks` names the hooks to note: "start frame".
  explicit Probe(std::string hooks = "") : hooks_(std::move(hooks)) {}

  void onSceneCreated() override { happen("created", creating); }
  void onStart() override { happen("start", starting); }
  void onFrame() override { happen("frame", framing); }
  void onShown() override { happen("shown"); }
  void onHidden() override { happen("hidden"); }
  void onDestroy() override { happen("destroy", destroying); }
  void hear(float argument);
  using Component::rest;
  using Component::wake;

  std::function<void()> creating;
  std::function<void()> starting;
  std::function<void()> framing;
  std::function<void()> destroying;
  Object inner;
  std::vector<Ref<Probe>> others;
  int count = 0;
  static inline int shared = 7;

 private:
  void happen(const std::string& hook, const std::function<void()>& action = {}) const;

  std::string hooks_;
};

/// A fresh engine, and no fault left unexplained.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static Object make(std::string name, Object parent = sceneRoot()) { return Object::create(std::move(name), parent); }
  static Ref<Probe> probe(std::string name, std::string hooks, Object parent = sceneRoot()) {
    return make(std::move(name), parent).add<Probe>(std::move(hooks));
  }
};

}  // namespace engine::testing
