/*
 * Finds who stands on a side and row of the board, and reads, changes or filters by their power. A
 * 対象 keeps only the side and the row, so each call looks at the board again and may find the place
 * empty or taken by another. The actions of the header, such as damage and doubling, all end in
 * パワーを変える, which a group passes on to each of its targets. Filters go through 条件, which copies the
 * matches into a new group in the same order. The free functions at the end show an effect at a
 * fixed place and adjust the run's counters.
 */
#include "スクリプト/対象.h"

#include "スクリプト/カードの処理.h"
#include "スクリプト/カードプレイ時の処理.h"
#include "スクリプト/敵の処理.h"

namespace game {

void 音(int 番号) {
  if (番号 != 無音) ゲームマネジャー::_サウンド呼び出し(番号);
}

Object 対象::場所() const {
  if (!列である(列)) return {};
  switch (側) {
    case 陣::味方: return 盤面._味方配置場所[列];
    case 陣::敵: return 盤面._敵配置場所[列];
    case 陣::控え: return 盤面._控え場所[列];
  }
  return {};
}

// An ally sits one level deeper than an enemy or a hand card: the slot's first child is a frame,
// and the ally is the first child of that.
Object 対象::物() const { return (側 == 陣::味方 ? 場所().child(0) : 場所()).child(0); }

Ref<敵の処理> 対象::敵の中身() const { return 物().get<敵の処理>(); }

int 対象::パワー() const {
  if (!いる()) return 0;
  switch (側) {
    case 陣::味方: return 盤面._味方の列[列]->_味方のパワー;
    case 陣::敵: return 敵の中身()->_敵のパワー;
    case 陣::控え: return カードのパワー(物());
  }
  return 0;
}

std::vector<std::string> 対象::果物() const { return 見えている果物(側 == 陣::味方 ? 場所() : 物()); }

bool 対象::果物を持つ(std::string_view 名前) const { return std::ranges::count(果物(), 名前) > 0; }

// The formula gets the power as it is at this moment, and its result is passed on without a range
// check. Any floor must be in the formula itself, as in 弱化.
void 対象::パワーを変える(const std::function<int(int)>& 式, 演出 見た目) const {
  if (!いる()) return;
  場所に見せる(見た目);
  const int 新しいパワー = 式(パワー());
  switch (側) {
    case 陣::味方: 盤面._味方の列[列]->_味方のパワー = 新しいパワー; break;
    case 陣::敵: 敵の中身()->_敵のパワー = 新しいパワー; break;
    case 陣::控え: カードのパワーを(物(), 新しいパワー); break;
  }
}

void 対象::エフェクト(std::string_view 名前) const {
  switch (側) {
    case 陣::味方: エフェクトの処理::_味方エフェクト(列, 名前); break;
    case 陣::敵: エフェクトの処理::_敵エフェクト(列, 名前); break;
    case 陣::控え: エフェクトの処理::_控えエフェクト(列, 名前); break;
  }
}

void 対象::畏怖させる(演出 見た目) const {
  // This writes the power back unchanged, a detour that keeps sound and effect away from an empty
  // place.
  見せる(見た目);
  if (const Ref<敵の処理> 中身 = 敵の中身()) 中身->畏怖させる();
}

void 対象::場所に見せる(演出 見た目) const {
  音(見た目.音);
  エフェクト(見た目.エフェクト);
}

int 対象たち::平均パワー() const {
  // A double keeps the fraction for rounding up: powers 3, 4 and 4 give 11 / 3, so 4.
  double 合計 = 0;
  for (const 対象 者 : 全員_) 合計 += 者.パワー();
  return empty() ? 0 : static_cast<int>(std::ceil(合計 / 数()));
}

int 対象たち::合計パワー() const {
  int 合計 = 0;
  for (const 対象 者 : 全員_) 合計 = 和(合計, 者.パワー());
  return 合計;
}

対象たち 対象たち::条件(const std::function<bool(対象)>& 当てはまる) const {
  std::vector<対象> 残り;
  std::ranges::copy_if(全員_, std::back_inserter(残り), 当てはまる);
  return 対象たち(std::move(残り));
}

対象たち 対象たち::列(std::initializer_list<int> 列番号) const {
  // The captured list only refers to the caller's array, so the test has to run before this call
  // ends, as it does in 条件.
  return 条件([列番号](対象 者) { return std::ranges::count(列番号, 者.列) > 0; });
}

対象たち 対象たち::以外(int 列番号) const {
  return 条件([列番号](対象 者) { return 者.列 != 列番号; });
}

対象たち 対象たち::タイプ(std::string_view 名前) const {
  return 条件([名前](対象 者) { return 者.タイプ() == 名前; });
}

対象たち 対象たち::果物(std::string_view 名前) const {
  return 条件([名前](対象 者) { return 者.果物を持つ(名前); });
}

対象たち 対象たち::奇数() const {
  // Compared with 0 and not with 1, because a negative odd power leaves -1.
  return 条件([](対象 者) { return 者.パワー() % 2 != 0; });
}

対象たち 対象たち::偶数() const {
  return 条件([](対象 者) { return 者.パワー() % 2 == 0; });
}

対象たち 対象たち::最強たち() const {
  // std::ranges::max needs at least one element.
  if (empty()) return {};
  const int 最大 = std::ranges::max(全員_, {}, &対象::パワー).パワー();
  // Ties all stay: powers 7, 3 and 7 give both sevens, from which 最強 then draws one.
  return 条件([最大](対象 者) { return 者.パワー() == 最大; });
}

対象たち 対象たち::最弱たち() const {
  if (empty()) return {};
  const int 最小 = std::ranges::min(全員_, {}, &対象::パワー).パワー();
  return 条件([最小](対象 者) { return 者.パワー() == 最小; });
}

const 対象たち& 対象たち::一度鳴らす(int 番号) const {
  if (!empty()) 音(番号);
  return *this;
}

void 対象たち::パワーを変える(const std::function<int(int)>& 式, 演出 見た目) const {
  for (const 対象 者 : 全員_) 者.パワーを変える(式, 見た目);
}

対象たち operator+(対象たち a, const 対象たち& b) {
  a.全員_.insert(a.全員_.end(), b.begin(), b.end());
  return a;
}

namespace {

対象たち いる全員(陣 側) {
  std::vector<対象> 全員;
  for (const int 列 : 全列) {
    if (const 対象 者{側, 列}) 全員.push_back(者);
  }
  return 対象たち(std::move(全員));
}

}  // namespace

対象たち 味方() { return いる全員(陣::味方); }
対象たち 敵() { return いる全員(陣::敵); }
対象たち 控え() { return いる全員(陣::控え); }

対象 最後にプレイした味方() { return 味方(何列目(盤面._味方配置場所, 状態::_最後にプレイした列)); }

void リーダーに見せる(演出 見た目) {
  音(見た目.音);
  エフェクトの処理::_リーダーエフェクト(見た目.エフェクト);
}

void ボスに見せる(演出 見た目) {
  音(見た目.音);
  エフェクトの処理::_ボスエフェクト(見た目.エフェクト);
}

void アイテム欄に見せる(演出 見た目) {
  音(見た目.音);
  エフェクトの処理::_アイテムエフェクト(見た目.エフェクト);
}

void 画面に見せる(演出 見た目) {
  音(見た目.音);
  エフェクトの処理::_画面全体エフェクト(見た目.エフェクト);
}

// 場所に見せる rather than 見せる, so the effect appears even when row 3 has no enemy.
void 敵陣に見せる(演出 見た目) { 敵(3).場所に見せる(見た目); }

void 敵を全滅させる(演出 見た目) {
  // Protection brings back power lost outside the battle, so it has to be off before the power
  // goes to 0.
  for (const 対象 者 : 敵()) 者.敵の中身()->_プロテクション = false;
  敵().パワーを(0, 見た目);
}

void コインを足す(int 量, 演出 見た目) {
  リーダーに見せる(見た目);
  状態::_所持コイン = 和(状態::_所持コイン, 量);
}

void 信用を足す(int 量, 演出 見た目) {
  リーダーに見せる(見た目);
  状態::_信用ポイント = 和(状態::_信用ポイント, 量);
}

void ライフを足す(int 量, 演出 見た目) {
  リーダーに見せる(見た目);
  状態::_ライフポイント = 和(状態::_ライフポイント, 量);
}

void 次のコインを足す(int 量, 演出 見た目) {
  リーダーに見せる(見た目);
  足す(状態::_このターンの追加コイン, 量);
}

void 信用を奪う(int 量, 演出 見た目) {
  リーダーに見せる(見た目);
  // Stops at 0: taking 5 from 3 points leaves 0.
  状態::_信用ポイント = std::max(0, 差(状態::_信用ポイント, 量));
}

void 毎ターンのコインを足す(int 量, 演出 見た目) {
  リーダーに見せる(見た目);
  足す(状態::_ターン開始時のコイン, 量);
}

}  // namespace game
