// What the software canvas costs at the busiest moments of a run: the frames of turns played on the crowded board, as
// the window would paint them at full size, one after another on one canvas. Times are wall-clock, threads included.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/drawing.h"
#include "engine/world.h"
#include "platform/renderer.h"
#include "platform/software_canvas.h"
#include "tools/harness/arranging.h"
#include "tools/harness/screen.h"
#include "tools/harness/trial.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/スキルの処理.h"

namespace {

using benchmark::State;
using namespace harness;

struct Recording {
  std::vector<engine::DrawList> frames;  // each differs from the one before it
  std::vector<std::string> panels;       // the top panel's name under each, if any
};

Recording recordTurns(int turns) {
  Recording recording;
  Program program;
  startCrowdedRun(program);
  game::スキルの処理::_果物で発動する = true;
  engine::DrawList list;
  afterEveryStep = [&] {
    engine::collectDrawList(list);
    if (!recording.frames.empty() && recording.frames.back() == list) return;
    recording.frames.push_back(list);
    const Object panel = topPanel();
    recording.panels.push_back(panel ? std::string(panel.name()) : "");
  };
  for (int turn = 0; turn < turns && engine::sceneName() == "メインゲーム"; ++turn) {
    game::状態::_ライフポイント = 10;
    playOneTurn(program);
  }
  afterEveryStep = nullptr;
  return recording;
}

const Recording& recorded() {
  static const Recording recording = recordTurns(3);
  return recording;
}

/// Paints the recording twice on one canvas, and times the second time, when the pictures are known: decoding them is
/// not the canvas's work. The painting of frames under a panel is told apart from that on the bare board; `whole` is
/// each frame with its drawing list laid out, the lettering included.
void paintFrames(State& state, int width, int height) {
  const Recording& recording = recorded();
  std::vector<double> board;
  std::vector<double> panels;
  std::vector<double> whole;
  for (auto _ : state) {
    platform::SoftwareCanvas canvas;
    platform::Renderer renderer(canvas);
    for (const engine::DrawList& frame : recording.frames) {
      renderer.draw(frame, width, height);
      benchmark::DoNotOptimize(canvas.frame().pixels.data());
    }
    board.clear();
    panels.clear();
    whole.clear();
    for (std::size_t i = 0; i < recording.frames.size(); ++i) {
      using Milliseconds = std::chrono::duration<double, std::milli>;
      const auto began = std::chrono::steady_clock::now();
      renderer.draw(recording.frames[i], width, height);
      const auto noted = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(canvas.frame().pixels.data());
      const auto done = std::chrono::steady_clock::now();
      (recording.panels[i].empty() ? board : panels).push_back(Milliseconds(done - noted).count());
      whole.push_back(Milliseconds(done - began).count());
    }
  }
  const auto count = [&state](std::string_view name, std::vector<double>& times) {
    std::ranges::sort(times);
    const auto at = [&](double share) { return times[static_cast<std::size_t>(share * (times.size() - 1))]; };
    const std::string prefix(name);
    state.counters[prefix + "_p50"] = at(0.5);
    state.counters[prefix + "_p99"] = at(0.99);
    state.counters[prefix + "_worst"] = times.back();
  };
  count("board", board);
  count("panel", panels);
  count("whole", whole);
}

BENCHMARK_CAPTURE(paintFrames, 1920x1080, 1920, 1080)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(paintFrames, 844x390, 844, 390)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
