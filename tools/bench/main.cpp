// The figures of docs/performance.md that need no window. All times are this thread's CPU time.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "engine/drawing.h"
#include "engine/save_store.h"
#include "engine/scratch_folder.h"
#include "engine/world.h"
#include "platform/files.h"
#include "tools/harness/arranging.h"
#include "tools/harness/trial.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/盤面.h"

namespace {

using benchmark::State;
using game::セーブとロードの処理;
using namespace harness;

void stepOnACrowdedBoard(State& state) {
  Program program;
  startCrowdedRun(program);
  for (auto _ : state) engine::step();
}

/// What the window does sixty times a second while nothing moves.
void stillFrame(State& state) {
  Program program;
  startCrowdedRun(program);
  engine::DrawList shown;
  engine::DrawList next;
  engine::collectDrawList(shown);
  for (auto _ : state) {
    engine::step();
    engine::collectDrawList(next);
    benchmark::DoNotOptimize(next == shown);
  }
}

void enterRunScene(State& state, bool resumed) {
  Program program;
  startCrowdedRun(program);
  autosave(program);
  for (auto _ : state) {
    セーブとロードの処理::_ロードする = resumed;
    engine::loadScene("メインゲーム");
    step();  // takes the last scene down, builds this one, and restores the run
    step();  // the start steps
  }
  if (game::状態::_ステージ番号 != (resumed ? 5 : 1)) state.SkipWithError("this is not the run that was asked for");
}

/// The harness writes the file, but does not wait for the disk.
void autosaveLateInARun(State& state) {
  Program program;
  startCrowdedRun(program);
  for (auto _ : state) {
    game::盤面.係<セーブとロードの処理>()->_セーブ();
    wait(0.05);
  }
  state.counters["KiB"] = static_cast<double>(std::filesystem::file_size(program.savePath())) / 1024;
}

/// A rejected part where 10,000 copies of 3.9 MiB are kept from before (links to one file, to spare the disk): the new
/// copy's name is found without reading them.
void rejectedPartBesideManyCopies(State& state) {
  namespace fs = std::filesystem;
  const engine::ScratchFolder folder;
  platform::SystemFiles::real().write(folder.path() + "/save.json", R"({"format":1,"values":{"run":1}})");
  const std::string old = folder.path() + "/old";
  platform::SystemFiles::real().write(old, std::string((std::size_t{39} << 20U) / 10, '0'));
  for (int number = 1; number <= 10'000; ++number) {
    fs::create_hard_link(old, fmt::format("{}/save.damaged-{}.json", folder.path(), number));
  }
  const int saidTo = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);  // a line for each copy
  for (auto _ : state) {
    engine::SaveStore store(folder.path(), platform::SystemFiles::unsynced());
    store.reportDamage("rejected");
    state.PauseTiming();
    fs::remove(folder.path() + "/save.damaged-10001.json");
    state.ResumeTiming();
  }
  dup2(saidTo, STDERR_FILENO);
  close(saidTo);
  close(nowhere);
}

double cpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// Plays the crowded run to its end, skills firing. The time given is that of its slowest step with its drawing list.
void slowestStep(State& state) {
  for (auto _ : state) {
    Program program;
    startCrowdedRun(program);
    game::スキルの処理::_果物で発動する = true;
    engine::DrawList list;
    double slowest = 0;
    double began = 0;
    beforeEveryStep = [&] { began = cpuSeconds(); };
    afterEveryStep = [&] {
      engine::collectDrawList(list);
      if (engine::sceneName() != "メインゲーム") return;
      slowest = std::max(slowest, cpuSeconds() - began);
      game::状態::_ライフポイント = 10;
    };
    while (engine::sceneName() == "メインゲーム") playOneTurn(program);
    state.SetIterationTime(slowest);
  }
}

BENCHMARK(stepOnACrowdedBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(stillFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(slowestStep)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(enterRunScene, new, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(enterRunScene, resumed, true)->Unit(benchmark::kMillisecond);
BENCHMARK(autosaveLateInARun)->Unit(benchmark::kMillisecond);
BENCHMARK(rejectedPartBesideManyCopies)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
