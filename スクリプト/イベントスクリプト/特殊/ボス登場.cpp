/*
 * Opening pauses the tweens, has the boss chosen, fills in the panel and starts the music after
 * one second. The button comes on half a second later. The click fades the panel, prepares the
 * board as the stage requires, then resumes the tweens and destroys the panel.
 */
#include "スクリプト/イベントスクリプト/特殊/ボス登場.h"

#include "engine/content.h"
#include "engine/table.h"
#include "スクリプト/ボススキルの生成.h"
#include "スクリプト/対象.h"
#include "スクリプト/敵の生成.h"

namespace game {

COMPONENT_TABLE(ボス登場) {
  MEMBERS(クリック, _再生, _ボタンオン, _ボス画像, _ステージ番号テキスト, _ターン数テキスト, _ボス名テキスト,
          _説明テキスト, _敵のパワーが上昇, _クリックボタン, _クリック済み);
}

void ボス登場::開く() {
  状態::_処理中 = true;
  _クリックボタン->setEnabled(false);
  音(効果音::ボス登場);
  engine::pauseAllTweens();
  ゲームマネジャー::ボスを選ぶ();
  ボスを紹介する();
  after(1, [this] { _再生(); });
  after(1.5F, [this] { _ボタンオン(); });
}

void ボス登場::ボスを紹介する() {
  const std::string& ボス = 状態::_現在のボス名;
  _敵のパワーが上昇.setActive(状態::_ステージ番号 != 1);
  _ステージ番号テキスト->set("Stage " + std::to_string(状態::_ステージ番号));
  _ボス画像->sprite = "ボス/" + ボス;
  // Stage 6 sets its own description and turn count; on other stages both texts keep what the
  // panel already holds.
  if (状態::_ステージ番号 == 6) {
    _説明テキスト->set(Words{"3ターン猛攻を耐え抜き\n野望を阻止せよ！", "Survive the enemy\nattacks for 3 turns!"});
    _ターン数テキスト->setNumber(3);
  }
  _ボス名テキスト->set(表示名(engine::content("ボス", ボス)));
}

void ボス登場::_再生() { ゲームマネジャー::_BGM再生(ゲームマネジャー::現在のBGM()); }

void ボス登場::_ボタンオン() { _クリックボタン->setEnabled(true); }

void ボス登場::クリック() {
  if (std::exchange(_クリック済み, true)) return;
  音(効果音::決定);
  状態::_イベント終了中 = true;

  // Only turn 1 of stage 1 spawns the enemies and boss skill here and goes on to the starting
  // skill choices.
  const bool ランの始まり = 状態::_ステージ番号 == 1 && 状態::_ターン数 == 1;
  const Sequence 流れ = sequence().then(fadeTo(object(), 0, 0.5F));
  if (状態::_ステージ番号 == 6) {
    流れ.call([] {
      盤面._ラスボス演出パネル.setActive(true);
      盤面._ラスボス演出パネル.setOpacity(0);
    });
    流れ.then(fadeTo(盤面._ラスボス演出パネル, 1, 0.5F));
  } else if (ランの始まり) {
    流れ.call([] {
      盤面.係<敵の生成>()->_敵の生成();
      盤面.係<ボススキルの生成>()->_ボススキルの生成();
    });
    流れ.wait(0.6F);
  }
  流れ.call([this, ランの始まり] {
    // On later stages the battle sequence goes on from here, and clears the busy flag itself.
    engine::resumeAllTweens();
    if (ランの始まり) {
      進行パネルを出す("初期スキル習得1");
      状態::_処理中 = false;
      状態::_選択中 = true;
    }
    状態::_イベント終了中 = false;
    object().destroy();
  });
}

}  // namespace game
