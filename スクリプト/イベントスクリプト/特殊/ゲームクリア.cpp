#include "スクリプト/イベントスクリプト/特殊/ゲームクリア.h"

#include "engine/table.h"
#include "スクリプト/アチーブメントマネジャー.h"
#include "スクリプト/カードのグレード.h"
#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(ゲームクリア) {
  MEMBERS(_パーティクル, _紙吹雪, _テキスト);
  ALIAS("_クリック", メニューへ);
}

namespace {

using 記録 = メニューマネジャー;

/// Ticks the leader off, if the list has a place for him. Tells whether the list is now complete.
template <std::size_t 人数>
bool 全員が達成(std::array<bool, 人数>& 達成済み) {
  const auto リーダー = static_cast<std::size_t>(記録::_使用リーダー);
  if (リーダー < 人数) 達成済み.at(リーダー) = true;
  return std::ranges::count(達成済み, false) == 0;
}

void ノーマルをクリア() {
  状態::_カードのアップグレード可能数 = 10;
  足す(記録::_ノーマルモードクリア数, 1);
  if (記録::_進行度 == 0) 記録::_進行度 = 1;
  アチーブメントマネジャー::実績解除("achievement_mission_completed");
}

void ラスボスを倒した() {
  状態::_カードのアップグレード可能数 = 11;
  記録::_進行度 = 2;
  if (全員が達成(記録::_クリア済み)) 記録::_マスターQ解禁 = true;
}

void トゥルーをクリア() {
  ラスボスを倒した();
  記録::_ハードモード解禁 = true;
  足す(記録::_トゥルーモードクリア数, 1);
  アチーブメントマネジャー::実績解除("achievement_youre_the_hero");
}

void ハードをクリア() {
  ラスボスを倒した();
  // The full count, at which the menu lets levels be taken off.
  カードのグレード::_レベルアップしたカード数 = static_cast<int>(カードのグレード::対象のカード().size());
  足す(記録::_ハードモードクリア数, 1);
  記録::_マスターQ解禁 = true;
  if (全員が達成(記録::_ハードモードクリア済み)) 記録::_完全クリア = true;
  アチーブメントマネジャー::実績解除("achievement_expert");
}

}  // namespace

void ゲームクリア::開く() {
  幕を下ろす();
  盤面._ラスボス演出パネル.setActive(false);
  engine::killAllTweens();
  _パーティクル.setActive(true);
  音(効果音::勝利);
  _紙吹雪->setEnabled(true);

  記録::_トゥルーモード解禁 = true;
  // In the order of モードの種類.
  constexpr std::array クリア{ノーマルをクリア, トゥルーをクリア, ハードをクリア};
  static_assert(クリア.size() == モードの種類.size());
  if (const auto 番号 =
          static_cast<std::size_t>(std::ranges::find(モードの種類, 記録::_プレイモード) - モードの種類.begin());
      番号 < クリア.size()) {
    クリア.at(番号)();
  }
  記録::_レビュー依頼ON = true;
  結果を残す();
  結果を見せる(_テキスト, object().get<engine::Button>());
}

}  // namespace game
