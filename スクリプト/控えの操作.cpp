/*
 * Finds card templates, raises their power and puts copies of them into the hand. All dealing goes
 * through カードを配る, and an exchange only puts a fade-out before it. Since cards are copies, raising
 * a template leaves those already in the hand as they were, so 全カードを強化 raises both.
 */
#include "スクリプト/控えの操作.h"

#include "スクリプト/カードの処理.h"
#include "スクリプト/カードコントローラー.h"
#include "スクリプト/カードリスト.h"
#include "スクリプト/対象.h"

namespace game {

Object ランダムなカード() { return random().pick(カードリスト::プール(カードリスト::_現在のカード割合リスト.引く())); }

Object ランダムなお邪魔ロボ() {
  const std::vector<Object> _お邪魔ロボリスト = 名前で絞る(盤面._特殊カード一覧, "お邪魔ロボ");
  return random().pick(_お邪魔ロボリスト);
}

Object カードのテンプレート(std::string_view 名前) {
  const Object カード = 盤面._カード一覧.find(名前);
  return カード ? カード : 盤面._特殊カード一覧.find(名前);
}

std::vector<Object> 全テンプレート() {
  std::vector<Object> カード = 盤面._カード一覧.children();
  std::ranges::copy(盤面._特殊カード一覧.children(), std::back_inserter(カード));
  return カード;
}

void テンプレートを強化(int 量, std::string_view タイプ) {
  for (const Object カード : 全テンプレート()) {
    if (タイプ.empty() || カード.tag() == タイプ) カードを強化(カード, 量);
  }
}

void 全カードを強化(int 量) {
  テンプレートを強化(量);
  控え().強化(量);
}

std::vector<int> 空いている控え() {
  std::vector<int> 空き;
  std::ranges::copy_if(全列, std::back_inserter(空き), [](int 列) { return !控え(列); });
  return 空き;
}

Sequence カードを配る(int 列, Object 元, 配り方 方法) {
  for (const Object 古いカード : 控え(列).場所().children()) 古いカード.destroy();
  const Sequence 流れ = Sequence::start();
  const Object カード = 元.spawn(控え(列).場所());
  // If nothing was spawned, the place stays cleared and the caller gets a sequence without steps.
  if (!カード) return 流れ;

  const auto 操作 = カード.get<カードコントローラー>();
  操作->setEnabled(false);
  操作->控えの姿にする();
  カード.setOpacity(0);
  // Runs at the moment of dealing, before the delay and the fade, not when the card becomes
  // playable.
  if (方法.補充時効果) ゲームマネジャー::_補充時効果(カード);
  return 流れ.wait(方法.遅れ).then(fadeTo(カード, 1, 方法.フェード)).call([操作] {
    if (操作) 操作->setEnabled(true);
  });
}

bool カードを入れ替える(int 列, std::function<Object()> 元を選ぶ, Action 入れ替えた後) {
  if (!控え(列)) return false;
  play(fadeTo(控え(列).物(), 0, 0.5F)).call([列, 元を選ぶ = std::move(元を選ぶ), 後 = std::move(入れ替えた後)] {
    const Sequence 流れ = カードを配る(列, 元を選ぶ());
    // Chained to the deal, so it runs after the new card has been enabled.
    if (後) 流れ.call(後);
  });
  return true;
}

void 控えを総入れ替え(const std::function<Object()>& 元を選ぶ) {
  for (const int 列 : 全列) {
    // The delay equals the fade-out in カードを入れ替える; change one and the other must follow.
    if (!カードを入れ替える(列, 元を選ぶ)) カードを配る(列, 元を選ぶ(), {.遅れ = 0.5F});
  }
}

}  // namespace game
