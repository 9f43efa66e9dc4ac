#include "スクリプト/セーブの知らせ.h"

#include <fmt/format.h>

#include "engine/content.h"
#include "engine/save_store.h"
#include "engine/table.h"
#include "engine/world.h"

namespace game {

COMPONENT_TABLE(セーブの失敗の知らせ) { MEMBERS(_表示, _テキスト); }

namespace {

using engine::SaveNotice;
using engine::saves;
using engine::Words;

Words 文(const char* 知らせ, const std::string& ファイル名 = {}) {
  const Words 型 = engine::content("セーブの知らせ", 知らせ)["text"].asWords();
  return {fmt::format(fmt::runtime(型.ja), ファイル名), fmt::format(fmt::runtime(型.en), ファイル名)};
}

const char* 名前(const SaveNotice& 知らせ) {
  const bool 控え = 知らせ.ofBackup;
  const bool 名あり = !知らせ.keptAs.empty();
  switch (知らせ.kind) {
    case SaveNotice::Kind::setAside: return 控え ? "backupSetAside" : "setAside";
    case SaveNotice::Kind::newer: return 控え ? "backupNewer" : "newer";
    case SaveNotice::Kind::unreadable: return 控え ? "backupUnreadable" : "unreadable";
    case SaveNotice::Kind::notKept: return "notKept";
    case SaveNotice::Kind::firstSaveFailed: return "firstSaveFailed";
    case SaveNotice::Kind::partDamaged: return 名あり ? "partDamaged" : "partSkipped";
    case SaveNotice::Kind::partFromBackup: return 名あり ? "partFromBackup" : "partSkippedFromBackup";
    case SaveNotice::Kind::saveFailed: break;
  }
  return "saveFailed";
}

/// A failed save is told where it happens; everything else found before the title's tap, on the title.
bool 失敗(const SaveNotice& 知らせ) {
  return 知らせ.kind == SaveNotice::Kind::saveFailed || 知らせ.kind == SaveNotice::Kind::firstSaveFailed;
}

// Shared by the scenes, so that a new scene does not tell of a failure that the last one told, and a note shown just
// before a scene change stays its full time.
const engine::SaveStore* 見た店 = nullptr;
std::size_t 見た数 = 0;
bool 終了をやめたところ = false;
bool 始まりを告げた = false;  // the title has been tapped: what is found from now on, the note tells
std::optional<Words> 表示中の文;
double 消える時刻 = 0;
std::size_t 表示番号 = 0;

/// A test may begin with a new store, and with it a new start.
void 店を確かめる() {
  if (見た店 == &saves()) return;
  見た店 = &saves();
  見た数 = 0;
  始まりを告げた = false;
  表示中の文.reset();
}

void 表示する(Words 文) {
  表示中の文 = std::move(文);
  消える時刻 = engine::now() + セーブの失敗の知らせ::表示秒数;
  ++表示番号;
}

}  // namespace

std::optional<Words> 始まりの知らせ() {
  std::optional<Words> 全部;
  for (const SaveNotice& 知らせ : saves().notices()) {
    if (失敗(知らせ)) continue;
    const Words 一行 = 文(名前(知らせ), 知らせ.keptAs);
    if (!全部) {
      全部 = 一行;
    } else if (全部->ja.find(一行.ja) == std::string::npos) {
      全部->ja += "\n" + 一行.ja;
      全部->en += "\n" + 一行.en;
    }
  }
  return 全部;
}

void 始まりの知らせを終える() {
  店を確かめる();
  始まりを告げた = true;
  saves().clearNotices();
}

void セーブの失敗の知らせ::終了をやめた() { 終了をやめたところ = true; }

void セーブの失敗の知らせ::onFrame() {
  const auto& 知らせ = saves().notices();
  店を確かめる();
  if (見た数 > 知らせ.size()) 見た数 = 0;  // the title has cleared them
  for (; 見た数 < 知らせ.size(); ++見た数) {
    if (失敗(知らせ[見た数]) || 始まりを告げた) 表示する(文(名前(知らせ[見た数]), 知らせ[見た数].keptAs));
  }
  if (std::exchange(終了をやめたところ, false)) 表示する(文("quitHeld"));

  const bool 見せる = 表示中の文 && engine::now() < 消える時刻;
  if (見せる && _見せた番号 != 表示番号) {
    _テキスト->set(*表示中の文);
    _見せた番号 = 表示番号;
  }
  _表示.setActive(見せる);
}

}  // namespace game
