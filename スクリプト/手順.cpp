#include "スクリプト/手順.h"

#include "スクリプト/イベントの生成.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/盤面.h"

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

namespace {

void 選択に移る() {
  状態::_処理中 = false;
  状態::_選択中 = true;
  状態::_効果によるイベント呼び出し = true;
}

}  // namespace

Object 効果でパネルを開く(std::string_view 名前) {
  const Object パネル = 盤面._特殊イベント一覧.find(名前).copy(盤面._ゲーム画面);
  if (パネル) 選択に移る();
  return パネル;
}

void 博打を開く(std::string_view 名前) { 盤面._特殊イベント一覧.find(名前).copy(盤面._ゲーム画面); }

void 効果でイベントを開く() {
  選択に移る();
  盤面.係<イベントの生成>()->_イベントの生成();
}

}  // namespace game
