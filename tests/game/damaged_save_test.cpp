// The whole game against what can happen to its save file.

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "engine/content.h"
#include "engine/graphics.h"
#include "engine/json.h"
#include "engine/save_store.h"
#include "engine/scratch_folder.h"
#include "engine/stage.h"
#include "engine/world.h"
#include "platform/files.h"
#include "platform/text_layout.h"
#include "tests/doubles/forbidding_files.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "tools/harness/screen.h"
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

std::size_t count(std::string_view text, std::string_view part) {
  std::size_t times = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++times;
  return times;
}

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
  std::string bytesOf(const char* name) const {
    return platform::SystemFiles::real().read(pathOf(name)).value_or("missing");
  }

  std::string edited(std::string_view from, std::string_view to) const {
    return std::string(good).replace(good.find(from), from.size(), to);
  }

  /// What the game says on stderr on its way into a run.
  std::string enter() {
    CaptureStderr();
    EXPECT_NO_THROW(EXPECT_TRUE(enterRun(program)));
    return GetCapturedStderr();
  }

  /// Plants the save, with the good one as its backup.
  void plantWithBackup(const std::string& bytes, const std::string& backup) {
    plantSave(program, bytes);
    platform::SystemFiles::real().write(pathOf("save.backup.json"), backup);
  }

  static std::string textOf(Object shown) {
    return shown && shown.activeInTree() && shown.opacity() > 0 ? shown.find("テキスト").get<engine::Text>()->get()
                                                                : "";
  }
  /// The title's line about the save, or nothing.
  static std::string titleLine() { return textOf(engine::sceneRoot().search("セーブの知らせ")); }
  /// The note of a failed save, or nothing.
  static std::string failureNote() { return textOf(engine::sceneRoot().find("セーブ失敗の知らせ/表示")); }

  /// Whether the text on a plate is laid out within its box, which lies within the plate.
  static bool fitsItsPlate(Object plate) {
    return !platform::layOut(engine::textRunOf(*plate.find("テキスト").get<engine::Text>())).overflows;
  }

  /// The first thing drawn over the object where it shows, by its scene path; nothing where it is on top.
  static std::string drawnOver(Object shown) {
    std::vector<engine::Placed> stage;
    engine::collectStage(stage);
    const auto at = std::ranges::find(stage, shown.node(), &engine::Placed::node);
    if (at == stage.end()) return "";
    const engine::Bounds box = engine::boundsOf(at->transform, shown.node()->size);
    for (auto later = std::next(at); later != stage.end(); ++later) {
      const Object thing(later->node);
      const auto image = thing.get<engine::Image>();
      const auto text = thing.get<engine::Text>();
      const bool seen = later->opacity > 0 &&
                        ((image && image->sprite != "blank" && image->colour.a > 0) || (text && !text->get().empty()));
      const engine::Bounds over = engine::boundsOf(later->transform, later->node->size);
      const bool overlaps =
          over.low.x < box.high.x && box.low.x < over.high.x && over.low.y < box.high.y && box.low.y < over.high.y;
      if (seen && overlaps && !isWithin(thing, shown)) return pathOf(thing);
    }
    return "";
  }
  static std::string pathOf(Object thing) {
    std::string path = thing.name();
    for (Object up = thing.parent(); up; up = up.parent()) path = up.name() + "/" + path;
    return path;
  }

  static void expectProgressKept() {
    EXPECT_TRUE(game::メニューマネジャー::_ハードモード解禁);
    EXPECT_TRUE(game::カードのグレード::レベルアップ済み("コモン-にわか"));
  }

  test_doubles::Forbidding files{platform::SystemFiles::real()};
  Program program{files};
  std::string good;
};

