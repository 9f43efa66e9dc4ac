#include "scenes/cards.h"

#include "engine/content.h"
#include "scenes/layout.h"
#include "scenes/motion.h"
#include "スクリプト/アーニャン.h"
#include "スクリプト/エージェント削除処理.h"
#include "スクリプト/カードの処理.h"
#include "スクリプト/カードの追加処理.h"
#include "スクリプト/カードコントローラー.h"
#include "スクリプト/謎の卵.h"

namespace scenes {

namespace {

// In the hand a card is a third of its size, and every text on it still reads on a phone: the picture keeps a band at
// the top, and the texts take the rest. A text that is too long is first set narrower, and shrinks only after that.
constexpr float handText = 76;
constexpr float narrowest = 0.8F;
constexpr Box effectBox{0, -92, 586, 444};
constexpr float typeTextSize = 50;

/// A type's name has the same room above and below it in both languages, and is as small as a hand card's text may be
/// on a phone. Kana fill more of their line than English letters: the Japanese plate is a little taller. An English
/// name's capitals fill the top of its line and the tails of g and y hang below it, so a name with tails rises.
struct TypeLayout {
  Box rim, plate, icon, label;
  float scale;       // of the name's size
  float tailsRaise;  // the name, if it has tails
};
constexpr TypeLayout japaneseType{
    {0, 281, 604, 102}, {0, 281, 592, 90}, square(258, 279, 84), {-46, 281, 452, 84}, 0.97F, 0};
constexpr TypeLayout englishType{
    {0, 281, 604, 98}, {0, 281, 592, 86}, square(258, 279, 84), {-46, 279.5F, 452, 84}, 0.97F, 2.5F};

void place(Object object, const Box& box) {
  object.setPosition({box.x, box.y});
  object.setSize({box.width, box.height});
}

TextStyle narrowing(TextStyle style) {
  style.minSize = handText * 0.97F;
  style.narrowest = narrowest;
  return style;
}

TextStyle typeStyle(const TypeLayout& layout) {
  TextStyle style = narrowing(style::title(handText));
  style.size *= layout.scale;
  style.minSize *= layout.scale;
  style.outline *= layout.scale;
  return style;
}

/// Lays the type's plate out for the selected language and the name.
void followLanguage(Object label, float /*seconds*/) {
  const TypeLayout& layout = engine::isJapanese() ? japaneseType : englishType;
  const auto text = label.get<Text>();
  const bool tails = text->get().find_first_of("gjpqy") != std::string::npos;
  const float y = layout.label.y + (tails ? layout.tailsRaise : 0);
  const TextStyle style = typeStyle(layout);
  if (label.position().y == y && label.size().y == layout.label.height && text->style == style) return;
  text->style = style;
  const Object card = label.parent();
  place(card.find("タイプの縁"), layout.rim);
  place(card.find("タイプの札"), layout.plate);
  place(card.find("タイプの絵"), layout.icon);
  place(label, {layout.label.x, y, layout.label.width, layout.label.height});
}

// On the board the plate is dark, and roomy enough: an English name only stands further from the type's picture. A
// Japanese name, as long as the longest English one in kana, is set narrower to keep the room that those have, and
// its plate is a little taller, as kana fill more of their line.
constexpr Box japaneseAllyType{-44, 0.5F, 296, 76};
constexpr Box englishAllyType{-50, 2, 340, 76};
constexpr Vec2 japaneseAllyPlate{440, 74};
constexpr Vec2 englishAllyPlate{440, 66};

void followLanguageOnBoard(Object label, float /*seconds*/) {
  const bool japanese = engine::isJapanese();
  const Box& box = japanese ? japaneseAllyType : englishAllyType;
  if (label.position().x == box.x) return;
  place(label, box);
  label.parent().setSize(japanese ? japaneseAllyPlate : englishAllyPlate);
}

Colour typeColour(const std::string& name) {
  return rgb(std::stoul(engine::content("タイプ", name)["colour"].asString().substr(1), nullptr, 16));
}

/// Gives an ally's type plate the colour and the picture that the type has on a card. Skills can change the type.
void followType(Object icon, float /*seconds*/) {
  const Object plate = icon.parent();
  const std::string& type = plate.parent().tag();
  const auto image = icon.get<Image>();
  if (type.empty() || image->spriteName() == type) return;
  image->sprite = "タイプ/" + type;
  plate.get<Image>()->colour = typeColour(type);
}

void addType(Object card, const std::string& name) {
  picture(card, "タイプの縁", "ui/round", japaneseType.rim, palette::night);
  picture(card, "タイプの札", "ui/round", japaneseType.plate, typeColour(name));
  picture(card, "タイプの絵", "タイプ/" + name, japaneseType.icon);
  const auto type = label(card, "テキスト（タイプ）", displayName(engine::content("タイプ", name)), japaneseType.label,
                          typeStyle(japaneseType));
  animate(type, followLanguage);
  card.setTag(name);
}

void addFruits(Object card, const engine::Value::List& fruits) {
  const int count = static_cast<int>(fruits.size());
  const Object tray = group(card, "果物", {0, -378, 604, 112});
  for (int i = 0; i < 5; ++i) {
    const bool shown = i < count;
    picture(tray, std::to_string(i), shown ? "果物/" + fruits[i].asString() : "blank",
            square(shown ? spread(i, count, 118) : 0, 0, 122));
  }
  if (count == 1) tray.setTag("果物1つ");
}

/// Makes room for one more line below the effect text.
Ref<Text> addFootnote(Object card) {
  constexpr float height = 84;
  const Object effect = card.find("テキスト（効果）");
  effect.setPosition({effectBox.x, effectBox.y + height / 2});
  effect.setSize({effectBox.width, effectBox.height - height});
  return label(card, "テキスト（カウント）", {},
               {0, effectBox.y - (effectBox.height - height) / 2, effectBox.width, height},
               narrowing(effectStyle(handText, 0)));
}

/// The few cards that have a script of their own.
void addOwnScript(Object card) {
  const std::string& name = card.name();
  if (name == "レア-聞きジョーズ" || name == "アンコ-チンピラチンチラ" || name == "レア-ワルウサギ") {
    card.add<game::カードの追加処理>()->_プレイカード数テキスト = addFootnote(card);
  } else if (name == "レジェンド-鳥貴族") {
    card.add<game::カードの追加処理>()->_プレイカード数テキスト = card.find("テキスト（効果）").get<Text>();
  } else if (name == "レジェンド-アーニャン") {
    // Its five lines would fill the paper to the edges at the usual spacing: closer together, they keep a margin. The
    // first line grows with each play, and stays one line.
    const Object effect = card.find("テキスト（効果）");
    effect.get<Text>()->style.lineSpacing = 1.12F;
    effect.get<Text>()->style.narrowest = 0.66F;
    effect.setSize({effectBox.width - 10, effectBox.height - 24});
    card.add<game::アーニャン>();
  } else if (name == "特殊アンコ-エージェント") {
    card.add<game::エージェント削除処理>();
  } else if (name == "レア-謎の卵") {
    const auto egg = card.add<game::謎の卵>();
    egg->_残りターン数テキスト = addFootnote(card);
    egg->_残りターン数テキストサブ =
        label(card, "テキスト（残りターン数）", {}, square(125, 338, 88), style::title(120));
  }
}

}  // namespace

Object buildCard(Parent parent, const Entry& entry) {
  const std::string& name = entry["name"].asString();
  const std::string rarity = rarityOf(name);
  const auto frame = picture(parent, name, "枠/カード-" + rarity, {0, 0, cardSize.x, cardSize.y});
  frame->catchesPointer = true;
  const Object card = frame.object();
  card.setScale(handScale);

  picture(card, "キャラ画像", "カード/" + name, square(0, 372, 156));
  addType(card, entry["type"].asString());
  rarityStars(card, rarity, {204, 402}, 150);
  disabled(picture(card, "レベル", "盤/レベル", square(256, 344, 76)));
  TextStyle nameStyle = narrowing(style::title(handText));
  nameStyle.wraps = false;
  label(card, "テキスト（名前）", displayName(entry), {0, 189, 596, 86}, nameStyle);
  const auto effect =
      label(card, "テキスト（効果）", game::項目の文(entry), effectBox, narrowing(effectStyle(handText, 0)));
  if (entry["noEffect"].asBool()) {
    effect.object().setTag("効果なし");
    effect->style.colour = rgb(0x655680);  // paler, as there is nothing to trigger
  }
  addFruits(card, entry["fruits"].asList());
  powerBadge(card, "カード", {-206, 370}, 224, entry["power"].asInt())->style.narrowest = narrowest;

  card.add<game::カードの処理>()->_パワー = entry["power"].asInt();
  return card;
}

void buildCardTemplates(Object ordinary, Object special) {
  for (const Entry& entry : engine::content("カード")) {
    const Object card = buildCard(entry["name"].asString().starts_with("特殊") ? special : ordinary, entry);
    glossary(card, "用語説明左", entry, {-600, 120, 520, 340}, 38);
    glossary(card, "用語説明右", entry, {600, 120, 520, 340}, 38);
    disabled(card.add<game::カードコントローラー>());
    addOwnScript(card);
  }
}

void buildAllyTemplate(Object holder) {
  const Object ally = hitArea(holder, "味方", {0, 0, layout::allySize.x, layout::allySize.y});
  picture(ally, "札", "盤/味方の札", {0, 0, 224, 286});
  picture(ally, "光", "ui/glow", square(0, 0, 230), rgb(0x9fdcff, 0.55F));
  picture(group(ally, "マスク"), "味方画像", "blank", square(0, 10, 164));

  // A played card hands its font size on to this label, so the label is scaled instead.
  const auto type =
      picture(ally, "タイプ", "ui/round", {0, -75, japaneseAllyPlate.x, japaneseAllyPlate.y}, palette::night);
  type.object().setScale(0.46F);
  animate(label(type, "テキスト（タイプ）", {}, japaneseAllyType, style::title(typeTextSize)), followLanguageOnBoard);
  animate(picture(type, "絵", "blank", square(178, 4, 84)), followType);

  picture(ally, "果物の皿", "ui/round", {0, layout::allyFruitY, 218, 50}, rgb(0x160d2e, 0.8F));
  // A card that fits any fruit shows its own sign here while the row has no fruits of its own to show.
  picture(ally, "万能の果物", "blank", square(0, layout::allyFruitY, 46));
  powerBadge(ally, "味方", {0, 112}, 120, 0);
}

}  // namespace scenes
