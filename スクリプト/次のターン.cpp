// From the battle's results to the between-turn event: the second half of the battle sequence.
// A step that opens a panel is followed by a short wait, inside which that panel's pause takes hold.

#include "スクリプト/イベントの生成.h"
#include "スクリプト/カードプレイ時の処理.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/ターンごとのアイテムの処理.h"
#include "スクリプト/プレイモード.h"
#include "スクリプト/ボススキルの生成.h"
#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/対象.h"
#include "スクリプト/敵の生成.h"
#include "スクリプト/謎の卵.h"

namespace game {

namespace {

// Seconds between a step that may open a panel and the step after it.
constexpr float パネル待ち = 0.05F;

// True on turn 5 of stages 1 to 5. The answer changes once ターンを進める has run, so it must be asked
// before that step.
bool ステージの最終ターン() { return 状態::_ステージ番号 <= 5 && 状態::_ターン数 == 5; }
bool ラスボス戦の(int ターン) { return 状態::_現在のボス名 == "ラスボス" && 状態::_ターン数 == ターン; }
/// The long dialogue is only for a player who has not yet seen the story's end.
bool 正体を知っている() { return メニューマネジャー::_進行度 == 2 || 今のモード().黒幕を知っている; }

struct セリフ {
  const char* 名前;
  float 秒;
};

/// Holds the game while the last boss speaks.
Sequence ラスボスが話す(std::initializer_list<セリフ> セリフたち) {
  // Nothing here resumes the tweens. A caller that wants play to go on adds resumeAllTweens after
  // the last line, while the stage 6 ending opens the clear panel instead.
  engine::pauseAllTweens();
  const Sequence 流れ = Sequence::start().wait(0.25F);
  for (const auto& [名前, 秒] : セリフたち) {
    const Object 吹き出し = 盤面._ボスのセリフ.find(名前);
    流れ.then(fadeTo(吹き出し, 1, 0.35F)).wait(秒).then(fadeTo(吹き出し, 0, 0.35F));
  }
  return 流れ;
}

// Runs while the stage and turn numbers are still those of the battle just fought. Stage 6 ends on
// turn 3 rather than 5, so it has a branch of its own.
void ステージの終わり() {
  状態::_戦闘中 = false;
  if (ステージの最終ターン()) {
    味方().パワーを(0);
    盤面._ボス画像->sprite = "blank";
    if (状態::_ステージ番号 == 今のモード().最後のステージ) {
      進行パネルを出す("ゲームクリア");
    } else {
      進行パネルを出す(今のモード().ボス撃退でライフ ? "ボス撃退" : "ボス撃退ハードモード");
    }
  } else if (状態::_ステージ番号 == 6 && 状態::_ターン数 == 3) {
    ラスボスが話す({{"セリフ4", 2}, {"セリフ5", 3}, {"セリフ6", 3}}).wait(0.25F).call([] {
      進行パネルを出す("ゲームクリア");
    });
  }
}

void ターンを進める() {
  // The count rises first: turn 5 of stage 2 becomes 6, which wraps to turn 1 of stage 3 and
  // switches the boss. Stage 6 never wraps.
  if (++状態::_ターン数 > 5 && 状態::_ステージ番号 <= 5) {
    ++状態::_ステージ番号;
    状態::_ターン数 = 1;
    ゲームマネジャー::_ボスの切り替え();
  }
  if (状態::_ターン数 != 1) return;
  進行パネルを出す(今のモード().最後のステージ == 6 && ラスボス戦の(1) && !正体を知っている() ? "ラスボス登場"
                                                                                              : "ボス登場");
}

void ラスボスの最終ターン() {
  if (ラスボス戦の(3)) ラスボスが話す({{"セリフ2", 2.25F}, {"セリフ3", 3}}).call(engine::resumeAllTweens);
}

void ターン開始() {
  // The extra coins are paid out here, so this has to come before their counter is set to zero
  // below.
  コインを足す(和(状態::_ターン開始時のコイン, 状態::_このターンの追加コイン), {});
  盤面.係<ボススキルの生成>()->_ボススキルの生成();
  盤面.係<敵の生成>()->_敵の生成();
  状態::_このターンプレイしたカード数 = 0;
  状態::_このターン発動したスキル数 = 0;
  状態::_このターンの追加コイン = 0;
  状態::_このターンプレイしたインテリの数 = 0;
  状態::_このターンプレイしたヘンタイの数 = 0;
  状態::_このターンプレイしたカリスマの数 = 0;
  状態::_このターンプレイしたハンシャ以外のカード数 = 0;
  状態::_このターンプレイしたレジェンドカードの数 = 0;
  状態::_このターン交代したカードの数 = 0;
}

void ターン開始の告知() {
  // A player who knows the truth gets this single line on turn 1. The others have already had the
  // ラスボス登場 panel from ターンを進める, if the mode runs to stage 6.
  if (正体を知っている() && ラスボス戦の(1)) {
    ラスボスが話す({{"セリフ1", 3}}).call(engine::resumeAllTweens);
  } else if (状態::_ステージ番号 == 1 && 状態::_ターン数 == 5 && 今のモード().最終ターンを告げる &&
             !メニューマネジャー::_最終ターンパネル表示済み) {
    engine::pauseAllTweens();
    進行パネルを出す("最終ターン");
  }
}

// The marks are picked while the sequence is being built, from the counts at that moment. The
// damage step reads the counts again when it plays.
void 罠と毒(Sequence 流れ) {
  std::vector<Object> 印;
  for (const int 列 : 全列) {
    if (状態::_罠数[列] >= 1) 印.push_back(盤面._設置場所[列].child(0));
    if (状態::_毒数[列] >= 1) 印.push_back(盤面._設置場所[列].child(1));
  }
  if (!印.empty()) 流れ.wait(0.75F).call([] { 音(効果音::罠と毒の予告); });
  for (const Object 物 : 印) 流れ.join(punchScale(物, 1.25F, 0.5F, 2));
  流れ.call(ゲームマネジャー::_罠と毒のダメージ処理).wait(0.25F);
}

void ダウンした味方(Sequence 流れ) {
  for (const int 列 : 全列) {
    if (!盤面._味方の列[列]->_ターン開始時ダウン) continue;
    流れ.call([列] {
      味方(列).パワーを(0, {効果音::消滅, "デス-白"});
      盤面._味方の列[列]->_ターン開始時ダウン = false;
    });
  }
}

// 選択中 is raised together with the clearing of 処理中, before the event exists, so the suspend and
// give-up buttons stay refused during the short wait.
void イベントへ() {
  const Sequence 流れ = Sequence::start().call([] {
    for (const Object スキル : 所持スキル()) スキル.get<スキルの処理>()->_ターン開始時テキストアップデート();
    状態::_処理中 = false;
    状態::_選択中 = true;
  });
  流れ.wait(パネル待ち).call([] { 盤面.係<イベントの生成>()->_イベントの生成(); });
}

}  // namespace

void ゲームマネジャー::次のターンへ(Sequence 流れ) {
  const Object ボス = 盤面._ボス画像.object();
  // Decided at build time, before any step has advanced the turn. Later steps run in order, and
  // those after ターンを進める see the new stage and turn.
  if (ステージの最終ターン()) 流れ.then(fadeTo(ボス, 0, 0.5F));
  流れ.call(ステージの終わり).wait(パネル待ち);
  流れ.call(ターンを進める).wait(パネル待ち);
  流れ.call(ラスボスの最終ターン).wait(パネル待ち);
  流れ.call(ターン開始).then(fadeTo(ボス, 1, 0.35F));
  流れ.call(ターン開始の告知).wait(パネル待ち);
  罠と毒(流れ);
  for (const 対象 カード : 控え()) {
    if (const auto 卵 = カード.物().get<謎の卵>()) 卵->ターンを過ごす(流れ);
  }
  ダウンした味方(流れ);
  流れ.wait(0.5F).call([] {
    _最初に補充するカード = true;
    盤面.係<ターンごとのアイテムの処理>()->_ターン開始前のアイテムの処理(イベントへ);
  });
}

// Traps strike before poison. A trap count is used up by its strike unless _罠削除無効 is set, and that
// flag lasts for one pass only. Poison counts are left as they are.
void ゲームマネジャー::_罠と毒のダメージ処理() {
  for (const 対象 者 : 敵()) {
    if (_罠数[者.列] <= 0) continue;
    者.ダメージ(積(罠のダメージ, _罠数[者.列]), {効果音::鋭い打撃, "打撃-黄"});
    if (!_罠削除無効) _罠数[者.列] = 0;
  }
  for (const 対象 者 : 敵()) {
    if (_毒数[者.列] > 0) 者.ダメージ(_毒数[者.列], {効果音::鋭い打撃, "毒液2-緑"});
  }
  _罠削除無効 = false;
}

}  // namespace game