TEST_F(DamagedSave, ACutEmptyOrForeignFileGivesWayToTheBackup) {
  for (const std::string& bad : {good.substr(0, good.size() / 2), std::string(), std::string("\x89PNG\r\n")}) {
    plantSave(program, bad);
    platform::SystemFiles::real().write(pathOf("save.backup.json"), good);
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
      {R"("_カード割合リストのリスト":[)", R"("_カード割合リストのリスト":[[1,0,0,0,0],)",
       "the odds of the cards are not whole"},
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

/// A limit on the size of files stops every write part of the way, as a full disk does.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit full{room, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit usual_{};
  void (*handler_)(int);
};

TEST_F(DamagedSave, TheTitleSaysWhatBecameOfTheSaveUntilThePlayerTapsOn) {
  // The file that failed is named, and apart from it the copy that is kept; a name is not parted from its particle.
  struct Case {
    std::string bytes, said, inEnglish;
  };
  const std::vector<Case> cases{
      {good.substr(0, good.size() / 2),
       "セーブデータ save.json\u00a0が壊れていたため、save.damaged-1.json\u00a0として残しました",
       "The save save.json was damaged; it is kept as save.damaged-1.json"},
      {edited(R"("format":1)", R"("format":2)"),
       "セーブデータ save.json\u00a0は新しい版のものだったため、save.newer-1.json\u00a0としてそのまま残しました",
       "The save save.json is from a newer version; it is kept as save.newer-1.json, unchanged"},
  };
  for (const auto& [bytes, said, inEnglish] : cases) {
    SCOPED_TRACE(inEnglish);
    plantSave(program, bytes);
    CaptureStderr();
    program.restart();
    GetCapturedStderr();
    EXPECT_THAT(titleLine(), HasSubstr(said));
    press("タイトル画面::_クリック");
    program.settle();
    EXPECT_EQ(titleLine(), "");

    program.device.language = "en";
    plantSave(program, bytes);
    CaptureStderr();
    program.restart();
    GetCapturedStderr();
    EXPECT_THAT(titleLine(), HasSubstr(inEnglish));
    program.device.language = "ja";
  }
  program.restart();
  EXPECT_EQ(titleLine(), "") << "a clean start says nothing";
}

// Odd shapes of the save folder, through the real title and a turn: the game starts without waiting on anything, the
// title names where the original went, the original is still on disk, and what the player does next is saved.
TEST_F(DamagedSave, AnOddSaveFolderStartsTheGameKeepsTheOriginalAndSavesOn) {
  namespace fs = std::filesystem;
  const engine::ScratchFolder elsewhere;
  const fs::path outside = fs::path(elsewhere.path()) / "outside.json";
  const std::string huge = R"({"format":1,"values":{"x":[)" + std::string(5'000'000, '0') + "]}}";
  const std::string newer = edited(R"("format":1)", R"("format":2)");
  struct Case {
    const char* what;
    std::function<void()> plant;
    std::string said;  // on the title; empty where nothing is wrong with the save itself
    std::function<bool()> originalKept;
  };
  const auto replaceSave = [&](const std::function<void(const std::string&)>& make) {
    plantSave(program, "");
    fs::remove(program.savePath());
    make(program.savePath());
  };
  const std::vector<Case> cases{
      {"a pipe", [&] { replaceSave([](const std::string& path) { mkfifo(path.c_str(), 0644); }); },
       "save.damaged-1.json", [&] { return fs::is_fifo(pathOf("save.damaged-1.json")); }},
      {"a link to an endless device",
       [&] { replaceSave([](const std::string& path) { fs::create_symlink("/dev/zero", path); }); },
       "save.damaged-1.json", [&] { return fs::read_symlink(pathOf("save.damaged-1.json")) == "/dev/zero"; }},
      {"a huge file", [&] { plantSave(program, huge); }, "save.damaged-1.json",
       [&] { return bytesOf("save.damaged-1.json") == huge; }},
      {"a newer format", [&] { plantSave(program, newer); }, "save.newer-1.json",
       [&] { return bytesOf("save.newer-1.json") == newer; }},
      {"a link where the new file goes",
       [&] {
         plantSave(program, good);
         platform::SystemFiles::real().write(outside, "outside");
         fs::create_symlink(outside, pathOf("save.json.new"));
       },
       "", [&] { return platform::SystemFiles::real().read(outside) == "outside"; }},
      {"a folder where the new file goes",
       [&] {
         plantSave(program, good);
         fs::create_directory(pathOf("save.json.new"));
       },
       "", [&] { return fs::is_directory(pathOf("save.json.new")); }},
  };
  for (const auto& [what, plant, said, originalKept] : cases) {
    SCOPED_TRACE(what);
    plant();
    alarm(60);  // a save that is waited on ends the test program rather than hanging it
    CaptureStderr();
    program.restart();
    GetCapturedStderr();
    if (said.empty()) {
      EXPECT_EQ(titleLine(), "");
    } else {
      EXPECT_THAT(titleLine(), HasSubstr(said));
    }
    const std::string before = bytesOf("save.json");
    startRun(program);
    playOneTurn(program);
    alarm(0);
    EXPECT_TRUE(originalKept());
    const std::string after = bytesOf("save.json");
    EXPECT_NE(after, before) << "the turn is saved";
    EXPECT_EQ(engine::json::parse(after)["format"], engine::SaveStore::formatVersion);
  }
}

TEST_F(DamagedSave, ARejectedPartIsTakenWholeFromTheBackup) {
  const std::size_t sprite = good.find(R"("sprite":")") + 10;
  ASSERT_NE(sprite, std::string::npos + 10) << "the run shows no picture of its own";
  const std::string picture = good.substr(sprite, good.find('"', sprite) - sprite);
  const auto showing = [&](const std::string& name) { return edited('"' + picture + '"', '"' + name + '"'); };
  const std::string noBoss = edited('"' + 状態::_現在のボス名 + '"', R"("誰か")");
  // The file's run differs from the backup's in a good value as well, which must not be kept from it.
  const std::string turn4 = R"("_ターン数":4)";
  const std::string laterNoBoss = std::string(noBoss).replace(noBoss.find(turn4), turn4.size(), R"("_ターン数":3)");
  struct Case {
    std::string save, backup, said;
    int stage, turn;
  };
  const std::vector<Case> cases{
      {laterNoBoss, good, R"(there is no boss "誰か"; it goes on from the backup)", 5, 4},
      {showing("../../../../x"), good, "none of the game's pictures; it goes on from the backup", 5, 4},
      {showing("/usr/share/pixmaps/x"), "", "which is none of the game's pictures", 1, 1},
      {showing("果物/ドリアン"), "", "which is none of the game's pictures", 1, 1},
      {noBoss, noBoss, R"(there is no boss "誰か")", 1, 1},
  };
  for (const auto& [save, backup, said, stage, turn] : cases) {
    SCOPED_TRACE(said);
    plantSave(program, save);
    if (!backup.empty()) platform::SystemFiles::real().write(pathOf("save.backup.json"), backup);
    EXPECT_THAT(enter(), HasSubstr(said));
    EXPECT_EQ(状態::_ステージ番号, stage);
    EXPECT_EQ(状態::_ターン数, turn);
    expectProgressKept();

    状態::_ライフポイント = 99;
    playOneTurn(program);
    EXPECT_EQ(enter(), "");
    EXPECT_EQ(状態::_ステージ番号, stage);
    EXPECT_EQ(状態::_ターン数, turn + 1);
  }
}

// The title says which progress went back, and to what: numbers where they are counts, and a mode or a leader by its
// name; the story's progress, which has no name that the player knows, only that it went back.
/// `count` times a terminal's escape that clears its screen, as a JSON string's inside writes it.
std::string ansi(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += R"(\u001b[2J)";
  return text;
}

/// Nothing on stderr that a terminal would act on, or that would turn or hide its text, and no line that floods it.
void expectNothingRawOn(const std::string& told) {
  const std::vector<std::string> raw{"\x1b",   "\r",     "\t",     "\x7f",   "\u0085", "\u009b",
                                     "\u00ad", "\u2028", "\u202e", "\u2066", "\u200b", "\ufeff"};
  for (const std::string& character : raw) EXPECT_EQ(told.find(character), std::string::npos) << "raw on stderr";
  for (std::size_t start = 0, end = 0; start < told.size(); start = end + 1) {
    end = std::min(told.find('\n', start), told.size());
    EXPECT_LT(end - start, 1000U) << "a line of stderr that floods the terminal";
  }
}

TEST_F(DamagedSave, ARejectedProgressValueIsTakenFromTheBackup) {
  struct Case {
    std::string key, from, to, backup, said;
    Value kept;
    std::string title;
    bool english = false;
  };
  const std::string leader = engine::content("リーダー").at(3)["name"].asString();
  const std::string leaderInEnglish = engine::content("リーダー").at(3)["en"].asString();
  const std::vector<Case> cases{
      {"進行度", R"("進行度":0)", R"("進行度":7)", R"("進行度":2)", R"("進行度" cannot be 7; the backup's value)", 2,
       "ストーリーの進み具合はバックアップの内容に戻りました"},
      {"進行度", R"("進行度":0)", R"("進行度":"two")", R"("進行度":2)", "(of the wrong type); the backup's value", 2,
       "ストーリーの進み具合はバックアップの内容に戻りました"},
      // A value that is refused is quoted as the file held it, and the backup's where that was refused as well.
      {"進行度", R"("進行度":0)", R"("進行度":-1)", R"("進行度":9)", R"("進行度" cannot be -1)", 0,
       "ストーリーの進み具合は -1\u00a0で、バックアップの 9\u00a0も使えない値だったため、初めの状態にしました"},
      {"進行度", R"("進行度":0)", R"("進行度":-1)", R"("進行度のない控え":0)", R"("進行度" cannot be -1)", 0,
       "save.damaged-2.json\u00a0として残しました\n"
       "ストーリーの進み具合は -1\u00a0で、使えない値だったため、初めの状態にしました"},
      {"使用リーダー", R"("使用リーダー":4)", R"("使用リーダー":5)", R"("使用リーダー":3)", "cannot be 5; the backup's",
       3, "選んだリーダーはバックアップの" + leader + "に戻りました"},
      {"使用リーダー", R"("使用リーダー":4)", R"("使用リーダー":5)", R"("使用リーダー":3)", "cannot be 5; the backup's",
       3, "The chosen leader went back to " + leaderInEnglish + ", as in the backup", true},
      {"プレイモード", R"("プレイモード":"ハード")", R"("プレイモード":"イージー")", R"("プレイモード":"トゥルー")",
       R"("プレイモード" cannot be "イージー"; the backup's)", "トゥルー",
       "選んだモードはバックアップのトゥルーモードに戻りました"},
      {"プレイモード", R"("プレイモード":"ハード")", R"("プレイモード":"イージー")", R"("プレイモード":"トゥルー")",
       R"("プレイモード" cannot be "イージー"; the backup's)", "トゥルー",
       "The chosen mode went back to True Mode, as in the backup", true},
      {"プレイモード", R"("プレイモード":"ハード")", R"("プレイモード":3)", R"("プレイモード":"ノーマル")",
       "(of the wrong type); the backup's value", "ノーマル",
       "The chosen mode went back to Normal Mode, as in the backup", true},
      {"プレイモード", R"("プレイモード":"ハード")", R"("プレイモード":"イージー")", R"("プレイモード":"イージー")",
       R"("プレイモード" cannot be "イージー")", "ノーマル",
       R"(The chosen mode held "イージー", which cannot be used, nor can the backup's "イージー"; it is Normal Mode now)",
       true},
      // Of the wrong type in save.json, and of no use in the backup: one refusal, quoting both, and nothing taken.
      {"プレイモード", R"("プレイモード":"ハード")", R"("プレイモード":3)", R"("プレイモード":"イージー")",
       R"("プレイモード" cannot be 3 (of the wrong type), nor can the backup's "イージー"; it is "ノーマル" now)",
       "ノーマル",
       R"(The chosen mode held 3, which cannot be used, nor can the backup's "イージー"; it is Normal Mode now)", true},
      {"進行度", R"("進行度":0)", R"("進行度":"two")", R"("進行度":9)",
       R"("進行度" cannot be "two" (of the wrong type), nor can the backup's 9; it is 0 now)", 0,
       "ストーリーの進み具合は \"two\"\u00a0で、バックアップの 9\u00a0も使えない値だったため、初めの状態にしました"},
      {"使用リーダー", R"("使用リーダー":4)", R"("使用リーダー":"x")", R"("使用リーダー":99)",
       R"("使用リーダー" cannot be "x" (of the wrong type), nor can the backup's 99; it is 0 now)", 0,
       R"(The chosen leader held "x", which cannot be used, nor can the backup's 99; it is )" +
           engine::content("リーダー").at(0)["en"].asString() + " now",
       true},
      // Quoted cut short, by the characters that the file held, and with nothing in it that could break the line, or
      // hide or turn the text about, as it is: on stderr too, where a terminal would take an escape for its own.
      {"プレイモード", R"("プレイモード":"ハード")", R"("プレイモード":"\u202e\u0085\nEasy mode that is none of ours")",
       R"("モードのない控え":0)", R"(cannot be "\u202e\u0085\u000aEasy mode that is none of ours")", "ノーマル",
       R"(The chosen mode held "\u202e\u0085\u000aEasy mode that …, which cannot be used; it is Normal Mode now)",
       true},
      {"プレイモード", R"("プレイモード":"ハード")",
       R"("プレイモード":"\r\tEasy mode\u2028none!\u001b[31m of \"ours\"\ufeff\u200b\u2066\ud83d\ude00")",
       R"("プレイモード":"\u00ad")",
       R"(cannot be "\u000d\u0009Easy mode\u2028none!\u001b[31m of \"ours\"\ufeff\u200b\u2066😀")", "ノーマル",
       R"(選んだモードは "\u000d\u0009Easy mode\u2028none!\u001b…)"
       "\u00a0で、バックアップの \"\\u00ad\"\u00a0も使えない値だったため、ノーマルモードにしました"},
      {"プレイモード", R"("プレイモード":"ハード")", R"("プレイモード":")" + ansi(100'000) + '"',
       R"("モードのない控え":0)", R"(cannot be "\u001b[2J\u001b[2J)", "ノーマル",
       R"(The chosen mode held "\u001b[2J\u001b[2J\u001b[2J\u001b[2J\u001b[…, which cannot be used)", true},
      // Numbers as the file wrote them, not as the game would.
      {"プレイモード", R"("プレイモード":"ハード")", R"("プレイモード":18446744073709551616)",
       R"("モードのない控え":0)", "wrong type", "ノーマル",
       "The chosen mode held 18446744073709551616, which cannot be used, and starts afresh", true},
      {"ノーマルモードクリア数", R"("ノーマルモードクリア数":0)", R"("ノーマルモードクリア数":1e300)",
       R"("ノーマルモードクリア数":18446744073709551616)",
       "cannot be 1e300 (of the wrong type), nor can the backup's 18446744073709551616; it is 0 now", 0,
       "ノーマルモードのクリア回数は 1e300\u00a0で、バックアップの 18446744073709551616\u00a0も使えない値だったため、"
       "0にしました"},
      // A clear count below 0, which no play makes, is refused as any count that cannot be, in either file.
      {"ノーマルモードクリア数", R"("ノーマルモードクリア数":0)", R"("ノーマルモードクリア数":-5)",
       R"("ノーマルモードクリア数":1)", R"("ノーマルモードクリア数" cannot be -5; the backup's value)", 1,
       "Normal Mode's clear count went back from -5 to 1, as in the backup", true},
      {"ノーマルモードクリア数", R"("ノーマルモードクリア数":0)", R"("ノーマルモードクリア数":-5)",
       R"("ノーマルモードクリア数":-2)", R"("ノーマルモードクリア数" cannot be -5)", 0,
       "ノーマルモードのクリア回数は -5\u00a0で、バックアップの -2\u00a0も使えない値だったため、0にしました"},
      {"ノーマルモードクリア数", R"("ノーマルモードクリア数":0)", R"("ノーマルモードクリア数":"3")",
       R"("ノーマルモードクリア数":-5)", R"(cannot be "3" (of the wrong type), nor can the backup's -5; it is 0 now)",
       0, R"(Normal Mode's clear count held "3", which cannot be used, nor can the backup's -5; it is 0 now)", true},
      {"ノーマルモードクリア数", R"("ノーマルモードクリア数":0)", R"("ノーマルモードクリア数":"3")",
       R"("ノーマルモードクリア数":1)", "(of the wrong type); the backup's value", 1,
       "セーブデータ save.json\u00a0の一部が壊れていたため、save.damaged-1.json\u00a0として、バックアップも "
       "save.damaged-2."
       "json\u00a0として残しました。進み具合のうちバックアップから取ったのは下に挙げたものだけで、ほかは "
       "save.json\u00a0のままです\n"
       "ノーマルモードのクリア回数は3でしたが、バックアップの1に戻りました"},
      {"ノーマルモードクリア数", R"("ノーマルモードクリア数":0)", R"("ノーマルモードクリア数":"3")",
       R"("ノーマルモードクリア数":1)", "(of the wrong type); the backup's value", 1,
       "Part of the save save.json was damaged; it is kept as save.damaged-1.json, and the backup as "
       "save.damaged-2.json. Of the progress, only what is named below comes from the backup; the rest is as in "
       "save.json\n"
       "Normal Mode's clear count went back from 3 to 1, as in the backup",
       true},
      {"ノーマルモードクリア数", R"("ノーマルモードクリア数":0)", R"("ノーマルモードクリア数":[3])",
       R"("ノーマルモードクリア数":"1")", "wrong type", 0,
       "ノーマルモードのクリア回数は [3]\u00a0で、バックアップの \"1\"\u00a0も使えない値だったため、0にしました"},
      {"チュートリアル済み", R"("チュートリアル済み":true)", R"("チュートリアル済み":"yes")",
       R"("チュートリアル済み":true)", "(of the wrong type); the backup's value", true,
       "The tutorial's completion went back to “yes”, as in the backup", true},
  };
  const std::map<std::string, std::function<Value()>> fields{
      {"進行度", [] { return Value(game::メニューマネジャー::_進行度); }},
      {"使用リーダー", [] { return Value(game::メニューマネジャー::_使用リーダー); }},
      {"プレイモード", [] { return Value(game::メニューマネジャー::_プレイモード); }},
      {"チュートリアル済み", [] { return Value(game::メニューマネジャー::_チュートリアル済み); }},
      {"ノーマルモードクリア数", [] { return Value(game::メニューマネジャー::_ノーマルモードクリア数); }}};
  const auto inEnglish = [](std::string bytes) {
    const std::string ja = R"("現在の言語":"ja")";
    return bytes.replace(bytes.find(ja), ja.size(), R"("現在の言語":"en")");
  };
  for (const auto& [key, from, to, backup, said, kept, title, english] : cases) {
    SCOPED_TRACE(to);
    const auto language = [&](std::string bytes) { return english ? inEnglish(std::move(bytes)) : bytes; };
    plantWithBackup(language(edited(from, to)), language(edited(from, backup)));
    CaptureStderr();
    program.restart();
    const std::string told = GetCapturedStderr();
    EXPECT_THAT(told, HasSubstr(said));
    EXPECT_EQ(count(told, "is damaged and is skipped"), 1) << "one refusal for the one key";
    expectNothingRawOn(told);
    EXPECT_THAT(titleLine(), HasSubstr(title));
    // The title says that something came from the backup only where something did.
    EXPECT_EQ(titleLine().find(english ? "from the backup;" : "バックアップから取った") != std::string::npos,
              told.find("the backup's value is used") != std::string::npos)
        << titleLine();
    EXPECT_TRUE(fitsItsPlate(engine::sceneRoot().search("セーブの知らせ"))) << "the title's line does not fit";
    EXPECT_EQ(fields.at(key)(), kept);
    expectProgressKept();
    enterRun(program);
    playOneTurn(program);
    playOneTurn(program);
    EXPECT_EQ(program.savedValues()[key], kept) << "and the saves keep it";
  }

  // Two values of one file, one refused in the backup too and one taken from it: the copies are told once, with how
  // little came from the backup, and each value on a line of its own.
  std::string both = edited(R"("ハードモードクリア数":0)", R"("ハードモードクリア数":"2")");
  const std::string normal = R"("ノーマルモードクリア数":0)";
  both.replace(both.find(normal), normal.size(), R"("ノーマルモードクリア数":"3")");
  plantWithBackup(both, edited(normal, R"("ノーマルモードクリア数":[1])"));
  CaptureStderr();
  program.restart();
  GetCapturedStderr();
  EXPECT_EQ(
      titleLine(),
      "セーブデータ save.json\u00a0の一部が壊れていたため、save.damaged-1.json\u00a0として、バックアップも "
      "save.damaged-2.json\u00a0として残しました。進み具合のうちバックアップから取ったのは下に挙げたものだけで、ほかは "
      "save.json\u00a0のままです\n"
      "ノーマルモードのクリア回数は \"3\"\u00a0で、バックアップの [1]\u00a0も使えない値だったため、0にしました\n"
      "ハードモードのクリア回数は2でしたが、バックアップの0に戻りました");
  EXPECT_TRUE(fitsItsPlate(engine::sceneRoot().search("セーブの知らせ"))) << "the title's line does not fit";

  // Flags of the cards' levels from the backup: a line of their own says so, as the line of the copies promises.
  plantWithBackup(edited(R"("_にわか":true)", R"("_にわか":"yes")"), good);
  CaptureStderr();
  program.restart();
  GetCapturedStderr();
  EXPECT_THAT(titleLine(),
              HasSubstr("ほかは save.json\u00a0のままです\nカードのレベルの一部はバックアップの内容に戻りました"));
  EXPECT_TRUE(game::カードのグレード::レベルアップ済み("コモン-にわか"));

  // Where save.json is of no use, the values come from the backup, and the rejected part is the backup's.
  plantWithBackup(good.substr(0, good.size() / 2), edited(normal, R"("ノーマルモードクリア数":"3")"));
  CaptureStderr();
  program.restart();
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("save.backup.json is damaged and is skipped"));
  EXPECT_THAT(titleLine(), HasSubstr("バックアップのセーブデータ save.backup.json\u00a0の一部が壊れていたため、"
                                     "save.damaged-2.json\u00a0として残しました\n"
                                     "ノーマルモードのクリア回数は \"3\"\u00a0で、使えない値だったため、0にしました"));
  EXPECT_TRUE(fitsItsPlate(engine::sceneRoot().search("セーブの知らせ"))) << "the title's line does not fit";

  // Where the plate cannot hold every value, the count of the rest sends the player to stderr: each is there, once.
  std::string five = both;
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {R"("トゥルーモードクリア数":0)", R"("トゥルーモードクリア数":"1")"},
           {R"("進行度":0)", R"("進行度":"two")"},
           {R"("使用リーダー":4)", R"("使用リーダー":"x")"}}) {
    five.replace(five.find(from), from.size(), to);
  }
  plantWithBackup(five, good);
  CaptureStderr();
  program.restart();
  const std::string told = GetCapturedStderr();
  for (const char* key :
       {"ノーマルモードクリア数", "トゥルーモードクリア数", "ハードモードクリア数", "進行度", "使用リーダー"})
    EXPECT_EQ(count(told, fmt::format(R"(("{}" )", key)), 1) << key;
  // Each as fully as the title's line would have told it: what the file held, and what became of it.
  for (const char* refusal :
       {R"("トゥルーモードクリア数" cannot be "1" (of the wrong type); the backup's value is used)",
        R"("進行度" cannot be "two" (of the wrong type); the backup's value is used)",
        R"("使用リーダー" cannot be "x" (of the wrong type); the backup's value is used)"})
    EXPECT_THAT(told, HasSubstr(refusal));
  EXPECT_THAT(titleLine(), HasSubstr("\nほかに4件あり、どれも標準エラー出力（stderr）に挙げています"));
}

TEST_F(DamagedSave, AFailedSaveIsToldAndSaveAndQuitStays) {
  enter();
  {
    const FullDisk full(good.size() / 2);
    CaptureStderr();
    状態::_ライフポイント = 99;
    playOneTurn(program);
    EXPECT_EQ(failureNote(), "セーブできませんでした。前のセーブデータは無事です") << "the autosave";

    press("_中断表示");
    program.settle();
    press("中断::_終了");
    program.settle();
    EXPECT_FALSE(program.device.hasQuit);
    EXPECT_EQ(failureNote(), "セーブできなかったため、終了しませんでした");
    EXPECT_EQ(topPanel().name(), "中断") << "to try again, or to play on";
    EXPECT_FALSE(topPanel().find("終了画面").active());
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("could not save"));
  }
  wait(5);
  EXPECT_EQ(failureNote(), "") << "the note goes by itself";
  press("中断::_終了");
  program.settle();
  EXPECT_TRUE(program.device.hasQuit) << "once there is room again";

  // The menu's save-and-quit, in English: the title leads to the menu, where no notice waits.
  setLanguage("en");
  game::メニューマネジャー::_ハードモード解禁パネル表示済み = true;
  game::メニューマネジャー::_カードのレベルアップ解除解禁パネル表示済み = true;
  game::メニューマネジャー::進行状況を書き込む();
  engine::saves().write("ロードする", false);
  program.restart();
  press("タイトル画面::_クリック");
  program.settle();
  {
    const FullDisk full(good.size() / 2);
    CaptureStderr();
    press("メニューのセーブとロードの処理::_セーブして終了");
    program.settle();
    GetCapturedStderr();
    EXPECT_FALSE(program.device.hasQuit);
    EXPECT_EQ(failureNote(), "Could not save, so the game did not quit");
  }
  press("メニューのセーブとロードの処理::_セーブして終了");
  program.settle();
  EXPECT_TRUE(program.device.hasQuit);
}

