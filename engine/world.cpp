#include "engine/world.h"

#include <fmt/format.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>

#include "engine/drawing.h"
#include "engine/phases.h"
#include "engine/pointer.h"
#include "engine/services.h"

namespace engine {
namespace {

/// A bug in a frame step comes back sixty times a second.
constexpr std::size_t mostFaults = 100;
/// Of the scene that is left while the next is built in parts: objects, and then components, a part.
constexpr std::size_t objectsAPart = 500;
constexpr std::size_t componentsAPart = 2000;

std::int64_t frames = 0;
Object root;
std::string currentScene;
std::optional<std::string> nextScene;
std::vector<std::string> faults;

bool inParts = false;
std::deque<std::function<void()>> parts;       // what is left of building the scene
std::vector<std::function<void()>> nextParts;  // queued by the part that runs now
bool partRunning = false;

std::map<std::string, SceneBuilder>& builders() {
  static std::map<std::string, SceneBuilder> byName;
  return byName;
}

/// Drops all that is left of the scene, without any hook.
void clearScene() {
  removeAtOnce(root);
  tree::removeTwins();
  killAllTweens();
  runPendingRemovals();
  routines::sweep();
  Lifecycle::reset();
  pointer::forgetGesture();
}

void freeInParts() {
  if (tree::freeSomeRemovedComponents(componentsAPart)) buildNext(freeInParts);
}

/// As dismantling the scene and clearing it do, a part at a time, in the parts to come.
void leaveInParts() {
  const auto leaving = std::make_shared<const std::vector<Object>>(tree::leaving(root));
  const std::span<const Object> all = *leaving;
  const auto share = [&](std::size_t from) { return all.subspan(from, std::min(objectsAPart, all.size() - from)); };
  for (std::size_t from = 0; from < all.size(); from += objectsAPart) {
    parts.emplace_back([leaving, part = share(from)] { tree::takeLeave(part); });
  }
  // From the last, so that each goes as a leaf and no part removes much more than its share.
  for (std::size_t from = all.size(); from > 0;) {
    from -= std::min(objectsAPart, from);
    parts.emplace_back([leaving, part = share(from)] { tree::remove(part); });
  }
  parts.emplace_back([] {
    removeAtOnce(root);
    tree::removeTwins();
    killAllTweens();
    tree::removeDoomed();
    freeInParts();
  });
}

void runNextPart() {
  std::function<void()> part = std::move(parts.front());
  parts.pop_front();
  partRunning = true;
  guarded("building the scene", {}, part);
  partRunning = false;
  parts.insert(parts.begin(), std::make_move_iterator(nextParts.begin()), std::make_move_iterator(nextParts.end()));
  nextParts.clear();
}

/// Each scene-created hook is a part of its own, and what it queues comes before the next one.
void runSceneCreatedHooks(std::size_t from) {
  if (const std::size_t next = Lifecycle::runSceneCreatedHooks(from); next != 0) {
    buildNext([next] { runSceneCreatedHooks(next); });
  }
}

void changeScene(const std::string& name) {
  const auto builder = builders().find(name);
  if (builder == builders().end()) {
    reportFault(fmt::format("there is no scene \"{}\"", name));
    return;
  }
  const auto begin = [name] {
    clearScene();
    if (provided().mixer != nullptr) mixer().stopMusic();
    currentScene = name;
    Lifecycle::startBuilding();
  };
  // A window goes on showing the scene that is left, moving, while that goes and the next one is built, a part at a
  // time.
  if (inParts) {
    captureCurtain();
    leaveInParts();
    parts.emplace_back(begin);
  } else {
    dropCurtain();
    tree::dismantle(root);
    begin();
  }
  parts.emplace_back([build = builder->second] { build(sceneRoot()); });
  parts.emplace_back([] { runSceneCreatedHooks(0); });
  parts.emplace_back([] {
    Lifecycle::finishBuilding();
    if (nextScene) clearScene();
  });
  if (!inParts) {
    while (!parts.empty()) runNextPart();
  }
}

}  // namespace

void step() {
  if (!parts.empty()) {
    runNextPart();
    return;
  }
  componentTypes();  // notes the static fields' first values before any hook can change them
  ++frames;
  pointer::deliver();
  Lifecycle::runStartSteps();
  Lifecycle::runFrameSteps();
  routines::advance();
  Lifecycle::runStartSteps();
  tweens::advance();
  runPendingRemovals();
  if (const auto name = std::exchange(nextScene, std::nullopt)) changeScene(*name);
}

std::int64_t frameCount() { return frames; }
double now() { return static_cast<double>(frames) * stepSeconds; }

bool anythingRunning() {
  return nextScene || !parts.empty() || pointer::inputPending() || Lifecycle::startsPending() ||
         tree::removalsPending() || tweens::running() || routines::running();
}

void registerScene(std::string name, SceneBuilder build) { builders()[std::move(name)] = std::move(build); }
void loadScene(std::string_view name) { nextScene = name; }
const std::string& sceneName() { return currentScene; }

void buildScenesInParts(bool yes) { inParts = yes; }
bool buildingScene() { return !parts.empty(); }

bool inItsFirstPose() { return parts.empty() && !Lifecycle::startsPending() && !tweens::waitingForTheirFirstStep(); }
std::uint64_t creationStepsRun() { return Lifecycle::startsRun(); }

void buildNext(std::function<void()> part) {
  if (!partRunning) throw std::logic_error("a part was queued while no scene was being built");
  nextParts.push_back(std::move(part));
}

Object sceneRoot() {
  if (!root) root = tree::createRoot();
  return root;
}

void reset() {
  dropCurtain();
  parts.clear();
  nextParts.clear();
  clearScene();
  pointer::reset();
  resetStaticFields();
  frames = 0;
  currentScene.clear();
  nextScene.reset();
}

void runPendingStartSteps() { Lifecycle::runStartSteps(); }

void runPendingRemovals() {
  tree::removeDoomed();
  tree::freeRemovedComponents();
}

void reportFault(std::string description) {
  if (faults.size() >= mostFaults) return;
  fmt::print(stderr, "fault: {}\n", description);
  faults.push_back(std::move(description));
}

std::vector<std::string> takeFaults() { return std::exchange(faults, {}); }

void reportException(std::string_view what, Object where) {
  std::string problem = "an unknown exception";
  try {
    throw;
  } catch (const std::exception& error) {
    problem = error.what();
  } catch (...) {  // NOLINT(bugprone-empty-catch): reported below
  }
  reportFault(fmt::format("{}{}: {}", what, where.parent() ? " on " + where.path() : "", problem));
}

}  // namespace engine
