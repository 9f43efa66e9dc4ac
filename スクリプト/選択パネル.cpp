/*
 * Carries a choice panel from opening to removal. 開く pauses all tweens and has 準備する make the
 * offers, 受け付ける lets a single press through, and _イベント終了 resumes the tweens, fades the panel and
 * ends in 片付ける. The flags 選択中 and イベント終了中 tell other scripts which stage it is in.
 */
#include "スクリプト/選択パネル.h"

#include "engine/table.h"
#include "スクリプト/カードコントローラー.h"
#include "スクリプト/スキルの生成.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(選択パネル) {
  MEMBERS(_背景, _表示テキスト, _選択終了, _イベント非表示, _イベント終了);
  FAMILY("_選択肢#", _選択肢, 1);
  FAMILY("_#つ目ズームイン", ズームイン, 1, 4);
  FAMILY("_#つ目ズームアウト", ズームアウト, 1, 4);
}

namespace {

constexpr float 最小化の倍率 = 0.1425F;

}  // namespace

void 選択パネル::開く() {
  音(開く音());
  状態::_選択中 = true;
  engine::pauseAllTweens();
  状態::_処理中.全て放す();  // a paused skill draw would keep a minimised panel from ever being restored
  準備する();
}

void 選択パネル::_イベント非表示() {
  if (!最小化できる) return;
  音(効果音::パネル開閉);
  // The scales are compared exactly, so a press halfway through the resizing only makes the sound.
  if (_背景.scale() == 1) {
    大きさを変える(true);
  } else if (_背景.scale() == 最小化の倍率 && 元に戻せる()) {
    大きさを変える(false);
  }
}

// A minimised panel cannot come back during a sequence, unless that sequence is a skill going off.
bool 選択パネル::元に戻せる() const { return !状態::_処理中 || 状態::_スキル発動中; }

void 選択パネル::大きさを変える(bool 最小化) {
  // Stops a resize still under way, so that two do not pull at the same scale.
  拡縮.kill();
  拡縮 = play(scaleTo(_背景, 最小化 ? 最小化の倍率 : 1, 0.1F));
  _表示テキスト->set(最小化 ? Words{"表示", "Maximize"} : Words{"非表示", "Minimize"});
}

void 選択パネル::最小化をやめる(float 秒) {
  最小化できる = false;
  大きさを変える(false);
  const Object ボタン = _表示テキスト.object().parent();
  ボタン.setTakesInput(false);
  play(fadeTo(ボタン, 0, 秒));
}

void 選択パネル::ズームイン(int 番号) { ズームする(番号, ズームの倍率, true); }
void 選択パネル::ズームアウト(int 番号) { ズームする(番号, 普段の倍率, false); }

void 選択パネル::ズームする(int 番号, float 倍率, bool 鳴らす) const {
  if (_選択終了) return;
  if (鳴らす) 音(効果音::選択肢に触れる);
  play(scaleTo(選択肢(番号), 倍率, 0.05F));
}

bool 選択パネル::受け付ける(int 音番号) {
  // The first flag also refuses presses while another panel is still closing.
  if (状態::_イベント終了中 || _選択終了) return false;
  音(音番号);
  _選択終了 = true;
  return true;
}

void 選択パネル::断る() {
  if (受け付ける(効果音::決定)) _イベント終了();
}

void 選択パネル::_イベント終了() {
  if (std::exchange(閉じている, true)) return;
  状態::_イベント終了中 = true;
  閉じ始める();
  sequence().then(fadeTo(object(), 0, 閉じる秒数())).wait(消えてから待つ秒数()).call([this] { 片付ける(); });
}

void 選択パネル::片付ける() {
  // 閉じかけを片付ける may have finished this panel before its fade did. Without this check the fade's own
  // call would run 閉じ終わる a second time.
  if (object().doomed()) return;
  閉じ終わる();
  状態::_イベント終了中 = false;
  object().destroy();
}

void 選択パネル::閉じかけを片付ける() {
  for (const Object 物 : 盤面._ゲーム画面.children()) {
    if (const auto 前のパネル = 物.get<選択パネル>(); 前のパネル && 前のパネル->閉じている) 前のパネル->片付ける();
  }
}

void 選択パネル::閉じ始める() {
  engine::resumeAllTweens();
  // The effect that opened it goes on now, and clears this when it ends.
  if (状態::_効果によるイベント呼び出し) 状態::_処理中 = true;
}

void 選択パネル::閉じ終わる() {
  // When an effect opened the panel, that effect is still running, so skills are not prepared
  // here. The flag must be read before 選択を終える clears it.
  if (!状態::_効果によるイベント呼び出し) スキルの生成::_スキル準備();
  選択を終える();
}

void 選択パネル::選択を終える() {
  状態::_選択中 = false;
  状態::_効果によるイベント呼び出し = false;
}

Object アイテムを提示(std::string_view 名前, Object 場所) { return 盤面._アイテム情報一覧.find(名前).spawn(場所); }

Object スキルを提示(Object スキル, Object 場所) {
  const Object 表示 = 盤面._スキル情報一覧.find(スキル.name()).spawn(場所);
  for (const std::string_view 名前 : 提示で写すテキスト) {
    const Ref<Text> 元 = テキスト(スキル.find("フレーム"), 名前);
    const Ref<Text> 先 = テキスト(表示, 名前);
    // A text that either side lacks, or that is switched off on the skill, leaves the display
    // card's own words.
    if (元 && 先 && 元->enabled()) 先->set(元->words());
  }
  return 表示;
}

Object カードを提示(Object カード, Object 場所) {
  const Object 表示 = カード.spawn(場所);
  if (const auto 操作 = 表示.get<カードコントローラー>()) {
    // Switching the controller off is what prevents dragging.
    操作->setEnabled(false);
    操作->控えの姿にする();
  }
  return 表示;
}

}  // namespace game
