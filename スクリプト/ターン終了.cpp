// From the end-turn button to the start of the battle.

#include "engine/content.h"
#include "スクリプト/アチーブメントマネジャー.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/ターンごとのアイテムの処理.h"
#include "スクリプト/ボススキルの処理.h"
#include "スクリプト/ボススキルの生成.h"
#include "スクリプト/対象.h"

namespace game {

namespace {

Routine 怠け者を育てる() {
  const int 追加パワー = 項目の量(engine::content("カード", "コモン-怠け者"));
  for (const int 列 : 全列) {
    if (控え(列).名前() != "コモン-怠け者") continue;
    控え(列).強化(追加パワー, {効果音::小さな強化, "バフ-白"});
    co_await Wait{0.35F};
  }
  co_await Wait{0.25F};
}

}  // namespace

void ゲームマネジャー::_ターン終了時の処理() {
  // Needs at least five cards in hand. _処理中, set just below, keeps a second press from starting
  // another routine.
  if (_処理中 || _選択中 || _ドラッグ中 || 控え().数() < 5) return;
  _処理中 = true;
  音(効果音::ターン終了);
  _コルーチン = run(_ターン終了コルーチン());
}

void ゲームマネジャー::_コルーチン再開() { _コルーチン.restart(); }

void ゲームマネジャー::ターン終了をやめる() { std::exchange(_コルーチン, {}).stop(); }

Routine ゲームマネジャー::_ターン終了コルーチン() {
  co_await Wait{0.25F};
  if (_このターン発動したスキル数 > 6) アチーブメントマネジャー::実績解除("achievement_master_of_skills");
  co_await コインを信用に換える();
  co_await 怠け者を育てる();

  // The stop takes hold at the bare Wait below, and the items' callback restarts the routine from
  // there.
  _コルーチン.stop();
  盤面.係<ターンごとのアイテムの処理>()->_ターン終了時のアイテムの処理([自分 = self()] { 自分->_コルーチン再開(); });
  co_await Wait{};  // stands here until the items are done
  co_await Wait{0.5F};

  _戦闘中 = true;
  co_await ボススキルを撃つ(0.75F);
  _戦闘();
}

Routine ゲームマネジャー::コインを信用に換える() {
  // The count is fixed by the coins held at the start, so coins gained during the pauses cannot
  // prolong the loop; the second test ends it early if they run out. Three coins become three
  // credit points in about 0.3 seconds.
  for (int 残り = _所持コイン; 残り > 0 && _所持コイン >= 1; --残り) {
    --_所持コイン;
    ++_信用ポイント;
    _サウンド呼び出しワンショット(効果音::コインが信用に);
    co_await Wait{0.1F};
  }
  co_await Wait{0.25F};
}

Routine ゲームマネジャー::ボススキルを撃つ(float 撃った後の間) {
  if (!_このターンのボススキル無効 && 盤面._ボススキル.childCount() > 0) {
    play(punchScale(盤面._ボススキル, 0.15F, 1.5F, 20));
    音(効果音::ボスの溜め);
    co_await Wait{1.35F};
    if (const auto ボススキル = 盤面._ボススキル.child(0).get<ボススキルの処理>()) ボススキル->_ボススキル発動();
    co_await Wait{撃った後の間};
    if (_アイテム消去処理中) {
      _アイテム消去処理中 = false;
      co_await Wait{1.75F};
    }
  }
  // Cleared whether or not the skill fired, so that a block lasts for one boss skill; the skill is
  // removed either way.
  _このターンのボススキル無効 = false;
  盤面.係<ボススキルの生成>()->_ボススキル消去();
  co_await Wait{0.65F};
}

}  // namespace game
