#include "スクリプト/セーブの知らせ.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <string_view>
#include <vector>

#include "engine/content.h"
#include "engine/quoting.h"
#include "engine/save_store.h"
#include "engine/table.h"
#include "engine/world.h"
#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/ランの検査.h"

namespace game {

COMPONENT_TABLE(セーブの失敗の知らせ) { MEMBERS(_表示, _テキスト); }

namespace {

using engine::SaveNotice;
using engine::saves;
using engine::Words;

/// A text of the game's, with the values in the places that it numbers.
template <class... Values>
Words 文(const char* 知らせ, const Values&... 値) {
  const Words 型 = engine::content("セーブの知らせ", 知らせ)["text"].asWords();
  return {fmt::format(fmt::runtime(型.ja), 値...), fmt::format(fmt::runtime(型.en), 値...)};
}

const char* 名前(const SaveNotice& 知らせ) {
  const bool 控え = 知らせ.ofBackup;
  const bool 名あり = !知らせ.keptAs.empty();
  switch (知らせ.kind) {
    case SaveNotice::Kind::setAside:
      if (知らせ.leftInPlace) return 控え ? "backupDamagedLeft" : "damagedLeft";
      return 控え ? "backupSetAside" : "setAside";
    case SaveNotice::Kind::newer: return 控え ? "backupNewer" : "newer";
    case SaveNotice::Kind::unreadable:
      if (知らせ.leftInPlace) return 控え ? "backupUnreadableLeft" : "unreadableLeft";
      return 控え ? "backupUnreadable" : "unreadable";
    case SaveNotice::Kind::missing: return "missing";
    case SaveNotice::Kind::notKept: return "notKept";
    case SaveNotice::Kind::firstSaveFailed: return "firstSaveFailed";
    case SaveNotice::Kind::partDamaged:
      if (控え) return 名あり ? "backupPartDamaged" : "backupPartSkipped";
      [[fallthrough]];
    case SaveNotice::Kind::partFromBackup: {
      // Each copy that is kept, save.json's and the backup's, is named.
      const bool 控えも = !知らせ.backupKeptAs.empty();
      if (名あり) return 控えも ? "partDamagedBackupKept" : "partDamaged";
      return 控えも ? "partSkippedBackupKept" : "partSkipped";
    }
    case SaveNotice::Kind::linkReplaced: return "linkReplaced";
    case SaveNotice::Kind::missingReplaced: return "missingReplaced";
    case SaveNotice::Kind::saveFailed: break;
  }
  return "saveFailed";
}

/// A failed save, and a link that a save replaced, are told where they happen; everything else found before the
/// title's tap, on the title.
bool その場で告げる(const SaveNotice& 知らせ) {
  return 知らせ.kind == SaveNotice::Kind::saveFailed || 知らせ.kind == SaveNotice::Kind::firstSaveFailed ||
         知らせ.kind == SaveNotice::Kind::linkReplaced || 知らせ.kind == SaveNotice::Kind::missingReplaced;
}

/// What the latest save came to: a newer one of these says all that an older one did.
bool 結果の知らせ(const SaveNotice& 知らせ) {
  return 知らせ.kind == SaveNotice::Kind::saveFailed || 知らせ.kind == SaveNotice::Kind::firstSaveFailed ||
         知らせ.kind == SaveNotice::Kind::notKept;
}

struct ステージとターン {
  int ステージ = 0;
  int ターン = 0;
};

/// The number just after `キー` at or after `から`, or nothing.
std::optional<int> 数の後(std::string_view 中身, std::string_view キー, std::size_t から) {
  const std::size_t 場所 = 中身.find(キー, から);
  if (場所 == std::string_view::npos) return std::nullopt;
  const char* 始め = 中身.data() + 場所 + キー.size();
  int 数 = 0;
  const auto [終わり, 誤り] = std::from_chars(始め, 中身.data() + 中身.size(), 数);
  if (誤り != std::errc() || 数 < 1) return std::nullopt;
  return 数;
}

/// Where the suspended run in a file that could not be used had got to, as far as its bytes still say.
std::optional<ステージとターン> 残っていたラン(std::string_view 中身) {
  if (中身.find(R"("ロードする":true)") == std::string_view::npos) return std::nullopt;
  const std::size_t 記録 = 中身.find(R"("ゲームマネジャー":{)");
  if (記録 == std::string_view::npos) return std::nullopt;
  const auto ステージ = 数の後(中身, R"("_ステージ番号":)", 記録);
  const auto ターン = 数の後(中身, R"("_ターン数":)", 記録);
  // A rejected run may hold a stage or turn that no run can reach: that tells the player nothing.
  if (!ステージ || !ターン || !あり得るステージとターン(*ステージ, *ターン)) return std::nullopt;
  return ステージとターン{*ステージ, *ターン};
}

/// Where the run that goes on now stands: the suspended run of the file in use, the backup's where save.json was
/// of no use.
std::optional<ステージとターン> 続けるラン() {
  if (saves().get("ロードする") != engine::Value(true)) return std::nullopt;
  const engine::Value& 記録 = saves().get("ゲームマネジャー");
  const int ステージ = 記録["_ステージ番号"].asInt();
  const int ターン = 記録["_ターン数"].asInt();
  if (ステージ < 1 || ターン < 1) return std::nullopt;
  return ステージとターン{ステージ, ターン};
}

/// For save.json that could not be used, or its suspended run that was rejected: what the player loses, on a line of
/// its own.
std::optional<Words> 失ったもの(const SaveNotice& 知らせ) {
  const bool 使えなかった = 知らせ.kind == SaveNotice::Kind::setAside || 知らせ.kind == SaveNotice::Kind::newer ||
                            知らせ.kind == SaveNotice::Kind::unreadable || 知らせ.kind == SaveNotice::Kind::missing;
  // A backup of no use beside save.json costs nothing; a rejected run of the backup's, its run.
  if (!(使えなかった || 知らせ.ofRun) || (使えなかった && 知らせ.ofBackup)) return std::nullopt;
  // A missing save has no bytes; its notice names where the link led.
  const auto 中身 = 知らせ.kind == SaveNotice::Kind::missing ? std::nullopt : saves().bytesOf(知らせ);
  const auto 前 = 中身 ? 残っていたラン(*中身) : std::nullopt;
  const auto 今 = 続けるラン();
  if (前 && 今) return 文("runWentBack", 前->ステージ, 前->ターン, 今->ステージ, 今->ターン);
  if (今) return 文("runFromBackup", 今->ステージ, 今->ターン);
  if (前) return 文("runLost", 前->ステージ, 前->ターン);
  return std::nullopt;
}

struct 項目の名 {
  Words 名;
  bool 数 = false;  // a count, whose numbers mean something to the player
};

/// The player's name for a value of the progress, as its key in the save says it.
項目の名 項目名(const std::string& キー) {
  if (const engine::Value& 項目 = engine::content("セーブの項目", キー); !項目.isNull()) {
    return {項目["text"].asWords(), 項目["count"] == engine::Value(true)};
  }
  // The leaders' clears: a key each, named by the leader's own name.
  for (std::size_t i = 0; i < リーダーの呼び名.size(); ++i) {
    for (const char* 種類 : {"でクリア済み", "でハードモードクリア済み"}) {
      if (キー != std::string(リーダーの呼び名.at(i)) + 種類) continue;
      const engine::Value& リーダー = engine::content("リーダー").at(i);
      const Words 型 = engine::content("セーブの項目", 種類)["text"].asWords();
      return {{fmt::format(fmt::runtime(型.ja), リーダー["name"].asString()),
               fmt::format(fmt::runtime(型.en), リーダー["en"].asString())}};
    }
  }
  const char* 仲間 = キー.ends_with("パネル表示済み") ? "パネル表示済み" : "その他";
  return {engine::content("セーブの項目", 仲間)["text"].asWords()};
}

/// The player's name for what a value of the progress holds now, as the save writes it: a count's number, a mode's
/// or a leader's name, a language, yes or no (as その他 names them for every flag). Nothing where the player has no
/// name for it (the story's progress).
std::optional<Words> 値の名(const std::string& キー, bool 数, const std::string& 値) {
  if (値.empty()) return std::nullopt;
  if (数) return Words{値, 値};
  if (キー == "使用リーダー") {
    const engine::Value& リーダー = engine::content("リーダー").at(std::stoi(値));
    return Words{リーダー["name"].asString(), リーダー["en"].asString()};
  }
  const engine::Value& 名 = engine::content("セーブの項目", キー)["values"][値];
  if (!名.isNull()) return 名.asWords();
  if (値 == "true" || 値 == "false") return engine::content("セーブの項目", "その他")["values"][値].asWords();
  return std::nullopt;
}

/// Which value of the progress a rejected part was, and what it is now, on a line of its own.
std::optional<Words> 戻った進み具合(const SaveNotice& 知らせ) {
  const SaveNotice::Change& 値 = 知らせ.change;
  if (値.part.empty()) return std::nullopt;
  const auto [名, 数] = 項目名(値.part);
  const auto 名で = [&](const char* 型, const auto&... 他) {
    const Words 文面 = engine::content("セーブの知らせ", 型)["text"].asWords();
    return Words{fmt::format(fmt::runtime(文面.ja), 名.ja, 他.ja...),
                 fmt::format(fmt::runtime(文面.en), 名.en, 他.en...)};
  };
  // What it held is named only of a count: a leader or a mode that the game rejected has no name.
  const std::optional<Words> 前 = 数 ? 値の名(値.part, 数, 値.was) : std::nullopt;
  const std::optional<Words> 今 = 値の名(値.part, 数, 値.now);
  if (知らせ.kind == SaveNotice::Kind::partFromBackup) {
    if (前 && 今) return 名で("progressWentBack", *前, *今);
    if (今) return 名で("progressToBackupValue", *今);
    return 名で("progressToBackup");
  }
  // A value that nothing was made of is quoted as the file held it, and the backup's too where it was refused as well.
  const Words 元{値.held, 値.held};
  const Words 控え{値.backupHeld, 値.backupHeld};
  const bool 控えも = !値.backupHeld.empty();
  if (今) return 控えも ? 名で("progressResetWithBackup", 元, 控え, *今) : 名で("progressReset", 元, *今);
  return 控えも ? 名で("progressAfreshWithBackup", 元, 控え) : 名で("progressAfresh", 元);
}

/// A sentence of the game's that takes in another, in each language.
Words 包んで(const char* 知らせ, const Words& 中) {
  const Words 型 = engine::content("セーブの知らせ", 知らせ)["text"].asWords();
  return {fmt::format(fmt::runtime(型.ja), 中.ja), fmt::format(fmt::runtime(型.en), 中.en)};
}

struct 知らせの行 {
  Words 文;
  bool 値 = false;  // which value of the progress was rejected: where all do not fit, these give way to a count
};

// The copies that the title named, so that the board's note of a run rejected after it names them no more.
std::vector<std::string> 告げた写し;

/// `控えから取った`: of the notices told together, one took a value of the progress from the backup, so that the
/// line that names the copies says how little came from it, whichever notice gives that line.
std::vector<知らせの行> 行々(const SaveNotice& 知らせ, bool 控えから取った = false) {
  const bool 告げた = 知らせ.ofRun && !知らせ.ofBackup && !知らせ.keptAs.empty() &&
                      std::ranges::find(告げた写し, 知らせ.keptAs) != 告げた写し.end();
  // A link's target is the player's own path, shown as the file system holds it but for what could hide or turn it.
  constexpr std::size_t 最長の道 = 200;
  std::vector<知らせの行> 行{{文(名前(知らせ), engine::safeToShow(知らせ.keptAs, 最長の道), 知らせ.backupKeptAs)}};
  if (告げた) {
    // The title said which copy held what, and that only the values it named came from the backup.
    行.front().文 = 文(知らせ.kind == SaveNotice::Kind::partFromBackup ? "runAlsoFromBackup" : "runAlsoDamaged");
  } else if (知らせ.kind == SaveNotice::Kind::partFromBackup ||
             (控えから取った && 知らせ.kind == SaveNotice::Kind::partDamaged && !知らせ.ofBackup)) {
    行.front().文 = 包んで(知らせ.ofRun ? "onlyRunFromBackup" : "onlyNamedFromBackup", 行.front().文);
  }
  if (const auto 続き = 戻った進み具合(知らせ)) 行.push_back({*続き, true});
  if (const auto 続き = 失ったもの(知らせ)) 行.push_back({*続き});
  return 行;
}

Words 一行(const SaveNotice& 知らせ) {
  Words 全部;
  for (const 知らせの行& 行 : 行々(知らせ)) {
    全部.ja += (全部.ja.empty() ? "" : "\n") + 行.文.ja;
    全部.en += (全部.en.empty() ? "" : "\n") + 行.文.en;
  }
  return 全部;
}

/// The line in the place of the values that the title's box has no room for, `残り` of them, beside `見せた` shown.
Words 残りの値(std::size_t 見せた, std::size_t 残り) {
  if (残り == 1) return 文(見せた == 0 ? "valueElsewhere" : "oneMoreValue");
  return 文(見せた == 0 ? "valuesElsewhere" : "moreValues", 残り);
}

/// The lines in one language, with as many of the values as the box holds: where all do not fit, the last of them
/// give way to a line that counts them and says where each is listed.
std::string 収めた文(const std::vector<知らせの行>& 行, bool 日本語, const 始まりの知らせが収まるか& 収まる) {
  const auto 言語で = [日本語](const Words& 文面) { return 日本語 ? 文面.ja : 文面.en; };
  const auto つなぐ = [&](std::size_t 残す値) {
    std::string 全部;
    std::size_t 値 = 0;
    for (const 知らせの行& 一つ : 行) {
      const bool 見せる = !一つ.値 || 値++ < 残す値;
      const bool 数える = 一つ.値 && 値 == 残す値 + 1;  // the first that gives way
      if (!見せる && !数える) continue;
      const std::size_t 全ての値 = std::ranges::count(行, true, &知らせの行::値);
      全部 += (全部.empty() ? "" : "\n") + 言語で(見せる ? 一つ.文 : 残りの値(残す値, 全ての値 - 残す値));
    }
    return 全部;
  };
  const auto 値の数 = static_cast<std::size_t>(std::ranges::count(行, true, &知らせの行::値));
  for (std::size_t 残す値 = 値の数;; --残す値) {
    std::string 全部 = つなぐ(残す値);
    if (残す値 == 0 || !収まる || 収まる(全部, 日本語)) return 全部;
  }
}

// Shared by the scenes, so that a new scene does not tell of a failure that the last one told, and a note shown just
// before a scene change stays its full time.
std::uint64_t 見た店 = 0;  // its serial
std::size_t 見た数 = 0;
bool 終了をやめたところ = false;
bool 始まりを告げた = false;  // the title has been tapped: what is found from now on, the note tells

struct 知らせの文 {
  Words 文;
  bool 結果 = false;  // see 結果の知らせ
};
std::optional<知らせの文> 表示中の文;
std::deque<知らせの文> 待っている文;  // each is shown in turn, for its full time
double 消える時刻 = 0;
std::size_t 表示番号 = 0;

// The title asks for its line in every frame, and it may read a file: it is made again only when the notices change.
std::vector<SaveNotice> 始まりに見た知らせ;
std::vector<知らせの行> 始まりの行;
std::optional<Words> 収めた始まりの文;

/// A test may begin with a new store, and with it a new start.
void 店を確かめる() {
  if (見た店 == saves().serial()) return;
  見た店 = saves().serial();
  見た数 = 0;
  始まりを告げた = false;
  表示中の文.reset();
  待っている文.clear();
  始まりに見た知らせ.clear();
  始まりの行.clear();
  収めた始まりの文.reset();
  告げた写し.clear();
}

void 見せ始める(知らせの文 文) {
  表示中の文 = std::move(文);
  消える時刻 = engine::now() + セーブの失敗の知らせ::表示秒数;
  ++表示番号;
}

/// A note for the latest save shows at once, in the place of one for an earlier save; a note that it pushes aside
/// comes next. The same note again starts its time afresh; any other waits for those before it.
void 表示する(知らせの文 文) {
  const bool 表示中 = 表示中の文 && engine::now() < 消える時刻;
  if (表示中 && (表示中の文->文 == 文.文 || (表示中の文->結果 && 文.結果))) return 見せ始める(std::move(文));
  for (知らせの文& 待ち : 待っている文) {
    if (待ち.文 == 文.文 || (待ち.結果 && 文.結果)) {
      待ち = std::move(文);
      return;
    }
  }
  if (表示中 && 文.結果) 待っている文.push_front(std::move(*表示中の文));
  if (表示中 && !文.結果) return 待っている文.push_back(std::move(文));
  見せ始める(std::move(文));
}

/// A number as the player reads it, where the value holds one (the string "3" too); nothing otherwise.
std::string 数として(const engine::Value& 値) {
  if (値.isInt()) return std::to_string(値.asInt64());
  if (!値.isString()) return "";
  const std::string& 字 = 値.asString();
  long long 数 = 0;
  const auto [終わり, 誤り] = std::from_chars(字.data(), 字.data() + 字.size(), 数);
  return 誤り == std::errc() && 終わり == 字.data() + 字.size() && !字.empty() ? std::to_string(数) : "";
}

/// What a rejected value held, as the player may read it: as the file wrote it, cut short, and with every character
/// that could end the line, hide the text around it or turn it about written out as its number.
std::string 見せられる形(const engine::Value& 値) {
  constexpr std::size_t 最長 = 20;  // characters, the ellipsis among them
  return engine::quoted(値, 最長);
}

}  // namespace

SaveNotice::Change 戻った値(const std::string& キー, const engine::Value& 前, const engine::Value& 今,
                            const engine::Value* 断った控え) {
  SaveNotice::Change 値{キー, "", "", 見せられる形(前), 断った控え ? 見せられる形(*断った控え) : ""};
  if (engine::content("セーブの項目", キー)["count"] == engine::Value(true)) {
    値.was = 数として(前);
    値.now = 数として(今);
    return 値;
  }
  // What it holds now has passed the checks; what it held, of the wrong type or out of range, has no name.
  if (今.isBool()) 値.now = 今.asBool() ? "true" : "false";
  if (今.isString()) 値.now = 今.asString();
  if (キー == "使用リーダー" && 今.isInt() && 今.asInt() >= 0 && 今.asInt() < std::ssize(engine::content("リーダー")))
    値.now = std::to_string(今.asInt());
  return 値;
}

std::optional<Words> 始まりの知らせ(const 始まりの知らせが収まるか& 収まる) {
  店を確かめる();
  if (始まりに見た知らせ.empty() || 始まりに見た知らせ != saves().notices()) {
    始まりに見た知らせ = saves().notices();
    始まりの行.clear();
    収めた始まりの文.reset();
    // Line by line, so that several rejected values under one notice of the copy each add only their own line.
    const bool 控えから取った = std::ranges::any_of(saves().notices(), [](const SaveNotice& 知らせ) {
      return 知らせ.kind == SaveNotice::Kind::partFromBackup && !知らせ.ofRun;
    });
    for (const SaveNotice& 知らせ : saves().notices()) {
      if (その場で告げる(知らせ)) continue;
      for (知らせの行& 行 : 行々(知らせ, 控えから取った)) {
        const bool 見た = std::ranges::any_of(始まりの行, [&](const 知らせの行& 前) { return 前.文 == 行.文; });
        if (!見た) 始まりの行.push_back(std::move(行));
      }
    }
  }
  if (始まりの行.empty()) return std::nullopt;
  if (!収まる) return Words{収めた文(始まりの行, true, nullptr), 収めた文(始まりの行, false, nullptr)};
  if (!収めた始まりの文) {
    収めた始まりの文 = Words{収めた文(始まりの行, true, 収まる), 収めた文(始まりの行, false, 収まる)};
  }
  return 収めた始まりの文;
}

void 始まりの知らせを読み直す() {
  始まりに見た知らせ.clear();
  始まりの行.clear();
  収めた始まりの文.reset();
}

void 始まりの知らせを終える() {
  店を確かめる();
  始まりを告げた = true;
  for (const SaveNotice& 知らせ : saves().notices()) {
    const bool 部分 = 知らせ.kind == SaveNotice::Kind::partDamaged || 知らせ.kind == SaveNotice::Kind::partFromBackup;
    if (部分 && !知らせ.ofBackup && !その場で告げる(知らせ)) 告げた写し.push_back(知らせ.keptAs);
  }
  saves().clearNotices();
}

void セーブの失敗の知らせ::終了をやめた() { 終了をやめたところ = true; }

void セーブの失敗の知らせ::onFrame() {
  const auto& 知らせ = saves().notices();
  店を確かめる();
  if (見た数 > 知らせ.size()) 見た数 = 0;  // the title has cleared them
  for (; 見た数 < 知らせ.size(); ++見た数) {
    const SaveNotice& 一つ = 知らせ[見た数];
    if (その場で告げる(一つ) || 始まりを告げた) 表示する({一行(一つ), 結果の知らせ(一つ)});
  }
  if (std::exchange(終了をやめたところ, false)) 表示する({文("quitHeld"), true});
  if (!待っている文.empty() && engine::now() >= 消える時刻) {
    見せ始める(std::move(待っている文.front()));
    待っている文.pop_front();
  }

  const bool 見せる = 表示中の文 && engine::now() < 消える時刻;
  if (見せる && _見せた番号 != 表示番号) {
    _テキスト->set(表示中の文->文);
    _見せた番号 = 表示番号;
  }
  _表示.setActive(見せる);
}

}  // namespace game
