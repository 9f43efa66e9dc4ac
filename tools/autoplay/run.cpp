#include "tools/autoplay/run.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/world.h"
#include "platform/screenshot.h"
#include "tools/autoplay/board_checks.h"
#include "tools/autoplay/players.h"
#include "tools/autoplay/snapshot.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "スクリプト/イベントスクリプト/特殊/ゲームオーバー.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/盤面.h"

namespace autoplay {

namespace {

using game::状態;
using game::盤面;
using namespace harness;
using Progress = game::メニューマネジャー;

constexpr int framesPerSecond = 60;
/// Finding out whether the player can act takes many hit tests, so it is asked only this often.
constexpr int framesPerStuckCheck = 5 * framesPerSecond;
/// Buttons that answer but lead nowhere are a lock-up too. No policy needs nearly this long for one turn.
constexpr int longestTurnSeconds = 2 * 60 * 60;

// These end a gesture in whichever frame it has reached.
struct ProgramEnded {};
struct RunEnded {};

bool inRunScene() { return engine::sceneName() == "メインゲーム"; }

/// The save of a player who has seen the tutorial and unlocked everything.
void writeOwnSave(const RunSetup& setup) {
  Progress::_トゥルーモード解禁 = Progress::_トゥルーモード解禁パネル表示済み = true;
  Progress::_ハードモード解禁 = Progress::_ハードモード解禁パネル表示済み = true;
  Progress::_マスターQ解禁 = Progress::_マスターQ解禁パネル表示済み = true;
  Progress::_カードのレベルアップ解除解禁パネル表示済み = true;
  Progress::_進行度 = setup.seed % 2 == 0 ? 1 : 2;  // the last boss has other lines for those who know the story
  if (setup.levelled == "all") levelUp("all");
  Progress::進行状況を書き込む();
  engine::saves().set("チュートリアル済み", true);
  setLanguage(setup.language);
}

void awaitRunScene() {
  for (int frame = 0; !inRunScene(); ++frame) {
    if (frame > patience * framesPerSecond) fail("the run does not start");
    step();
  }
}

class Run {
 public:
  Run(const RunSetup& setup, Outcome& outcome)
      : setup_(setup), outcome_(outcome), dice_(~static_cast<std::uint64_t>(setup.seed)) {}

  void play() {
    engine::seedRandom(setup_.seed);
    writeOwnSave(setup_);
    afterEveryStep = [this] { watch(); };
    startFromTitle();
    for (playing_ = true; playing_;) {
      try {
        move();
      } catch (const ProgramEnded&) {
        resume();
      } catch (const RunEnded&) {
        playing_ = false;
      }
    }
    if (!program_.savedValues()["ロードする"].isBool() || program_.savedValues()["ロードする"].asBool()) {
      fail("the run is over, but the save would resume it");
    }
    program_.settle();
  }

 private:
  void startFromTitle() {
    program_.restart();
    shoot("title");
    press("タイトル画面::_クリック");
    program_.settle();
    press(fmt::format("_{}を選択", game::リーダーの呼び名.at(setup_.leader)));
    press(fmt::format("_{}を選択", setup_.mode));
    shoot("menu");
    press("_メインゲームへ");
    awaitRunScene();
    if (Progress::_使用リーダー != setup_.leader || Progress::_プレイモード != setup_.mode) {
      fail("the menu started another leader or mode");
    }
  }

  /// Starts the program again, and checks that the title leads back to the very same run.
  void resume() {
    const Snapshot before = Snapshot::take();
    playing_ = false;
    log("restart");
    ++outcome_.restarts;
    program_.restart();
    press("タイトル画面::_クリック");
    awaitRunScene();
    wait(0.6);  // the board stands still for a little longer than this
    if (const std::string differences = before.differencesTo(Snapshot::take()); !differences.empty()) {
      fail("the resumed run differs from the saved one:{}", differences);
    }
    checkNothingFaded();
    savingFrames_ = 0;
    playing_ = true;
  }

  void move() {
    program_.forgetRecordings();
    if (setup_.policy == "random") {
      if (!setup_.shots.empty() && !engine::anythingRunning()) shootIfNew();
      return log(moveAtRandom(dice_));
    }
    if (setup_.policy == "restless") {
      while (!dice_.oneIn(3)) log(fidget(dice_));
    }
    program_.settle();
    shootIfNew();
    if (!topPanel()) checkBoardAtRest();
    log(moveSensibly());
  }

