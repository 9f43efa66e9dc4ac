#include "スクリプト/カードの追加処理.h"

#include <fmt/format.h>

#include "engine/table.h"
#include "スクリプト/ゲームマネジャー.h"

namespace game {

COMPONENT_TABLE(カードの追加処理) { MEMBERS(_プレイカード数テキスト); }

void カードの追加処理::onStart() {
  // A card on offer stays awake: it may yet move into the hand.
  if (object().parent().parent().offstage()) return rest();
  onFrame();  // or a dealt card would show no count in its first frame
}

void カードの追加処理::onFrame() {
  if (object().parent().parent().name() == "控え") _プレイカード数テキスト->set(現在の文());
}

Words カードの追加処理::現在の文() const {
  if (name() == "レア-聞きジョーズ" || name() == "アンコ-チンピラチンチラ") {
    const int 数 = 状態::_このターンプレイしたカード数;
    return {fmt::format("（現在 {}）", 数), fmt::format("（current {}）", 数)};
  }
  if (name() == "レジェンド-鳥貴族") {
    const int 数 = 状態::_所持アイテム数;
    return {fmt::format("所持アイテムの数と\n同じ数だけパワーが\n上がる（現在 {}）", 数),
            fmt::format("Gain power equal to\nthe number of items\nyou have.\n(current {})", 数)};
  }
  if (状態::_組長補充カウント <= 0) return {"（補充準備完了！）", "（Ready!）"};
  const int 残り = 和(状態::_組長補充カウント, 1);
  return {fmt::format("（あと{}回）", 残り), fmt::format("（{} more）", 残り)};
}

}  // namespace game
