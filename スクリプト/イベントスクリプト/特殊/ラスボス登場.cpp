/*
 * Plays a dialogue in which each accepted click fades one line into the next. The click after the
 * last line fades the panel and opens ボス登場, whose own click resumes the tweens paused here.
 */
#include "スクリプト/イベントスクリプト/特殊/ラスボス登場.h"

#include "engine/table.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(ラスボス登場) {
  MEMBERS(_クリック時の処理, _セリフリスト, _画像, _仮面, _正体, _正体を現すセリフ, _ランプ, _ボタン, _セリフのカウント,
          _セリフ処理中, _クリック済み);
}

void ラスボス登場::開く() {
  _セリフのカウント = 0;
  engine::pauseAllTweens();
  play(moveTo(_ランプ, {_ランプ.position().x, 0.5F * ワールド単位}, 2).eased(engine::Ease::inOutSine).swinging());
  _画像.setOpacity(0);
  sequence().then(fadeTo(_画像, 1, 2.5F)).then(fadeTo(_セリフリスト.at(0), 1, 0.25F)).call([this] {
    _ボタン->setEnabled(true);
  });
}

void ラスボス登場::_クリック時の処理() {
  if (_セリフ処理中 || _クリック済み) return;
  音(効果音::カードを持つ);
  if (_セリフのカウント + 1 < std::ssize(_セリフリスト)) {
    次のセリフへ();
    return;
  }
  _クリック済み = true;
  sequence().then(fadeTo(object(), 0, 1)).call([this] {
    進行パネルを出す("ボス登場");
    object().destroy();
  });
}

void ラスボス登場::次のセリフへ() {
  _セリフ処理中 = true;
  // Fixed now, because the count itself rises only once the old line has faded out.
  const int 次 = _セリフのカウント + 1;
  const Sequence 流れ = sequence().then(fadeTo(_セリフリスト.at(_セリフのカウント), 0, 0.25F));
  流れ.call([this] { ++_セリフのカウント; }).then(fadeTo(_セリフリスト.at(次), 1, 0.25F));
  // Joined to the new line's fade, so the look changes as that line appears.
  if (次 == _正体を現すセリフ) 流れ.join(fadeTo(_仮面, 0, 0.25F)).join(fadeTo(_正体, 1, 0.25F));
  流れ.call([this] { _セリフ処理中 = false; });
}

}  // namespace game
