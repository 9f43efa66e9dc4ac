/*
 * Takes a hand card through press, preview, drag and release, and shows hints for where it could
 * go. The shared flags say what is going on, and the static parent names tell each card whether it
 * is the one meant. Press and drag start both lift the card; release and drag end both put it back
 * and clear the hints. A release during a drag leaves the held card noted until onDragEnd.
 */
#include "スクリプト/カードコントローラー.h"

#include "engine/table.h"
#include "スクリプト/VibrationMng.h"
#include "スクリプト/カードの交代.h"
#include "スクリプト/カードプレイ時の処理.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(カードコントローラー) {
  FAMILY("_プレイする果物の名前#", _プレイする果物の名前, 0);
  TRANSIENT(_プレイするカードの列番号, _ドラッグ中の親, _拡大中のカードの親, 持っているカード, _用語説明);
}

namespace {

void ヒントを消す() {
  for (const int 列 : 全列) 盤面._味方の列[列]->ヒントを消す();
  盤面._交代可能パネル.get<Image>()->setEnabled(false);
  盤面._交代不可パネル.get<Image>()->setEnabled(false);
  カードコントローラー::_プレイする果物の名前 = {};
}

}  // namespace

int カードコントローラー::控えの列() const { return 何列目(盤面._控え場所, object().parent()); }

bool カードコントローラー::ドラッグされている() const {
  return 状態::_ドラッグ中 && object().parent().name() == _ドラッグ中の親;
}

bool カードコントローラー::拡大されている() const {
  return 状態::_拡大中 && object().parent().name() == _拡大中のカードの親;
}

void カードコントローラー::onStart() {
  if (控えの列() == 0) {
    setEnabled(false);  // a played copy
    return;
  }
  _用語説明 = object().find(控えの列() <= 3 ? "用語説明右" : "用語説明左");
}

// Returns the card to its place each frame unless it is previewed or dragged, so a position set
// elsewhere does not last.
void カードコントローラー::onFrame() {
  if (!ドラッグされている() && !拡大されている()) object().setPosition({});
}

void カードコントローラー::onDestroy() {
  // An effect can take the card from under the player's finger, and then no release ever reaches it.
  if (object() != 持っているカード) return;
  状態::_拡大中 = false;
  状態::_ドラッグ中 = false;
  _拡大中のカードの親.clear();
  // Cleared here too, because ヒントを消す, which also does it, is skipped while the game screen is
  // going.
  _プレイする果物の名前 = {};
  if (!盤面._ゲーム画面.doomed()) ヒントを消す();
}

bool カードコントローラー::拡大を始める(Object カード, const PointerEvent& 入力) {
  if (!入力.primary || 状態::_処理中 || 状態::_ドラッグ中 || 状態::_拡大中) return false;
  VibrationMng::短く振動();
  音(効果音::カードを持つ);
  状態::_拡大中 = true;
  カード.setWorldPosition({カード.worldPosition().x, 0.8F * ワールド単位});
  return true;
}

void カードコントローラー::onPress(const PointerEvent& 入力) {
  if (!拡大を始める(object(), 入力)) return;
  _拡大中のカードの親 = object().parent().name();
  大きさを変える(拡大の大きさ);
  用語説明を出す();
  持ち上げる();
}

void カードコントローラー::onRelease(const PointerEvent& 入力) {
  if (!入力.primary) return;
  if (!状態::_処理中 && !状態::_ドラッグ中) 音(効果音::カードを持つ);
  if (!状態::_ドラッグ中) 持っているカード = {};
  object().setTakesInput(true);
  object().setLifted(false);
  大きさを変える(控えの大きさ);
  用語説明を隠す();
  ヒントを消す();
  状態::_拡大中 = false;
  _拡大中のカードの親.clear();
}

void カードコントローラー::onDragBegin(const PointerEvent& 入力) {
  if (!入力.primary || 状態::_処理中 || 状態::_選択中 || 状態::_ドラッグ中) return;
  // A drag may begin without a preview, but not while another card is the one previewed.
  if (状態::_拡大中 && !拡大されている()) return;
  状態::_ドラッグ中 = true;
  _ドラッグ中の親 = object().parent().name();
  _プレイするカードの列番号 = 控えの列();
  持ち上げる();
  用語説明を隠す();
  大きさを変える(ドラッグの大きさ);
}

void カードコントローラー::onDrag(const PointerEvent& 入力) {
  if (入力.primary && ドラッグされている() && !状態::_処理中 && !状態::_選択中)
    object().setWorldPosition(入力.position);
}

void カードコントローラー::onDragEnd(const PointerEvent& 入力) {
  if (!入力.primary) return;
  持っているカード = {};
  状態::_ドラッグ中 = false;
  ヒントを消す();
  // A resize still running, such as the one onRelease starts, would work against the scale that is
  // set at once below.
  拡縮.kill();
  控えの姿にする();
}

void カードコントローラー::控えの姿にする() {
  object().setPosition({});
  object().setScale(控えの大きさ);
  object().setTakesInput(true);
  object().setLifted(false);
  用語説明を切り替える(_用語説明, false);
  // A copy of a held card must not steer that card's tweens.
  拡縮 = {};
  説明のフェード = {};
}

/// Takes it out of the pointer's way, so that a drop reaches what lies below, and shows where it could go.
void カードコントローラー::持ち上げる() {
  const Object カード = object();
  持っているカード = カード;
  カード.setLifted(true);
  カード.setTakesInput(false);

  for (const int 列 : 全列) {
    盤面._味方の列[列]->ヒントを出す(カード);
    // The row number merely serves to count the icons here: row 3 fills entry 2 from icon 果物/2,
    // whatever that row holds.
    _プレイする果物の名前.at(列 - 1) = 画像(カード, "果物/" + std::to_string(列 - 1))->spriteName();
  }
  const bool 交代できる = 状態::_所持コイン >= カードの交代::費用() && カードの交代::手放せる(カード);
  (交代できる ? 盤面._交代可能パネル : 盤面._交代不可パネル).get<Image>()->setEnabled(true);
}

void カードコントローラー::大きさを変える(float 倍率) {
  拡縮.kill();
  拡縮 = play(scaleTo(object(), 倍率, 0.1F));
}

void カードコントローラー::用語説明を出す() {
  用語説明を切り替える(_用語説明, true);
  // The switch may leave the panel inactive, and then there is nothing to fade.
  if (_用語説明.active()) 説明のフェード = play(fadeTo(_用語説明, 1, 0.5F).delayed(0.25F));
}

void カードコントローラー::用語説明を隠す() {
  説明のフェード.kill();
  用語説明を切り替える(_用語説明, false);
}

}  // namespace game