// Every way that progress was lost or hidden, through the real title and a turn. After the tap (or a close right after
// it) and a close, the bytes of every file that held progress are still in the folder; the next launch resumes the good
// run where there was one; the title, or the note at the top once the run is checked, says what happened, and never
// that a save is safe where none is; a later save lands wherever saving can work at all; and no failed step leaves
// anything behind.
TEST_F(DamagedSave, NoCopyOfProgressIsLostAndNoLossGoesUntold) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(program.savePath()).parent_path();
  const std::string turn4 = R"("_ターン数":4)";
  const auto turn3 = [&](std::string bytes) {
    return bytes.replace(bytes.find(turn4), turn4.size(), R"("_ターン数":3)");
  };
  const std::string noBoss = turn3(edited('"' + 状態::_現在のボス名 + '"', R"("誰か")"));
  const std::string stage7 = turn3(edited(R"("_ステージ番号":5)", R"("_ステージ番号":7)"));
  const std::size_t sprite = good.find(R"("sprite":")") + 10;
  const std::string picture = good.substr(sprite, good.find('"', sprite) - sprite);
  const std::string upward = turn3(edited('"' + picture + '"', R"("../x")"));
  const std::string older = edited(R"("_ターン数":4)", R"("_ターン数":2)");
  const std::string cut = good.substr(0, good.size() / 2);
  const std::string newer = edited(R"("format":1)", R"("format":2)");
  const auto backup = [&](const std::string& save, const std::string& bytes) {
    return [&, save, bytes] {
      plantSave(program, save);
      platform::SystemFiles::real().write(pathOf("save.backup.json"), bytes);
    };
  };
  const auto replaceFolder = [&](const std::function<void()>& make) {
    return [&, make] {
      fs::remove_all(folder);
      make();
    };
  };
  struct Case {
    const char* what;
    std::function<void()> plant;
    std::vector<std::string> kept;  // bytes that must still be in the folder after the close
    std::string title;              // within the title's line; empty where it says nothing
    std::string note;               // within the note at the top once the run is checked, or after its first turn
    int stage = 5;                  // where the next launch resumes; 0 where nothing was there to resume
    int turn = 4;                   // before the turn of the first launch
    bool closedAtTap = false;
    bool saves = true;                      // whether the first launch's turn was saved
    bool fullDisk = false;                  // through the first launch
    double lasts = 0;                       // the note stays at least this long
    std::function<void()> play = nullptr;   // in place of a turn
    bool once = false;                      // the note is shown once, over both launches
    std::function<void()> check = nullptr;  // after the first launch
  };
  // How long each note was up, at the longest; how often it came up; the first thing ever drawn over it; and whether
  // it showed above the game over.
  std::map<std::string, double> shownFor;
  std::map<std::string, int> timesShown;
  std::map<std::string, std::string> coveredBy;
  std::set<std::string> aboveGameOver;
  std::set<std::string> overflowing;
  std::string shown;
  double since = 0;
  const auto noteShown = [&](const std::string& note) {
    if (!note.empty()) {
      const Object plate = engine::sceneRoot().find("セーブ失敗の知らせ/表示");
      if (const std::string over = drawnOver(plate); !over.empty()) coveredBy.emplace(note, over);
      if (!fitsItsPlate(plate)) overflowing.insert(note);
      if (const Object over = engine::sceneRoot().search("ゲームオーバー"); over && isOnStage(over.find("画面")))
        aboveGameOver.insert(note);
    }
    if (note == shown) return;
    if (!shown.empty()) shownFor[shown] = std::max(shownFor[shown], engine::now() - since);
    if (!note.empty()) ++timesShown[note];
    shown = note;
    since = engine::now();
  };
  // 16 bytes of nonsense over the progress, or the file cut: the run in it can still be made out.
  const std::size_t progress = good.find(R"("カードのグレード")");
  const std::string scrambled =
      std::string(good).replace(progress + 4, 16, "\xe7\x01{]\x9c\"\x00\xff:q\x7f\x10\xbb%,\x03");
  const std::string cutAfterRun =
      good.substr(0, good.find(R"("_ターン数":4)", good.find(R"("ゲームマネジャー":{)")) + 40);
  const engine::ScratchFolder elsewhere;
  const std::string linked = elsewhere.path() + "/synced-save.json";
  const std::string wentBack = "ステージ5・ターン4のデータでしたが、バックアップのステージ5・ターン2から続けます";
  const std::string fromBackup = "\u00a0として残しました。バックアップから取ったのはランだけです";
  const std::string bothKept =
      "セーブデータ save.json\u00a0の一部が壊れていたため、save.damaged-1.json\u00a0として、バックアップも "
      "save.damaged-2.json";
  // The board's note of a rejected run says what it cost, as the title does, where the stage and turn can be made out.
  const std::string noBossAt4 = edited('"' + 状態::_現在のボス名 + '"', R"("誰か")");
  const std::string stage7At4 = edited(R"("_ステージ番号":5)", R"("_ステージ番号":7)");
  const auto inEnglish = [](std::string bytes) {
    const std::string ja = R"("現在の言語":"ja")";
    return bytes.replace(bytes.find(ja), ja.size(), R"("現在の言語":"en")");
  };
  const std::string notKept = "ここにはセーブできないため、進み具合は残りません";
  // The save with some values of its progress put otherwise.
  const auto with = [](std::string bytes, const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [from, to] : values) bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
  };
  const std::pair<std::string, std::string> modeOf3{R"("プレイモード":"ハード")", R"("プレイモード":3)"};
  const std::pair<std::string, std::string> noMode{R"("プレイモード":"ハード")", R"("プレイモード":"イージー")"};
  const std::vector<std::pair<std::string, std::string>> threeCounts{
      {R"("ノーマルモードクリア数":0)", R"("ノーマルモードクリア数":"3")"},
      {R"("トゥルーモードクリア数":0)", R"("トゥルーモードクリア数":"2")"},
      {R"("ハードモードクリア数":0)", R"("ハードモードクリア数":"1")"}};
  std::vector<std::pair<std::string, std::string>> fiveValues = threeCounts;
  fiveValues.emplace_back(R"("進行度":0)", R"("進行度":"two")");
  fiveValues.emplace_back(R"("使用リーダー":4)", R"("使用リーダー":"x")");
  const std::string copies =
      "Part of the save save.json was damaged; it is kept as save.damaged-1.json, and the "
      "backup as save.damaged-2.json";
  const std::string fewFromBackup =
      ". Of the progress, only what is named below comes from the backup; the rest is "
      "as in save.json";
  const std::string countBack = "Normal Mode's clear count went back from 3 to 0, as in the backup";
  const std::vector<Case> cases{
      {"a run with no such boss and a good backup", backup(noBoss, good), {noBoss, good}, "", fromBackup},
      {"the same, closed right after the tap", backup(noBoss, good), {noBoss, good}, "", "", 5, 4, true},
      {"a picture ../x, closed right after the tap", backup(upward, good), {upward, good}, "", "", 5, 4, true},
      {"stage 7 and a good backup", backup(stage7, good), {stage7, good}, "", fromBackup},
      {"a run with no such boss and an older backup",
       backup(noBossAt4, older),
       {noBossAt4, older},
       "",
       bothKept + fromBackup + "\n" + wentBack,
       5,
       2},
      {"the same in English",
       backup(inEnglish(noBossAt4), inEnglish(older)),
       {inEnglish(noBossAt4), inEnglish(older)},
       "",
       "Part of the save save.json was damaged; it is kept as save.damaged-1.json, and the backup as "
       "save.damaged-2.json. Only the run is the backup's\nIt held stage 5, turn 4, so the run goes on from stage 5, "
       "turn 2",
       5,
       2},
      {"a run with no such boss and a backup without a run",
       backup(noBossAt4, edited(R"("ロードする":true)", R"("ロードする":false)")),
       {noBossAt4},
       "",
       bothKept + "\u00a0として残しました\nステージ5・ターン4の途中だったランは、続きから遊べません",
       1,
       1},
      {"stage 7 and an older backup: only the stage and turn played now",
       backup(stage7At4, older),
       {stage7At4, older},
       "",
       fromBackup + "\nバックアップのステージ5・ターン2から続けます",
       5,
       2},
      // One refusal for the one key, quoting both files, and no word of the backup, from which nothing came.
      {"a mode of the wrong type, and one of no use in the backup",
       backup(inEnglish(with(good, {modeOf3})), inEnglish(with(good, {noMode}))),
       {inEnglish(with(good, {modeOf3})), inEnglish(with(good, {noMode}))},
       copies +
           "\nThe chosen mode held 3, which cannot be used, nor can the backup's \"イージー\"; it is Normal Mode now"},
      {"the same in Japanese",
       backup(with(good, {modeOf3}), with(good, {noMode})),
       {with(good, {modeOf3}), with(good, {noMode})},
       bothKept +
           "\u00a0として残しました\n選んだモードは 3\u00a0で、バックアップの \"イージー\"\u00a0も使えない値だったため、"
           "ノーマルモードにしました"},
      // As many values as the plate holds, and how many more, and where they are listed.
      {"three counts taken from the backup",
       backup(inEnglish(with(good, threeCounts)), inEnglish(good)),
       {inEnglish(with(good, threeCounts)), inEnglish(good)},
       copies + fewFromBackup + "\n" + countBack + "\nAnd 2 more, each listed on stderr"},
      {"five values, in Japanese",
       backup(with(good, fiveValues), good),
       {with(good, fiveValues), good},
       bothKept + "\u00a0として残しました。進み具合のうちバックアップから取ったのは下に挙げたものだけで、ほかは "
                  "save.json\u00a0のままです\n選んだリーダーはバックアップのマスターQに戻りました\n"
                  "ほかに4件あり、どれも標準エラー出力（stderr）に挙げています"},
      // The title tells the copies and the value; the board, that the run is the backup's as well, and what it cost.
      {"a run with no such boss and a value of no use, and an older backup",
       backup(inEnglish(with(noBossAt4, {threeCounts[0]})), inEnglish(older)),
       {inEnglish(with(noBossAt4, {threeCounts[0]})), inEnglish(older)},
       copies + fewFromBackup + "\n" + countBack,
       "The run in save.json was damaged as well, so the run is the backup's\nIt held stage 5, turn 4, so the run goes "
       "on from stage 5, turn 2",
       5,
       2},
      {"the same in Japanese",
       backup(with(noBossAt4, {threeCounts[0]}), older),
       {with(noBossAt4, {threeCounts[0]}), older},
       "進み具合のうちバックアップから取ったのは下に挙げたものだけで、ほかは save.json\u00a0のままです\n"
       "ノーマルモードのクリア回数は3でしたが、バックアップの0に戻りました",
       "save.json\u00a0のランも壊れていたため、ランはバックアップのものです\n" + wentBack,
       5,
       2},
      {"the same beside 300 old copies",
       [&] {
         backup(stage7, good)();
         for (int number = 1; number <= 300; ++number) {
           platform::SystemFiles::real().write(pathOf(fmt::format("save.damaged-{}.json", number).c_str()), "old");
         }
       },
       {stage7, good},
       "",
       "save.damaged-301.json\u00a0として、バックアップも save.damaged-302.json" + fromBackup},
      {"a cut backup beside a good save",
       backup(good, cut),
       {cut},
       "バックアップのセーブデータ save.backup.json\u00a0が壊れていたため、save.damaged-1.json\u00a0として残しました"},
      {"a newer backup beside a good save",
       backup(good, newer),
       {newer},
       "バックアップのセーブデータ "
       "save.backup.json\u00a0は新しい版のものだったため、save.newer-1.json\u00a0としてそのまま残しました"},
      {"an unreadable older backup beside a good save",
       [&] {
         backup(good, older)();
         files.unreadable = {"save.backup.json"};
       },
       {older},
       "バックアップのセーブデータ "
       "save.backup.json\u00a0を読み込めなかったため、save.unreadable-1.json\u00a0として残しました"},
      // The file that could not be read is named, and then the copy that keeps it.
      {"an unreadable save and an older backup",
       [&] {
         backup(good, older)();
         files.unreadable = {"save.json"};
       },
       {good},
       "セーブデータ save.json\u00a0を読み込めなかったため、save.unreadable-1.json\u00a0として残しました\n" + wentBack,
       "",
       5,
       2},
      {"the same in English",
       [&] {
         backup(inEnglish(good), inEnglish(older))();
         files.unreadable = {"save.json"};
       },
       {inEnglish(good)},
       "The save save.json could not be read; it is kept as save.unreadable-1.json\nIt held stage 5, turn 4, so the "
       "run goes on from stage 5, turn 2",
       "",
       5,
       2},
      // Said at the title, not first by the save that fails; the note of each save says it again.
      {"a good save in a folder that cannot be written",
       [&] {
         backup(good, older)();
         files.shut = true;
       },
       {good, older},
       notKept,
       notKept,
       5,
       4,
       false,
       false},
      {"the same in English",
       [&] {
         backup(inEnglish(good), inEnglish(older))();
         files.shut = true;
       },
       {inEnglish(good), inEnglish(older)},
       "Nothing can be saved here: progress will not be kept",
       "Nothing can be saved here: progress will not be kept",
       5,
       4,
       false,
       false},
      // The link is told with what it costs; the first save puts a file of the folder's own in its place.
      {"save.json a link to nothing, and an older backup",
       [&] {
         backup(good, older)();
         fs::remove(program.savePath());
         fs::create_symlink(linked, program.savePath());
       },
       {},
       "セーブデータが見つかりませんでした。リンク先の " + linked +
           "\u00a0にファイルがありません\nバックアップのステージ5・ターン2から続けます",
       "save.json\u00a0はファイルのない " + linked +
           "\u00a0へのリンクでした。今後はこのフォルダーのファイルにセーブします",
       5,
       2,
       false,
       true,
       false,
       0,
       nullptr,
       false,
       [&] {
         EXPECT_FALSE(fs::exists(fs::symlink_status(linked))) << "nothing is written through the link";
         EXPECT_FALSE(fs::is_symlink(program.savePath()));
       }},
      {"the same in English",
       [&] {
         backup(inEnglish(good), inEnglish(older))();
         fs::remove(program.savePath());
         fs::create_symlink(linked, program.savePath());
       },
       {},
       "The save was missing: save.json is a link to " + linked +
           ", where there is no file\nThe run goes on from stage 5, turn 2, as in the backup",
       "save.json was a link to " + linked + ", where there was no file; the game now saves to a file of its own",
       5,
       2},
      // A path shows as the file system holds it, but for what could turn the text about.
      {"save.json a link to nothing whose name turns the text about",
       [&] {
         backup(inEnglish(good), inEnglish(older))();
         fs::remove(program.savePath());
         fs::create_symlink(linked + "\u202enosj.json", program.savePath());
       },
       {},
       "The save was missing: save.json is a link to " + linked +
           "\\u202enosj.json, where there is no file\nThe run goes on from stage 5, turn 2, as in the backup",
       "save.json was a link to " + linked +
           "\\u202enosj.json, where there was no file; the game now saves to a file of its own",
       5,
       2},
      {"a pipe as the backup of a good save",
       [&] {
         plantSave(program, good);
         mkfifo(pathOf("save.backup.json").c_str(), 0644);
       },
       {},
       "バックアップのセーブデータ save.backup.json\u00a0が壊れていたため、save.damaged-1.json\u00a0として残しました"},
      {"a folder with a file in it as the backup",
       [&] {
         plantSave(program, good);
         fs::create_directory(pathOf("save.backup.json"));
         platform::SystemFiles::real().write(pathOf("save.backup.json") + "/theirs", older);
       },
       {older},
       "バックアップのセーブデータ save.backup.json\u00a0が壊れていたため、save.damaged-1.json\u00a0として残しました"},
      {"a file as the save folder",
       replaceFolder([&] { platform::SystemFiles::real().write(folder, good); }),
       {good},
       notKept,
       notKept,
       0,
       1,
       false,
       false},
      {"a dangling link as the save folder",
       replaceFolder([&] { fs::create_symlink(folder.string() + "-nowhere", folder); }),
       {},
       notKept,
       notKept,
       0,
       1,
       false,
       false},
      {"an unreadable save in a folder that cannot be written",
       [&] {
         backup(good, good)();
         files.unreadable = {"save.json"};
         files.shut = true;
       },
       {good},
       "セーブデータ save.json\u00a0を読み込めませんでした\nバックアップのステージ5・ターン4から続けます\n" + notKept,
       notKept,
       5,
       4,
       false,
       false},
      {"the progress scrambled, the run intact, and an older backup",
       backup(scrambled, older),
       {scrambled},
       "セーブデータ save.json\u00a0が壊れていたため、save.damaged-1.json\u00a0として残しました\n" + wentBack,
       "",
       5,
       2},
      {"a save cut after its run, and an older backup",
       backup(cutAfterRun, older),
       {cutAfterRun},
       "セーブデータ save.json\u00a0が壊れていたため、save.damaged-1.json\u00a0として残しました\n" + wentBack,
       "",
       5,
       2},
      {"a cut save and an older backup in a folder that cannot be written",
       [&] {
         backup(cutAfterRun, older)();
         files.shut = true;
       },
       {cutAfterRun, older},
       "セーブデータ save.json\u00a0が壊れていました。手を付けずにそのまま残します\n" + wentBack + "\n" + notKept,
       notKept,
       5,
       2,
       false,
       false},
      {"both files cut in a folder that cannot be written: four lines",
       [&] {
         backup(cutAfterRun, cut)();
         files.shut = true;
       },
       {cutAfterRun, cut},
       "セーブデータ save.json\u00a0が壊れていました。手を付けずにそのまま残します\n"
       "ステージ5・ターン4の途中だったランは、続きから遊べません\n" +
           notKept +
           "\nバックアップのセーブデータ save.backup.json\u00a0が壊れていました。手を付けずにそのまま残します",
       notKept,
       0,
       1,
       false,
       false},
      {"a full disk at the game over",
       [&] { plantSave(program, good); },
       {good},
       "",
       "セーブできませんでした。前のセーブデータは無事です",
       5,
       4,
       false,
       false,
       true,
       3.9,
       [&] {
         状態::_ライフポイント = 0;
         wait(6);
       }},
      {"save.json as a link to a file elsewhere",
       [&] {
         plantSave(program, good);
         fs::rename(program.savePath(), linked);
         fs::create_symlink(linked, program.savePath());
       },
       {},
       "",
       "save.json\u00a0は " + linked + "\u00a0へのリンクでした。今後はこのフォルダーのファイルにセーブし、" + linked +
           "\u00a0は更新しません",
       5,
       4,
       false,
       true,
       false,
       3.9,
       nullptr,
       true,
       [&] {
         EXPECT_EQ(platform::SystemFiles::real().read(linked), good) << "nothing is written through the link";
         EXPECT_FALSE(fs::is_symlink(program.savePath()));
         fs::remove(linked);
       }},
      // The save at the scene change into a new run fails: its note stays its full time in the run's scene.
      {"a full disk at the start of a new run",
       [&] { plantSave(program, edited(R"("ロードする":true)", R"("ロードする":false)")); },
       {edited(R"("ロードする":true)", R"("ロードする":false)")},
       "",
       "セーブできませんでした。前のセーブデータは無事です",
       1,
       1,
       false,
       false,
       true,
       3.9},
  };
  alarm(120);  // a pipe that is waited on ends the test program rather than hanging it
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    files.open();
    row.plant();
    shownFor.clear();
    timesShown.clear();
    coveredBy.clear();
    aboveGameOver.clear();
    overflowing.clear();
    afterEveryStep = [&] { noteShown(failureNote()); };
    std::optional<FullDisk> full;
    if (row.fullDisk) full.emplace(good.size() / 2);
    CaptureStderr();
    program.restart();
    if (row.title.empty()) {
      EXPECT_EQ(titleLine(), "");
    } else {
      EXPECT_THAT(titleLine(), HasSubstr(row.title));
      EXPECT_EQ(drawnOver(engine::sceneRoot().search("セーブの知らせ")), "") << "over the title's line";
      EXPECT_TRUE(fitsItsPlate(engine::sceneRoot().search("セーブの知らせ"))) << "the title's line does not fit";
    }
    // Where nothing could be read, the player seems new: this one has played before.
    game::メニューマネジャー::_チュートリアル済み = true;
    if (row.closedAtTap) {
      press("タイトル画面::_クリック");
      program.restart();  // the window is closed in the frame of the tap
    } else {
      ASSERT_TRUE(tapIntoRun(program));
      if (row.stage != 0) EXPECT_EQ(状態::_ステージ番号, row.stage) << "the good run";
      if (row.play) {
        row.play();
      } else {
        状態::_ライフポイント = 99;
        playOneTurn(program);
      }
    }
    const std::string said = GetCapturedStderr();
    noteShown("");
    if (!row.note.empty()) {
      const auto note = std::ranges::find_if(
          shownFor, [&](const auto& seen) { return seen.first.find(row.note) != std::string::npos; });
      if (note == shownFor.end()) {
        ADD_FAILURE() << "never shown: " << row.note;
      } else {
        EXPECT_GE(note->second, row.lasts) << note->first;
      }
      if (row.play) EXPECT_TRUE(aboveGameOver.contains(note->first)) << "shown while the game over is";
    }
    for (const auto& [note, over] : coveredBy) ADD_FAILURE() << over << " is drawn over the note " << note;
    for (const std::string& note : overflowing) ADD_FAILURE() << "the note does not fit its plate: " << note;
    if (row.stage == 0) {
      EXPECT_FALSE(std::ranges::any_of(shownFor, [](const auto& seen) {
        return seen.first.find("無事") != std::string::npos;
      })) << "there is no earlier save to be safe";
    }

    std::vector<std::string> inFolder;
    if (fs::is_regular_file(fs::symlink_status(folder)))
      inFolder.push_back(*platform::SystemFiles::real().read(folder));
    if (fs::is_directory(folder)) {
      for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        EXPECT_FALSE(name.starts_with("save.json.new-")) << "left by a failed save";
        if (!entry.is_regular_file()) continue;
        inFolder.push_back(platform::SystemFiles::real().read(entry.path()).value_or(""));
        EXPECT_FALSE(inFolder.back().empty() && name.starts_with("save.")) << name << " is left by a failed copy";
      }
    }
    for (const std::string& bytes : row.kept) {
      EXPECT_NE(std::ranges::count(inFolder, bytes), 0) << "lost: " << bytes.size() << " bytes\n" << said;
    }
    if (row.check) row.check();
    if (row.stage == 0) {
      afterEveryStep = nullptr;
      continue;
    }

    full.reset();
    files.open();
    CaptureStderr();
    ASSERT_TRUE(enterRun(program));
    GetCapturedStderr();
    EXPECT_EQ(状態::_ステージ番号, row.stage) << said;
    EXPECT_EQ(状態::_ターン数, row.turn + (row.closedAtTap || !row.saves ? 0 : 1)) << said;
    状態::_ライフポイント = 99;
    playOneTurn(program);
    EXPECT_EQ(program.savedValues()["ゲームマネジャー"]["_ターン数"], 状態::_ターン数) << "a later save lands";
    afterEveryStep = nullptr;
    noteShown("");
    if (row.once) EXPECT_EQ(timesShown[row.note], 1) << row.note;
  }
  alarm(0);
}

