/*
 * Queues the steps of an effect and opens the panels and fights that such steps call for. Steps
 * run later in the order they were added, so 仕上げる has to come last to put the end action behind
 * them. The functions that open something act at once, and so belong inside a step.
 */
#include "スクリプト/手順.h"

#include "スクリプト/イベントの生成.h"
#include "スクリプト/イベントスクリプト/特殊/アイテム選択.h"
#include "スクリプト/対象.h"
#include "スクリプト/敵の処理.h"
#include "スクリプト/選択パネル.h"

namespace game {

手順& 手順::実行(Action 処理) {
  流れ_.call(std::move(処理));
  return *this;
}

手順& 手順::待つ(float 秒) {
  流れ_.wait(秒);
  return *this;
}

手順& 手順::動かす(engine::Tween 動き) {
  流れ_.then(std::move(動き));
  return *this;
}

void 手順::仕上げる() {
  if (終了_) 実行(終了を引き取る());
}

void その場で戦わせる(手順& 順, int 列, std::function<int()> パワー差) {
  const Ref<敵の処理> 相手 = 敵(列).敵の中身();
  const Object 体 = 相手.object();
  順.実行([体] { 体.setLifted(true); });
  順.動かす(moveTo(体, {0, -400}, 0.3F)).実行([相手, 列] {
    if (相手) 味方(列).見せる({効果音::痛い衝突, "戦闘"});
  });
  順.動かす(moveTo(体, {}, 0.3F)).実行([相手, 列, パワー差 = std::move(パワー差)] {
    if (!相手) return;
    相手.object().setLifted(false);
    // パワー差 is called once and serves both sides: -4 leaves the enemy at -4 and the ally at 4,
    // while 4 leaves the ally at 0.
    相手->_敵のパワー = 相手->_元のパワー = パワー差();
    味方(列).パワーを(相手->道連れにする() ? 0 : std::max(0, 差(0, 相手->_敵のパワー)));
  });
}

namespace {

void 選択に移る() {
  選択パネル::閉じかけを片付ける();
  状態::_処理中 = false;
  状態::_選択中 = true;
  状態::_効果によるイベント呼び出し = true;
}

}  // namespace

Object 効果でパネルを開く(std::string_view 名前) {
  const Object パネル = 盤面._特殊イベント一覧.find(名前).copy(盤面._ゲーム画面);
  // Without a copy the flags stay as they are, or _選択中 would be set with no panel to choose from.
  if (パネル) 選択に移る();
  return パネル;
}

void アイテムの選択を開く(int レアリティ, int 数) {
  constexpr std::array パネル名{"特殊6", "特殊7", "特殊8", "特殊9"};
  // Out of range goes to the nearest panel: 5 opens "特殊9".
  const Object パネル = 効果でパネルを開く(パネル名.at(std::clamp(レアリティ, 0, 3)));
  if (パネル && 数 >= 0) パネル.get<アイテム選択>()->_個数 = 数;
}

void 博打を開く(std::string_view 名前) {
  選択パネル::閉じかけを片付ける();
  盤面._特殊イベント一覧.find(名前).copy(盤面._ゲーム画面);
}

void 効果でイベントを開く() {
  選択に移る();
  盤面.係<イベントの生成>()->_イベントの生成();
}

}  // namespace game
