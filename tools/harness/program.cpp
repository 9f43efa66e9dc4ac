/*
 * Starts, steps and shuts down the engine on behalf of a test. Frames run in step alone, which
 * turns the faults that the engine has collected into a Failure; wait and settle are loops over
 * it. The constructor boots but shows no scene, launch goes on to the first one, and restart does
 * both again over the same save folder.
 */
#include "tools/harness/program.h"

#include <cmath>
#include <filesystem>

#include "engine/content.h"
#include "engine/json.h"
#include "engine/locale.h"
#include "engine/random.h"
#include "engine/world.h"
#include "platform/files.h"
#include "scenes/scenes.h"
#include "tools/harness/screen.h"
#include "スクリプト/エフェクトの処理.h"

namespace harness {

namespace {

// Reports instead of throwing, so the Failure comes from the next checkFaults.
void checkClip(const std::string& clip) {
  if (!std::filesystem::exists(engine::assetFolder() + "/" + clip + ".ogg")) {
    engine::reportFault("there is no sound \"" + clip + "\"");
  }
}

// Rounds up to whole frames, less a sliver for floating-point error: with a step of 1/60 s, half a
// second that divides to 30.000001 gives 30 frames, not 31.
int framesIn(double seconds) { return static_cast<int>(std::ceil(seconds / engine::stepSeconds - 1e-4)); }

}  // namespace

Program::Program(engine::Files& files) : files_(files) {
  scenes::start();  // only for the scenes to be known: booting forgets that the first was asked for
  engine::seedRandom(1);
  game::エフェクトの処理::見張り = [this](std::string_view name) { effects.emplace_back(name); };
  boot();
}

// The engine and the effect watcher point into this object, so both let go before its members die.
// The step hooks are global and would otherwise run on in the next Program.
Program::~Program() {
  engine::reset();
  engine::provide({});
  game::エフェクトの処理::見張り = nullptr;
  beforeEveryStep = afterEveryStep = nullptr;
}

void Program::boot() {
  engine::reset();
  engine::takeFaults();
  engine::selectLocale("ja");
  device.hasQuit = false;
  gameService = {};
  mixer = {};
  lockedOnPurpose = false;
  forgetRecordings();
  saves_.reset();
  lock_.reset();  // first, as a copy of the game that ends lets go before the next one asks
  lock_ = files_.lockFolder(folder_.path());
  if (lock_) saves_.emplace(folder_.path(), files_);
  engine::provide({&device, &gameService, &mixer, saves_ ? &*saves_ : nullptr});
}

void Program::launch() {
  if (!lock_) {
    // As the game does: it says so in a box of its own, and goes before any scene is made.
    device.quit();
    return;
  }
  scenes::start();
  settle();
}

void Program::restart() {
  boot();
  launch();
}

void Program::settle() {
  // Not a pure question: once the player can act, the test's own lock is forgotten and excuses no
  // later wait.
  const auto atRest = [this] {
    if (engine::anythingRunning()) return false;
    if (waitsForPlayer()) lockedOnPurpose = false;
    return lockedOnPurpose || waitsForPlayer();
  };
  for (int frame = 0; frame < framesIn(patience); ++frame) {
    if (device.hasQuit) return;
    const bool wasAtRest = atRest();
    step();
    if (wasAtRest && atRest()) return;
  }
  fail("the game did not settle in {} seconds: {}", patience,
       engine::anythingRunning() ? "something is still running" : "nothing runs, but the player cannot act");
}

void Program::forgetRecordings() {
  device.vibrations.clear();
  device.links.clear();
  device.logged.clear();
  gameService.achievements.clear();
  mixer.sounds.clear();
  effects.clear();
}

engine::Value Program::savedValues() const {
  const auto bytes = platform::SystemFiles::real().read(savePath());
  return bytes ? engine::json::parse(*bytes)["values"] : engine::Value();
}

void CheckedMixer::play(const std::string& clip) {
  checkClip(clip);
  RecordingMixer::play(clip);
}

void CheckedMixer::playOneShot(const std::string& clip) {
  checkClip(clip);
  RecordingMixer::playOneShot(clip);
}

// A frame with a fault throws before the second hook is reached.
void step() {
  if (beforeEveryStep) beforeEveryStep();
  engine::step();
  checkFaults();
  if (afterEveryStep) afterEveryStep();
}

void wait(double seconds) {
  for (int frame = framesIn(seconds); frame > 0; --frame) step();
}

void checkFaults() {
  const std::vector<std::string> faults = engine::takeFaults();
  if (!faults.empty()) fail("fault in the game: {}", faults.front());
}

}  // namespace harness