/// The files in the folder, with their bytes.
std::map<std::string, std::string> contentsOf(const std::filesystem::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    contents[file.path().filename()] = platform::SystemFiles::real().read(file.path()).value_or("?");
  }
  return contents;
}

TEST(SaveFolder, ASecondCopyOfTheGameIsRefusedAndTouchesNothing) {
  const engine::ScratchFolder scratch;
  const std::string folder = scratch.path() + "/five-rows";
  std::optional<engine::FolderLock> first = platform::SystemFiles::real().lockFolder(folder);
  ASSERT_TRUE(first);
  EXPECT_FALSE(platform::SystemFiles::real().lockFolder(folder)) << "within one process";

  platform::SystemFiles::real().write(folder + "/save.json", R"({"format":1,"values":{}})");
  const auto before = contentsOf(folder);
  const auto game = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "five-rows";
  // With no display to show it on, the game's message goes to stderr alone.
  const std::string command =
      fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME='{}' timeout 60 '{}' 2>&1",
                  scratch.path(), game.string());
  FILE* const pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string said(4096, '\0');
  said.resize(std::fread(said.data(), 1, said.size(), pipe));
  const int status = pclose(pipe);
  EXPECT_THAT(said, HasSubstr("Five Rows is already running"));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_EQ(contentsOf(folder), before);

  first.reset();
  EXPECT_TRUE(platform::SystemFiles::real().lockFolder(folder)) << "once the first copy has gone";
}

