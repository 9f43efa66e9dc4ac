/*
 * Offers four wishes, one for each chance from 100 down to 25 percent. Choosing one looks up what
 * its card grants and then tries its luck. Items and skills lead to screens of their own, other
 * wishes take effect at once through a table, and a failed wish shows the failure screen. The name
 * of a wish card links it all: it holds the rarity and the chance, and it is the key to its
 * content entry.
 */
#include "スクリプト/イベントスクリプト/流れ星を発見した.h"

#include <map>

#include "engine/content.h"
#include "engine/table.h"
#include "スクリプト/アチーブメントマネジャー.h"
#include "スクリプト/対象.h"
#include "スクリプト/敵の処理.h"

namespace game {

COMPONENT_TABLE(流れ星を発見した) {
  MEMBERS(_願い一覧, _失敗後画面, _アイテム獲得画面, _獲得アイテムの場所, _スキル情報リスト, _アイテム情報リスト,
          _習得スキル情報, _スキップする);
  ALIAS("_習得スキルの場所", _獲得スキル);
  FAMILY("_#つ目の願い", 願い, 1);
  FAMILY("_#つ目を選択", 願う, 1, 4);
}

namespace {

// Takes an amount that it ignores, to fit the signature that the table of effects expects.
void ボススキルを封じる(int /*量*/) { 状態::_このターンのボススキル無効 = true; }

void 全てを封じる(int 量) {
  ボススキルを封じる(量);
  for (const 対象 者 : 敵()) {
    // Enemies whose effect cannot be disabled are passed over.
    if (者.敵の中身()->無効にできる()) 者.敵の中身()->効果を無効にする();
  }
}

struct すぐ叶う願い {
  int 音;
  void (*効果)(int 量);
};

/// By what an entry of the table "願い" grants. Skills and items have screens of their own.
const std::map<std::string_view, すぐ叶う願い> 願いの効果{
    {"コイン", {効果音::コイン獲得, [](int 量) { コインを足す(量, {}); }}},
    {"信用", {効果音::信用獲得, [](int 量) { 信用を足す(量, {}); }}},
    {"ライフ", {効果音::ライフ回復, [](int 量) { ライフを足す(量, {}); }}},
    {"控えの強化", {効果音::小さな強化, [](int 量) { 控え().強化(量); }}},
    {"敵の弱体", {効果音::全体の祝福, [](int 量) { 敵().ダメージ(量); }}},
    {"ボススキル無効", {効果音::パワーが抜ける, ボススキルを封じる}},
    {"全て無効", {効果音::パワーが抜ける, 全てを封じる}},
    {"敵の消滅", {効果音::消滅, [](int /*量*/) { 敵().ランダム().パワーを(0); }}},
};

// Searches the entries for one whose "cards" list this name, as several cards can share an entry.
// The pointer is to the loaded content, and is null when no entry lists the card.
const engine::Value* 願いの内容(const std::string& 名前) {
  for (const engine::Value& 内容 : engine::content("願い")) {
    if (std::ranges::count(内容["cards"].asList(), engine::Value(名前)) > 0) return &内容;
  }
  return nullptr;
}

// At 75, 75 / 25 = 3, so draws of 0, 1 and 2 succeed. A chance of 100 skips the draw.
bool 叶う(int 確率) { return 確率 == 100 || random().range(0, 4) < 確率 / 25; }

}  // namespace

void 流れ星を発見した::準備する() {
  for (std::size_t 位置 = 0; 位置 < 願い.size(); ++位置) {
    // On a panel of the rarity named "レア", the second place looks for cards with "レア75" in their
    // names.
    const std::string 組 = レアリティの種類.at(レアリティ()) + std::to_string(叶う確率.at(位置));
    願い.at(位置) = random().pick(名前で絞る(_願い一覧, 組)).spawn(_選択肢.at(位置));
  }
}

void 流れ星を発見した::願う(int 番号) {
  // Silent, because the sound depends on whether the wish comes true.
  if (!受け付ける(無音)) return;
  // Choosing the fourth wish is enough: this comes before the luck is tried.
  if (番号 == 4) アチーブメントマネジャー::実績解除("achievement_reach_for_the_star");
  _願い効果(願い.at(番号 - 1));
}

void 流れ星を発見した::_願い効果(Object _願い) {
  const engine::Value* 内容 = 願いの内容(_願い.name());
  // The chance is read from the card's name: for "レア75-2", reading starts at the 7 and stops at
  // the hyphen, which gives 75. A card without an entry counts as a failed wish.
  if (内容 == nullptr || !叶う(願いの確率(_願い.name()))) {
    叶わなかった();
    return;
  }
  const std::string& 種類 = (*内容)["grants"].asString();
  const int レアリティ番号 = レアリティの番号((*内容)["rarity"].asString());
  if (種類 == "アイテム") {
    アイテムを授ける(レアリティ番号);
  } else if (種類 == "スキル") {
    スキルを授ける(レアリティ番号);
  } else {
    // at() throws for a kind that has neither a screen above nor a row in the table.
    const すぐ叶う願い& 叶え方 = 願いの効果.at(種類);
    音(叶え方.音);
    叶え方.効果((*内容)["amount"].asInt());
    _イベント終了();
  }
}

void 流れ星を発見した::アイテムを授ける(int レアリティ番号) {
  音(効果音::アイテム獲得);
  const Sequence 流れ = 選択を消していく(0.25F).call([this, レアリティ番号] {
    // The item is drawn, shown and granted in one step, once the choices have faded and before its
    // screen appears.
    アイテムを獲得(アイテムを引いて提示(レアリティ番号, _アイテム情報リスト, _獲得アイテムの場所).name());
  });
  見せてから閉じる(流れ.then(fadeTo(_アイテム獲得画面, 1, 0.25F)), 2.5F);
}

void 流れ星を発見した::スキルを授ける(int レアリティ番号) {
  音(効果音::スキル習得);
  _スキル情報リスト = レアリティで絞る(盤面._スキル情報一覧, レアリティ番号);
  // The event stays open after this: the player's answer on the learn screen ends it.
  習得画面を出す(選択を消していく(0.25F).call([this] {
    _習得スキル情報 = random().pick(_スキル情報リスト);
    スキルを差し出す(_習得スキル情報);
  }));
}

void 流れ星を発見した::叶わなかった() {
  音(効果音::失敗);
  見せてから閉じる(選択を消していく(0.5F).then(fadeTo(_失敗後画面, 1, 0.25F)), 2.5F);
}

}  // namespace game
