// The whole game against what can happen to its save file.

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <random>

#include "engine/json.h"
#include "engine/world.h"
#include "tools/harness/arranging.h"
#include "tools/harness/trial.h"
#include "スクリプト/カードのグレード.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/盤面.h"

namespace harness {
namespace {

using engine::Value;
using game::状態;
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

class DamagedSave : public testing::Test {
 protected:
  /// Two autosaves, so that the backup holds the run as well.
  void SetUp() override {
    startCrowdedRun(program);
    game::メニューマネジャー::_ハードモード解禁 = true;
    game::メニューマネジャー::進行状況を書き込む();
    autosave(program);
    autosave(program);
    good = bytesOf("save.json");
  }

  std::string pathOf(const char* name) const {
    return std::filesystem::path(program.savePath()).replace_filename(name);
  }
  std::string bytesOf(const char* name) const { return engine::Files::real().read(pathOf(name)).value_or("missing"); }

  std::string edited(std::string_view from, std::string_view to) const {
    return std::string(good).replace(good.find(from), from.size(), to);
  }

  /// What the game says on stderr on its way into a run.
  std::string enter() {
    CaptureStderr();
    EXPECT_NO_THROW(EXPECT_TRUE(enterRun(program)));
    return GetCapturedStderr();
  }

  static void expectProgressKept() {
    EXPECT_TRUE(game::メニューマネジャー::_ハードモード解禁);
    EXPECT_TRUE(game::カードのグレード::レベルアップ済み("コモン-にわか"));
  }

  Program program{engine::Files::real()};
  std::string good;
};

TEST_F(DamagedSave, ACutEmptyOrForeignFileGivesWayToTheBackup) {
  for (const std::string& bad : {good.substr(0, good.size() / 2), std::string(), std::string("\x89PNG\r\n")}) {
    plantSave(program, bad);
    engine::Files::real().write(pathOf("save.backup.json"), good);
    EXPECT_THAT(enter(), HasSubstr("starts from the backup"));
    EXPECT_EQ(状態::_ステージ番号, 5);
    EXPECT_EQ(bytesOf("save.damaged-1.json"), bad);
    expectProgressKept();
    playOneTurn(program);
  }
}

TEST_F(DamagedSave, ASenselessRunCostsOnlyThatRun) {
  struct Case {
    std::string from, to, said;
  };
  const std::string enemy = "敵一覧/" + game::盤面._敵配置場所[1].child(0).name();
  const std::vector<Case> cases{
      {R"("_ターン数":4)", R"("_ターン数":"four")", "the value of _ターン数 does not fit"},
      {R"("_ステージ番号":5)", R"("_ステージ番号":7)", "there is no such stage"},
      {'"' + 状態::_現在のボス名 + '"', R"("誰か")", R"(there is no boss "誰か")"},
      {R"("_計画書":)", R"("_計画書":2000000000,"?":)", "_計画書 cannot be 2000000000"},
      {enemy, "敵一覧/誰か", R"(there is no template "敵一覧/誰か")"},
      {R"("敵":{)", R"("敵":{"changed":{"敵配置場所0":{"added":[{"from":"カード一覧/コモン-にわか"}]}}},"?":{)",
       "敵配置場所0/コモン-にわか does not belong there"},
      {R"("控え":{)", R"("?":{)", R"("控え" is missing)"},
      {R"("控え":{)", R"("控え":{"gone":["控え場所2"],)", R"(lacks "控え場所2")"},
  };
  for (const auto& [from, to, said] : cases) {
    SCOPED_TRACE(to);
    plantSave(program, edited(from, to));
    const std::string line = enter();
    EXPECT_THAT(line, HasSubstr(said));
    EXPECT_EQ(std::ranges::count(line, '\n'), 1) << line;
    EXPECT_THAT(bytesOf("save.damaged-1.json"), HasSubstr(to));
    EXPECT_EQ(状態::_ステージ番号, 1);
    playOneTurn(program);

    EXPECT_EQ(enter(), "") << "the next start is a clean one";
    expectProgressKept();
  }
}

TEST_F(DamagedSave, AFileOfANewerVersionOutlastsARunUntouched) {
  const std::string newer = edited(R"("format":1)", R"("format":2)");
  plantSave(program, newer);
  CaptureStderr();
  program.restart();
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("newer version"));
  startRun(program);
  playOneTurn(program);
  EXPECT_EQ(bytesOf("save.newer-1.json"), newer);
  EXPECT_NE(bytesOf("save.json"), "missing");
}

// A limit on the size of files stops a write part of the way, as a full disk does.
TEST_F(DamagedSave, OnAFullDiskTheGameGoesOnAndTheOldSaveStays) {
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{good.size() / 2, usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  CaptureStderr();
  EXPECT_NO_THROW(enterRun(program); 状態::_ライフポイント = 10; playOneTurn(program));
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("could not save"));
  EXPECT_EQ(bytesOf("save.json"), good);

  EXPECT_EQ(autosave(program)["ゲームマネジャー"]["_ターン数"], 5) << "once there is room again";
}

/// The saves are told apart by a counter; `finished` is that of the last one that was seen through.
[[noreturn]] void saveWithoutEnd(std::atomic<int>& finished) noexcept {
  for (const pid_t parent = getppid(); getppid() == parent; finished = 状態::_ギャンブル失敗数) {
    ++状態::_ギャンブル失敗数;
    game::盤面.係<game::セーブとロードの処理>()->_セーブ();
    wait(0.05);
  }
  _exit(1);
}

TEST_F(DamagedSave, AProcessKilledAroundItsAutosavesLeavesTheOldOrTheNewSave) {
  void* const shared =
      mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& finished = *new (shared) std::atomic<int>;
  engine::Random dice(std::random_device{}());
  int cutOff = 0;
  int newer = 0;
  for (int round = 0; round < 20; ++round) {
    const int first = finished = 状態::_ギャンブル失敗数;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) saveWithoutEnd(finished);
    int status = 0;
    while (finished == first) ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "it ended by itself";
    usleep(dice.range(0, 20'000));
    kill(child, SIGKILL);
    waitpid(child, &status, 0);

    for (const auto& entry : std::filesystem::directory_iterator(pathOf(""))) {
      cutOff += entry.path().filename().string().starts_with("save.json.new-") ? 1 : 0;
    }
    ASSERT_EQ(enter(), "");
    ASSERT_EQ(状態::_ステージ番号, 5);
    ASSERT_THAT(状態::_ギャンブル失敗数 - finished, testing::AnyOf(0, 1));
    newer += 状態::_ギャンブル失敗数 - finished;
  }
  fmt::print("{} kills came before the new file had its name, and {} just after\n", cutOff, newer);
  munmap(shared, sizeof(std::atomic<int>));
}

}  // namespace
}  // namespace harness
