#include <fmt/format.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/content.h"
#include "engine/random.h"
#include "engine/save_store.h"
#include "engine/world.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/frame_log.h"
#include "platform/local_game_service.h"
#include "platform/notice_box.h"
#include "platform/speakers.h"
#include "platform/window.h"
#include "scenes/scenes.h"

namespace {

constexpr std::string_view usage = R"(Usage: five-rows [--fullscreen]

Five Rows (五列勝負), a roguelike deck-building card battler.

  --fullscreen  start in full screen; F11 or Alt+Enter switches
  --help        show this text
  --version     show the version

Saves are kept in $XDG_DATA_HOME/five-rows (by default ~/.local/share/five-rows).
Set FIVE_ROWS_DEBUG=1 for a debug log on stderr, SDL_RENDER_DRIVER=software
or =opengl to draw without or with the graphics card, and FIVE_ROWS_FRAME_LOG=FILE
for the time each frame took and when it reached the display.
)";

/// A machine too slow for this many steps to a picture plays in slow motion.
constexpr int mostStepsAtOnce = 8;
/// While a scene is being built, each pass builds parts of it for about this long.
constexpr auto buildingTimeAPass = std::chrono::milliseconds(4);

/// What the game's steps leave to do once their frame is on its way.
struct AfterTheFrame {
  engine::SaveStore& saves;
  platform::LocalGameService& gameService;
  platform::Speakers& speakers;
};

void runUntilClosed(platform::Window& window, const AfterTheFrame& after) {
  using Clock = std::chrono::steady_clock;
  platform::FrameLog log;
  constexpr auto step = std::chrono::round<Clock::duration>(std::chrono::duration<double>(engine::stepSeconds));
  Clock::time_point due = Clock::now();
  engine::buildScenesInParts(true);
  for (int stepsPerWait = 1;;) {
    log.woke();
    // A resting window sleeps through several steps and then runs them all, before the input that woke it.
    const Clock::time_point now = Clock::now();
    const int most = mostStepsAtOnce + stepsPerWait - 1;
    if (engine::buildingScene()) {
      // The window goes on showing the scene before, and answering, while it is built a few parts at a time.
      while (engine::buildingScene() && Clock::now() - now < buildingTimeAPass) engine::step();
      due = Clock::now();
      // Built, a scene still stands as its builder left it: its first frame shows it after its first step, which
      // starts what comes in where it begins.
      if (!engine::buildingScene()) {
        engine::step();
        due += step;
      }
    } else if (window.holdsNewScene()) {
      due = now + step;  // and no step is owed for the wait
    } else {
      const std::uint64_t made = engine::creationStepsRun();
      // A step that changes scene leaves the rest of the pass to the curtain: the old scene goes, and the new one is
      // built, a few parts a pass from the next one on.
      for (due = std::max(due, now - step * (most - 1)); due <= now && !engine::buildingScene(); due += step) {
        engine::step();
      }
      // What the last step made takes its first pose in the next one, which is run now rather than a frame late: the
      // game goes on a step ahead of the clock, so that no frame is missed for it. A new scene's first frame need not
      // hurry: the scene before goes on moving meanwhile.
      if (!engine::buildingScene() && !engine::inItsFirstPose() && !window.changingScene()) {
        window.newcomerComing();
        engine::step();
      } else if (engine::creationStepsRun() != made && !engine::buildingScene() && !window.changingScene()) {
        // What a routine or a tap made took its first pose in the step that made it: it has come all the same.
        window.newcomerPosed();
      }
    }
    engine::takeFaults();  // they have gone to stderr already
    if (!window.handleEvents()) return;
    const platform::Refresh refresh = window.refresh(due);
    // Once their frame is on its way, what the steps saved, and the achievements that they earned, go to the disk, and
    // the sounds that they asked for and that have been decoded since start.
    after.saves.writeDeferred();
    after.gameService.writeDeferred();
    after.speakers.update();
    stepsPerWait = window.stepsPerLook();
    log.waiting(window.takeServerWait(), refresh);
    platform::Window::waitForInput(due + step * (stepsPerWait - 1));
  }
}

/// Pictures are decoded on threads of their own. Once a large buffer had been freed, the C library would keep later
/// ones in pools of the thread that made them, and the game would hold some 20 MiB more on the board. Held at its
/// starting value, the threshold sends every large buffer straight back to the system when it is freed.
void returnLargeBuffers() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif
}

/// A second copy would save over the first one's progress, so it says why it goes, and touches nothing.
int tellAlreadyRunning() {
  const engine::Words text = engine::content("セーブの知らせ", "alreadyRunning")["text"].asWords();
  fmt::print(stderr, "five-rows: {}\n", text.en);
  platform::showNotice("五列勝負 / Five Rows", text.ja + "\n" + text.en);
  return 1;
}

int play(bool fullScreen) {
  returnLargeBuffers();
  platform::SystemFiles& files = platform::SystemFiles::real();
  const std::string folder = platform::dataFolder();
  // Held until the game ends, by every copy that plays on this folder.
  const auto lock = files.lockFolder(folder);
  if (!lock) return tellAlreadyRunning();
  platform::Window window(fullScreen);
  platform::Desktop device;
  platform::Speakers speakers;
  platform::LocalGameService gameService(folder);
  engine::SaveStore saves(folder, files);
  saves.deferWrites(true);
  gameService.deferWrites(true);
  engine::provide({.device = &device, .gameService = &gameService, .mixer = &speakers, .saves = &saves});
  engine::seedRandom(std::chrono::system_clock::now().time_since_epoch().count());

  scenes::start();
  runUntilClosed(window, {.saves = saves, .gameService = gameService, .speakers = speakers});
  // What the last steps saved and earned.
  saves.deferWrites(false);
  gameService.deferWrites(false);
  engine::reset();
  return 0;
}

}  // namespace

int main(int argc, char** argv) try {
  bool fullScreen = false;
  for (const std::string_view option : std::span(argv, argc).subspan(1)) {
    if (option == "--help" || option == "--version") {
      fmt::print("{}", option == "--help" ? usage : "Five Rows " FIVE_ROWS_VERSION "\n");
      return 0;
    }
    if (option != "--fullscreen") {
      fmt::print(stderr, "five-rows: unknown option \"{}\"; try --help\n", option);
      return 2;
    }
    fullScreen = true;
  }
  return play(fullScreen);
} catch (const std::exception& error) {
  std::fprintf(stderr, "five-rows: %s\n", error.what());
  return 1;
}
