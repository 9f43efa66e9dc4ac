#include "スクリプト/イベントスクリプト/特殊/初期スキル習得.h"

#include "engine/table.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(初期スキル習得) {}

void 初期スキル習得::開く() {
  // No pause: the skill that was just learnt is still fading into the slot.
  音(開く音());
  状態::_選択中 = true;
  準備する();
  状態::_所持コイン = 20;
}

void 初期スキル習得::_習得しない() {
  if (!受け付ける(効果音::信用獲得)) return;
  信用を足す(2, {});
  _イベント終了();
}

bool 初期スキル習得::元に戻せる() const { return 状態::_スタート処理中 || スキル選択::元に戻せる(); }

const char* 初期スキル習得::次のパネル() const {
  if (name() == "初期スキル習得1") return "初期スキル習得2";
  return name() == "初期スキル習得2" ? "初期スキル習得3" : nullptr;
}

float 初期スキル習得::消えてから待つ秒数() const { return 次のパネル() == nullptr ? 0.25F : 0; }

void 初期スキル習得::閉じ終わる() {
  if (const char* 次 = 次のパネル()) {
    進行パネルを出す(次);
    return;
  }
  状態::_処理中 = false;
  状態::_選択中 = false;
  状態::_スタート処理中 = false;
}

}  // namespace game
