#include "scenes/popups.h"

#include "engine/content.h"
#include "scenes/layout.h"
#include "scenes/pieces.h"
#include "スクリプト/セーブの知らせ.h"
#include "スクリプト/盤面.h"
#include "スクリプト/詳細表示・拡大スクリプト/敵詳細表示.h"
#include "スクリプト/詳細表示・拡大スクリプト/説明表示.h"

namespace scenes {

namespace {

using game::盤面;

/// The card that introduces a boss or a leader.
Object buildProfileCard(Object holder, std::string name, Words heading, Colour light) {
  const Object card = window(holder, std::move(name), std::move(heading), {0, 0, 900, 500});
  picture(card, "光", "ui/rays", square(-246, -16, 390), light);
  picture(card, "絵", "blank", square(-246, -16, 340));
  label(card, "テキスト（名前）", {}, {176, 136, 460, 72}, style::title(48, palette::gold));
  picture(card, "紙", "ui/paper", {176, -62, 470, 300});
  label(card, "テキスト（効果）", {}, {176, -62, 420, 264}, style::left(effectStyle(32, 24)));
  engine::Localiser::attach(card.find("テキスト（効果）").get<Text>());
  return card;
}

Object buildEnemyCard(Object holder) {
  const Object card = window(holder, "敵詳細", {}, {0, 0, 600, 840});
  picture(card, "光", "ui/rays", square(0, 244, 320), rgb(0xff6b7d, 0.4F));
  picture(card, "絵", "blank", square(0, 248, 270));
  powerBadge(card, "敵", {-194, 346}, 150, 0);
  label(card, "テキスト（名前）", {}, {0, 76, 530, 68}, style::title(46));

  picture(card, "紙", "ui/paper", {0, -176, 540, 420});
  // The stamps lie under the text, which stays readable.
  for (const auto& [name, y] : {std::pair{"効果無効", -80.0F}, std::pair{"効果無効2", -276.0F}}) {
    disabled(picture(card, name, "盤/無効", square(0, y, 200), rgb(0xffffff, 0.45F)));
  }
  const auto effect = label(card, "テキスト（効果）", {}, {0, -164, 500, 364}, effectStyle(42, 26));
  label(card, "注", {"※ 敵から見た対面・敵 ＝ あなたの味方", "* Its \"enemy\" is your ally."}, {0, -360, 500, 40},
        {.size = 24, .colour = rgb(0x7a6a8f)});
  effect->inlays.push_back(picture(card, "果物", "blank", square(0, 0, 52)));
  engine::Localiser::attach(effect);
  label(card, "効果なし", {"効果なし", "No ability"}, {0, -20, 400, 56}, style::ink(38));
  return card;
}

/// A panel that explains an entry of the table "用語". It stands unseen until it is faded in.
Object buildExplanation(Object layer, const std::string& term, const std::string& icon) {
  const Entry& entry = engine::content("用語", term);
  const Object panel = window(layer, term + "説明", displayName(entry), {layout::rowX(3), -170, 1120, 440});
  picture(panel, "絵", "アイコン/" + icon, square(-400, -16, 200));
  label(panel, "テキスト", entry["text"].asWords(), {116, -20, 760, 300}, style::left(style::body(42)));
  panel.setOpacity(0);
  return panel;
}

void buildExplanations(Object layer) {
  const Object status = 盤面._ゲーム画面.find("ボタン・ステータス");
  status.find("所持コイン").add<game::コイン説明表示>()->説明 = buildExplanation(layer, "コイン", "coin");
  status.find("信用ポイント").add<game::信用ポイント説明表示>()->説明 =
      buildExplanation(layer, "信用ポイント", "trust");
  status.find("ライフポイント").add<game::ライフポイント説明表示>()->説明 =
      buildExplanation(layer, "ライフポイント", "heart");

  const Object trap = buildExplanation(layer, "罠", "trap");
  const Object poison = buildExplanation(layer, "毒", "poison");
  for (const Object place : 盤面._設置場所) {
    place.find("罠").add<game::罠説明表示>()->説明 = trap;
    place.find("毒").add<game::毒説明表示>()->説明 = poison;
  }
  const Object awe = buildExplanation(layer, "畏怖", "awe");
  for (const Object enemy : 盤面._敵一覧.children()) enemy.find("畏怖").add<game::畏怖説明表示>()->説明 = awe;
}

template <class Popup>
Ref<Popup> attach(Parent owner, Object layer) {
  const Ref<Popup> popup = owner.add<Popup>();
  popup->_親 = layer;
  return popup;
}

}  // namespace

void buildPopups(Object holders) {
  const Object layer = group(盤面._ゲーム画面, "詳細表示");
  layer.setLifted(true);
  layer.setTakesInput(false);
  buildExplanations(layer);

  const Object cards = group(holders, "詳細一覧");
  attach<game::ボス詳細表示>(盤面._ボス画像, layer)->詳細 =
      buildProfileCard(cards, "ボス詳細", {"ボス", "Boss"}, rgb(0xff6b7d, 0.4F));
  attach<game::リーダー詳細表示>(盤面._リーダー画像, layer)->詳細 =
      buildProfileCard(cards, "リーダー詳細", {"リーダー", "Leader"}, rgb(0x7cc8ff, 0.4F));

  // Enemy cards are placed from a point above the middle of the rows, and hang down from it.
  const Object enemyLayer = group(layer, "敵の詳細", {layout::rowX(3), 160});
  const Object enemyCard = buildEnemyCard(cards);
  for (const Object enemy : 盤面._敵一覧.children()) attach<game::敵詳細表示>(enemy, enemyLayer)->詳細 = enemyCard;

  for (const Object item : 盤面._アイテム一覧.children()) {
    attach<game::アイテム詳細表示>(item, layer)->_アイテム詳細 = 盤面._アイテム情報一覧.find(item.name());
  }
  for (const Object skill : 盤面._スキル一覧.children()) attach<game::スキルの拡大>(skill, layer);
  for (const Object skill : 盤面._ボススキル一覧.children()) attach<game::ボススキル拡大表示>(skill, layer);
  attach<game::味方詳細表示>(盤面._味方一覧.find("味方"), layer);
}

void buildSaveFailureNotice(Object root) {
  const Object holder = group(root, "セーブ失敗の知らせ");
  // Above every panel and overlay, the game over's too, and never in the way of a tap.
  holder.setOnTop(true);
  holder.setTakesInput(false);
  const auto notice = holder.add<game::セーブの失敗の知らせ>();
  // As wide as the title's line, and as tall as three lines: what became of a part of the save, with the copy's name,
  // and what the player loses by it.
  notice->_表示 = hidden(picture(holder, "表示", "ui/plate", {0, 414, 1560, 128})).object();
  picture(notice->_表示, "絵", "アイコン/save", square(-720, 0, 56), palette::red);
  TextStyle style = style::title(36);
  style.minSize = 26;
  style.wraps = true;
  style.itemised = true;
  notice->_テキスト = label(notice->_表示, "テキスト", {}, {40, 0, 1400, 112}, style);
}

}  // namespace scenes