/// Another copy of the game takes the folder just before this one asks, so that the real lock refuses.
class HeldElsewhere : public platform::SystemFiles {
 public:
  std::optional<engine::FolderLock> lockFolder(const std::string& folder) override {
    other_.reset();
    other_ = SystemFiles::lockFolder(folder);
    EXPECT_TRUE(other_.has_value());
    return SystemFiles::lockFolder(folder);
  }

 private:
  std::optional<engine::FolderLock> other_;
};

/// Refuses the lock as where another copy holds it, with no other copy there.
class Refusing : public platform::SystemFiles {
 public:
  std::optional<engine::FolderLock> lockFolder(const std::string&) override { return std::nullopt; }
};

TEST(SaveFolder, ARefusalThroughFilesTurnsTheGameAwayAsAnotherCopyDoes) {
  const std::pair<const char*, std::function<std::unique_ptr<engine::Files>()>> cases[] = {
      {"another copy holds the folder", [] { return std::make_unique<HeldElsewhere>(); }},
      {"the lock is refused through Files", [] { return std::make_unique<Refusing>(); }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    const std::unique_ptr<engine::Files> files = make();
    Program program{*files};
    const auto folder = std::filesystem::path(program.savePath()).parent_path();
    const std::string save = R"({"format":1,"values":{"damaged":)";
    platform::SystemFiles::real().write(program.savePath(), save);
    const auto before = contentsOf(folder);

    program.restart();
    EXPECT_FALSE(program.holdsFolder());
    EXPECT_TRUE(program.device.hasQuit);
    EXPECT_EQ(engine::sceneRoot().childCount(), 0) << "no scene is made";
    EXPECT_EQ(contentsOf(folder), before) << "a damaged save is neither read nor set aside";
  }
}

TEST(SaveFolder, TheGameHoldsItsFolderWhileItPlays) {
  Program program{platform::SystemFiles::unsynced()};
  program.launch();
  ASSERT_TRUE(program.holdsFolder());
  const auto folder = std::filesystem::path(program.savePath()).parent_path();
  EXPECT_FALSE(platform::SystemFiles::real().lockFolder(folder)) << "a second copy is turned away";
  program.restart();
  EXPECT_TRUE(program.holdsFolder()) << "a restarted copy takes it again";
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
