#include "スクリプト/セーブの知らせ.h"

#include <fmt/format.h>

#include "engine/content.h"
#include "engine/save_store.h"
#include "engine/table.h"
#include "engine/world.h"

namespace game {

COMPONENT_TABLE(セーブの失敗の知らせ) { MEMBERS(_表示, _テキスト, _表示秒数); }

namespace {

using engine::SaveNotice;
using engine::saves;
using engine::Words;

Words 文(const char* 知らせ, const std::string& ファイル名 = {}) {
  const Words 型 = engine::content("セーブの知らせ", 知らせ)["text"].asWords();
  return {fmt::format(fmt::runtime(型.ja), ファイル名), fmt::format(fmt::runtime(型.en), ファイル名)};
}

const char* 名前(SaveNotice::Kind 種類) {
  switch (種類) {
    case SaveNotice::Kind::setAside: return "setAside";
    case SaveNotice::Kind::newer: return "newer";
    case SaveNotice::Kind::unreadable: return "unreadable";
    case SaveNotice::Kind::notKept: return "notKept";
    case SaveNotice::Kind::saveFailed: break;
  }
  return "saveFailed";
}

// Shared by the scenes, so that a new scene does not tell of a failure that the last one told.
const engine::SaveStore* 見た店 = nullptr;
std::size_t 見た数 = 0;
bool 終了をやめたところ = false;

}  // namespace

std::optional<Words> 始まりの知らせ() {
  for (const SaveNotice& 知らせ : saves().notices()) {
    if (知らせ.kind != SaveNotice::Kind::saveFailed) return 文(名前(知らせ.kind), 知らせ.keptAs);
  }
  return std::nullopt;
}

void セーブの失敗の知らせ::終了をやめた() { 終了をやめたところ = true; }

void セーブの失敗の知らせ::onFrame() {
  const auto& 知らせ = saves().notices();
  // The title clears them once they have been seen, and a test may begin with a new store.
  if (見た店 != &saves() || 見た数 > 知らせ.size()) 見た数 = 0;
  見た店 = &saves();
  for (; 見た数 < 知らせ.size(); ++見た数) {
    if (知らせ[見た数].kind == SaveNotice::Kind::saveFailed) 表示する("saveFailed");
  }
  if (std::exchange(終了をやめたところ, false)) 表示する("quitHeld");

  _残り秒数 -= engine::stepSeconds;
  _表示.setActive(_残り秒数 > 0);
}

void セーブの失敗の知らせ::表示する(const char* 知らせ) {
  _テキスト->set(文(知らせ));
  _残り秒数 = _表示秒数;
}

}  // namespace game
