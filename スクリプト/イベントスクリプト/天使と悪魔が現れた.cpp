/*
 * Drives a family of panels from one table, keyed by panel name, that holds a condition for
 * opening and an offer each from the angel and the devil. The amounts come from the panel's row in
 * the content data. On opening, the condition decides between this panel and a substitute; a
 * button then plays its offer's sound, applies the effect to its own part of the row and ends the
 * event. A new panel needs both a table entry and a row, under the same name.
 */
#include "スクリプト/イベントスクリプト/天使と悪魔が現れた.h"

#include <map>
#include <stdexcept>

#include "engine/content.h"
#include "engine/table.h"
#include "スクリプト/カードの処理.h"
#include "スクリプト/対象.h"
#include "スクリプト/控えの操作.h"

namespace game {

COMPONENT_TABLE(天使と悪魔が現れた) { MEMBERS(_天使の提案を受ける, _悪魔の提案を受ける, _スキップする); }

namespace {

/// An offer reads its numbers from its own part of the panel's entry, where its texts and previews read them too.
using 申し出 = const engine::Value&;

struct 提案 {
  int 音;
  // A plain function pointer, so the lambdas in the table cannot capture anything: whatever an
  // effect needs must come from 中身 or from global state.
  void (*効果)(申し出 中身);
};

/// The devil's price in coins, where there is one, is the panel's `_価格`.
struct 提案の組 {
  // Gets the whole row, not one side's part, because a condition may look at the price or at the
  // devil's terms. A devil's "trust" of -20, for example, is negated to require 20 points, and
  // negated again when they are taken.
  bool (*条件)(const engine::Value& 欄);
  提案 天使;
  提案 悪魔;
};

bool いつでも(const engine::Value& /*欄*/) { return true; }
// Compares with the row's own price: 準備する calls 値引きする after this test has passed.
bool コインがある(const engine::Value& 欄) { return 状態::_所持コイン >= 欄["price"].asInt(); }
int 量(申し出 中身) { return 中身["amount"].asInt(); }

void 全列に足す(列ごと<int>& 数, int 量) {
  for (const int 列 : 全列) 足す(数[列], 量);
}

// Covers the templates as well as the cards in hand, which are gathered into one list first and
// then filtered, so that cards with an effect stay as they are.
void 効果なしのカードを強化(申し出 中身) {
  std::vector<Object> カード = 全テンプレート();
  for (const 対象 者 : 控え()) カード.push_back(者.物());
  for (const Object 一枚 : カード) {
    if (効果なしのカード(一枚)) カードを強化(一枚, 量(中身));
  }
}

void アイテムを全て失う() {
  for (const Object アイテム : 盤面._アイテムスロット.children()) アイテム.destroy();
}

// clang-format off
const std::map<std::string_view, 提案の組> 提案の表{
    {"レジェンドイベント16", {いつでも,
        {効果音::コイン獲得, [](申し出 o) { コインを足す(o["coin"].asInt(), {}); }},
        {効果音::コインの雨, [](申し出 o) { コインを足す(o["coin"].asInt(), {}); 控え().パワーを(量(o)); }}}},
    {"レジェンドイベント17", {いつでも,
        {効果音::全体の祝福, [](申し出 o) { 敵().ダメージ(量(o)); }},
        {効果音::全体の祝福, [](申し出 o) { (敵() + 味方()).ダメージ(量(o)); }}}},
    {"レジェンドイベント18", {コインがある,
        {効果音::取引成立, [](申し出 o) { コインを足す(o["coin"].asInt(), {}); 毎ターンのコインを足す(量(o), {}); }},
        {効果音::取引成立, [](申し出 o) { 毎ターンのコインを足す(量(o), {}); }}}},
    {"レジェンドイベント19", {[](const engine::Value&) { return 状態::_ターン数 != 1; },
        {効果音::パワー急上昇, [](申し出 o) { 控え().強化(量(o)); }},
        {効果音::パワー急上昇, [](申し出 o) { 控え().強化(量(o)); 味方().パワーを(0); }}}},
    {"レジェンドイベント20", {[](const engine::Value&) { return 状態::_ライフポイント != 1; },
        {効果音::パワー急上昇, 効果なしのカードを強化},
        {効果音::パワー急上昇, [](申し出 o) { ライフを足す(o["heart"].asInt(), {}); 全カードを強化(量(o)); }}}},
    {"レジェンドイベント21", {コインがある,
        {効果音::罠を仕掛ける, [](申し出 o) { 足す(状態::_罠数[random().pick(全列)], 量(o)); }},
        {効果音::罠を仕掛ける, [](申し出 o) { 全列に足す(状態::_罠数, 量(o)); }}}},
    {"レジェンドイベント22", {[](const engine::Value& 欄) { return 状態::_信用ポイント >= -欄["devil"]["trust"].asInt(); },
        {効果音::毒の泡, [](申し出 o) { 全列に足す(状態::_毒数, 量(o)); }},
        {効果音::毒の泡, [](申し出 o) { 全列に足す(状態::_毒数, 量(o)); 信用を奪う(-o["trust"].asInt()); }}}},
    {"レジェンドイベント23", {[](const engine::Value&) { return 状態::_信用ポイント >= 81; },
        {効果音::願いが叶う, [](申し出) { 状態::_次のスキル2回発動 = true; }},
        {効果音::願いが叶う, [](申し出) { 状態::_スキル2回発動 = true; 状態::_信用ポイント = 0; }}}},
    {"レジェンドイベント24", {[](const engine::Value&) { return 盤面._アイテムスロット.childCount() > 5; },
        {効果音::願いが叶う, [](申し出) { 状態::_次のカード効果2回発動 = true; }},
        {効果音::願いが叶う, [](申し出) { 状態::_カード効果2回発動 = true; アイテムを全て失う(); }}}},
    {"レジェンドイベント26", {いつでも,
        {効果音::ライフ回復, [](申し出 o) { ライフを足す(o["heart"].asInt(), {}); }},
        {効果音::ライフ回復, [](申し出 o) { (控え() + 味方()).パワーを(量(o)); ライフを足す(o["heart"].asInt(), {}); }}}},
};
// clang-format on

/// This panel's row of the event's "panels".
const engine::Value& 欄の項目(std::string_view 名前) {
  for (const engine::Value& 欄 : engine::content("イベント", "天使と悪魔が現れた")["panels"].asList()) {
    if (欄["name"].asString() == 名前) return 欄;
  }
  // A name without a row is an error in the data, so it throws rather than returning an empty
  // value that would read as an offer.
  throw std::out_of_range("no panel " + std::string(名前));
}

}  // namespace

void 天使と悪魔が現れた::準備する() {
  // Both lookups throw for a panel name they do not know.
  if (提案の表.at(name()).条件(欄の項目(name()))) {
    値引きする(false);
  } else {
    代わりに開く("レアイベント24");
  }
}

void 天使と悪魔が現れた::_天使の提案を受ける() {
  const 提案& 天使 = 提案の表.at(name()).天使;
  // A refused press must leave before the effect, or the boon could be granted again.
  if (!受け付ける(天使.音)) return;
  天使.効果(欄の項目(name())["angel"]);
  _イベント終了();
}

void 天使と悪魔が現れた::_悪魔の提案を受ける() {
  const 提案& 悪魔 = 提案の表.at(name()).悪魔;
  if (!受け付ける(悪魔.音)) return;
  // Only the devil is paid. The payment stands behind the guard, so a refused press costs nothing,
  // and before the effect, so coins that the effect grants do not count towards it.
  支払う();
  悪魔.効果(欄の項目(name())["devil"]);
  _イベント終了();
}

}  // namespace game
