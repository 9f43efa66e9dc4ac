/*
 * Reads and changes a card through its child objects, whose texts and images hold its current
 * power and level look. The component finds its own children in onSceneCreated, and the later
 * methods rely on them. Levelling up records the flag first and changes the look only if that
 * succeeds.
 */
#include "スクリプト/カードの処理.h"

#include "engine/content.h"
#include "engine/table.h"
#include "engine/world.h"
#include "スクリプト/カードのグレード.h"

namespace game {

namespace {

constexpr std::string_view パワーの子 = "テキスト（パワー）";
constexpr std::string_view 効果の子 = "テキスト（効果）";

}  // namespace

int カードのパワー(Object カード) {
  const Ref<Text> 文字 = テキスト(カード, パワーの子);
  return 文字 ? 文字->number() : 0;
}

void カードのパワーを(Object カード, int パワー) {
  if (const Ref<Text> 文字 = テキスト(カード, パワーの子)) 文字->setNumber(パワー);
}

void カードを強化(Object カード, int 量) { カードのパワーを(カード, 和(カードのパワー(カード), 量)); }

bool レベルの印がある(Object カード) { return 画像(カード, "レベル")->enabled(); }

bool 効果なしのカード(Object カード) { return カード.find(効果の子).tag() == "効果なし"; }

std::vector<std::string> 見えている果物(Object 持ち主) {
  std::vector<std::string> 果物;
  for (const Object アイコン : 持ち主.find("果物").children()) {
    const Ref<Image> 絵 = アイコン.get<Image>();
    if (絵 && アイコン.active() && 絵->spriteName() != "blank") 果物.emplace_back(絵->spriteName());
  }
  return 果物;
}

bool 万能のカード(Object カード) {
  const std::string_view 最初の果物 = 画像(カード, "果物/0")->spriteName();
  return 最初の果物 == "ロボット" || 最初の果物 == "カミサマ";
}

COMPONENT_TABLE(カードの処理) {
  MEMBERS(_パワー, _パワーテキスト, _レベル画像, _効果テキスト, _アップグレード処理, _ダウングレード処理);
}

void カードの処理::onSceneCreated() {
  _パワーテキスト = テキスト(object(), パワーの子);
  _効果テキスト = テキスト(object(), 効果の子);
  _レベル画像 = 画像(object(), "レベル");
}

void カードの処理::onStart() {
  // Only the originals look their level up. Every other card was copied from one, level and all.
  const std::string& 親 = object().parent().name();
  // The image being on marks a template that already shows its level, so its text is not rewritten
  // again.
  const bool 未処理のテンプレート = (親 == "カード一覧" || 親 == "特殊カード一覧") && !_レベル画像->enabled();
  const bool メニューの一覧 = 親 == "Content" && engine::sceneName() == "メニュー";
  if ((未処理のテンプレート || メニューの一覧) && カードのグレード::レベルアップ済み(name())) レベルを見せる();
}

void カードの処理::_アップグレード処理() {
  if (カードのグレード::レベルを記録(name(), true)) レベルを見せる();
}

void カードの処理::_ダウングレード処理() {
  // Starts from the base power, so whatever the card had gained besides its level is dropped too.
  _パワーテキスト->setNumber(_パワー);
  _レベル画像->setEnabled(false);
  _テキストダウングレード();
  カードのグレード::レベルを記録(name(), false);
}

void カードの処理::レベルを見せる() {
  // Added to the base power, not to the shown number, so a repeat does not stack the bonus.
  _パワーテキスト->setNumber(_パワー + engine::content("カード", name())["levelBonus"].asInt());
  _レベル画像->setEnabled(true);
  _テキストアップグレード();
}

void カードの処理::_テキストアップグレード() { 効果の数を書き換える(0, 1); }
void カードの処理::_テキストダウングレード() { 効果の数を書き換える(1, 0); }

/// The arguments pick from the card's pair of numbers, plain and levelled.
void カードの処理::効果の数を書き換える(int 前, int 後) {
  const engine::Value::List& 数 = engine::content("カード", name())["levelText"].asList();
  if (数.empty()) return;
  // With a pair of 2 and 3, (0, 1) turns the 2 in the text into 3, and (1, 0) turns it back.
  _効果テキスト->set(置換(_効果テキスト->words(), engine::showValue(数.at(前)), engine::showValue(数.at(後))));
}

}  // namespace game
