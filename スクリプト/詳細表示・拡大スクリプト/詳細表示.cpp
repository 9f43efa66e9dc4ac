#include "スクリプト/詳細表示・拡大スクリプト/詳細表示.h"

#include "engine/table.h"
#include "スクリプト/カードプレイ時の処理.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(詳細表示) { TRANSIENT(_親); }
COMPONENT_TABLE(アイテム詳細表示) {
  TRANSIENT(_アイテム詳細);
  table.member<&アイテム詳細表示::写し>("_instance化されたアイテム詳細", false);
}
COMPONENT_TABLE(スキルの拡大) { table.member<&スキルの拡大::写し>("_拡大クローン", false); }
COMPONENT_TABLE(ボススキル拡大表示) { table.member<&ボススキル拡大表示::写し>("_拡大クローン", false); }
COMPONENT_TABLE(味方詳細表示) { table.member<&味方詳細表示::写し>("_詳細表示されたカード", false); }

void 詳細表示::onPress(const PointerEvent& 入力) {
  std::exchange(写し, {}).destroy();
  長押し表示::onPress(入力);
}

bool 詳細表示::見せる() {
  写しを作る();
  return static_cast<bool>(写し);
}

void 詳細表示::隠す() {
  用語説明を切り替える(写し.find("用語説明"), false);
  play(scaleTo(写し, 0.01F, 0.1F)).call([消すもの = 写し] { 消すもの.destroy(); });
}

void 詳細表示::拡大する(Object 元, engine::Vec2 位置, float 倍率) {
  // The copy keeps its "(Clone)", so that nothing takes it for the real thing by its name; its texts read the entry
  // of the original name.
  写し = 元.copy(_親);
  for (int 番号 = 0; 番号 < 写し.componentCount(); ++番号) {
    engine::Component& 部品 = *写し.component(番号);
    if (!部品.type().isA(Image::classType())) 部品.setEnabled(false);
  }
  写し.setPosition(位置);
  写し.setOpacity(1);
  写し.setScale(倍率 / 3);
  play(scaleTo(写し, 倍率, 0.1F));
}

void 詳細表示::用語説明を出す(float ワールドX) const {
  const Object _用語説明 = 写し.find("用語説明");
  if (!_用語説明.active()) return;
  用語説明を切り替える(_用語説明, true);
  play(moveToWorld(写し, {ワールドX * ワールド単位, 写し.worldPosition().y}, 0.25F));
  play(fadeTo(_用語説明, 1, 0.5F).delayed(0.25F));
}

bool アイテム詳細表示::押せる() const { return !状態::_ドラッグ中; }

void アイテム詳細表示::写しを作る() {
  // An item at the shelf's edge may be half scrolled away, and its card must still be whole.
  constexpr float 高さの限度 = 100;
  const engine::Vec2 場所 = object().worldPosition();
  拡大する(_アイテム詳細, {場所.x - 600, std::clamp(場所.y, -高さの限度, 高さの限度)}, 1.1F);
}

void スキルの拡大::写しを作る() {
  拡大する(object(), {}, 1.2F);
  用語説明を出す(-1.5F);
}

void ボススキル拡大表示::写しを作る() {
  拡大する(object(), {}, 1.25F);
  用語説明を出す(2.5F);
}

int 味方詳細表示::列() const { return 何列目(盤面._味方配置場所, object().parent().parent()); }

Object 味方詳細表示::詳細表示するカード() const {
  return 列である(列()) ? 盤面._味方の列[列()]->_最後にプレイしたカード : Object();
}

bool 味方詳細表示::押せる() const { return 詳細表示::押せる() && 詳細表示するカード(); }

void 味方詳細表示::写しを作る() {
  constexpr 列ごと<float> 指を避けた位置{{0, 200, -350, -200, 0}};
  拡大する(詳細表示するカード(), {指を避けた位置[列()], 0}, 1);
}

}  // namespace game