  void watch() {
    ++outcome_.frames;
    if (!playing_) return;
    if (!inRunScene()) {
      if (outcome_.ending == Ending::none) outcome_.ending = Ending::giveUp;
      throw RunEnded();
    }
    spotter_.look(outcome_.sightings);
    followProgress();
    checkNotStuck();

    // The notice comes up one frame before the file is written. Cut off just then, the game gets no chance to tidy up.
    savingFrames_ = 盤面._セーブ中パネル.active() ? savingFrames_ + 1 : 0;
    const bool justSaved = savingFrames_ == 2 && outcome_.ending == Ending::none;
    if (justSaved) keepSave();
    if (program_.device.hasQuit || (setup_.restartEveryTurn && justSaved)) throw ProgramEnded();
  }

  void followProgress() {
    if (outcome_.ending != Ending::none) return;
    const int life = std::max(0, 状態::_ライフポイント);
    outcome_.lifeLost.at(outcome_.turnOfRun()) += std::max(0, std::exchange(life_, life) - life);
    if (game::ゲームオーバー::_終了中) outcome_.ending = Ending::gameOver;
    if (盤面._ゲーム画面.lastChild().name().starts_with("ゲームクリア")) outcome_.ending = Ending::clear;
    if (状態::_ステージ番号 == outcome_.stage && 状態::_ターン数 == outcome_.turn) return;
    outcome_.stage = 状態::_ステージ番号;
    outcome_.turn = 状態::_ターン数;
    turnBegan_ = outcome_.frames;
  }

  void checkNotStuck() {
    if (outcome_.frames % framesPerStuckCheck == 0 && waitsForPlayer()) couldAct_ = outcome_.frames;
    // A quick player leaves few frames in which the game waits, and the check can miss them all.
    if (!状態::_処理中 && !状態::_選択中) couldAct_ = outcome_.frames;
    if (outcome_.frames - couldAct_ > std::int64_t{patience} * framesPerSecond) {
      fail("the player has had no way to act for {} seconds: {}", patience, locks());
    }
    if (outcome_.frames - turnBegan_ > std::int64_t{longestTurnSeconds} * framesPerSecond) {
      fail("the turn has not come to an end in {} seconds: {}", longestTurnSeconds, locks());
    }
  }

  void log(std::string_view done) const {
    if (!setup_.verbose) return;
    fmt::print("{}-{} frame {} life {} coins {} trust {}: {}\n", outcome_.stage, outcome_.turn, outcome_.frames,
               状態::_ライフポイント, 状態::_所持コイン, 状態::_信用ポイント, done);
  }

  void keepSave() const {
    if (setup_.saves.empty()) return;
    std::filesystem::create_directories(setup_.saves);
    std::filesystem::copy_file(
        program_.savePath(),
        fmt::format("{}/seed{}-{}-{}.json", setup_.saves, setup_.seed, outcome_.stage, outcome_.turn),
        std::filesystem::copy_options::overwrite_existing);
  }

  /// Every panel, and the board whenever it comes back into view.
  void shootIfNew() {
    if (setup_.shots.empty()) return;
    const Object panel = topPanel();
    const std::string what = panel ? game::置換(panel.name(), "(Clone)", "") : "board";
    std::string name = fmt::format("{}-{}-{}", outcome_.stage, outcome_.turn, what);
    if (name != lastShot_) shoot(lastShot_ = std::move(name));
  }

  void shoot(std::string_view name) {
    if (setup_.shots.empty()) return;
    std::filesystem::create_directories(setup_.shots);
    platform::screenshot(fmt::format("{}/seed{}-{:03}-{}.png", setup_.shots, setup_.seed, ++shots_, name));
  }

  const RunSetup& setup_;
  Outcome& outcome_;
  Program program_;
  engine::Random dice_;  // the player's own
  Spotter spotter_;

  bool playing_ = false;  // in the run scene, and not just checking a resumed one
  int life_ = 0;
  int savingFrames_ = 0;
  std::int64_t couldAct_ = 0;
  std::int64_t turnBegan_ = 0;
  int shots_ = 0;
  std::string lastShot_;
};

}  // namespace

void playRun(const RunSetup& setup, Outcome& outcome) { Run(setup, outcome).play(); }

}  // namespace autoplay
