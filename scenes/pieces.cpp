/*
 * Turns a content entry into the parts that its cards are drawn from. The key before the hyphen of
 * an entry's name decides its rarity, and that Japanese word then picks the frame, the stars and
 * the colour, so one spelling runs through sprite paths and comparisons alike. The larger builders
 * take their texts from the entry itself and return the object for callers to extend.
 */
#include "scenes/pieces.h"

#include <utility>

#include "engine/content.h"
#include "スクリプト/共通.h"

namespace scenes {

Words displayName(const Entry& entry) { return game::表示名(entry); }

// Without a hyphen the whole name is tested. "Aレア-x" is cut to "Aレア" and gives "レア"; the short
// ending "アンコ" is spelt out.
std::string rarityOf(std::string_view name) {
  const std::string_view word = name.substr(0, name.find('-'));
  if (word.ends_with("アンコ")) return "アンコモン";
  for (const char* rarity : {"コモン", "レア", "レジェンド"}) {
    if (word.ends_with(rarity)) return rarity;
  }
  return "特殊";
}

Colour rarityColour(std::string_view rarity) {
  if (rarity == "コモン") return rgb(0xa9b4cc);
  if (rarity == "アンコモン") return rgb(0x3cc57c);
  if (rarity == "レア") return rgb(0x4a94f5);
  // Purple serves "特殊" and whatever word is not listed above.
  return rgb(rarity == "レジェンド" ? 0xffbb33 : 0x9a5ad8);
}

Ref<Image> rarityStars(Parent parent, const std::string& rarity, Vec2 position, float width) {
  // The height keeps a ratio of 240 to 68: a width of 130 gives about 37.
  return picture(parent, "レアリティ", rarity == "特殊" ? "blank" : "レアリティ/" + rarity + "_0",
                 {position.x, position.y, width, width * 68 / 240});
}

Ref<Text> powerBadge(Parent parent, const std::string& side, Vec2 position, float width, int power) {
  const float height = width * 72 / 132;
  picture(parent, "パワー台", "盤/パワー-" + side, {position.x, position.y, width, height});
  TextStyle digits = style::title(height * 0.68F);
  digits.minSize = height * 0.3F;
  return label(parent, "テキスト（パワー）", same(std::to_string(power)),
               {position.x, position.y, width * 0.82F, height * 1.2F}, digits);
}

TextStyle effectStyle(float size, float minSize) {
  TextStyle effect = style::ink(size);
  effect.minSize = minSize;
  return effect;
}

// Gaps go only between terms, so the first starts at the top.
Object glossary(Parent parent, std::string name, const Entry& entry, Box box, float textSize) {
  Words words;
  for (const engine::Value& key : entry["terms"].asList()) {
    const Entry& term = engine::content("用語", key.asString());
    const Words text = term["text"].asWords();
    const std::string gap = words.ja.empty() ? "" : "\n\n";
    words.ja += gap + "【" + term["name"].asString() + "】\n" + text.ja;
    words.en += gap + "[" + term["en"].asString() + "]\n" + text.en;
  }
  const auto terms = static_cast<float>(entry["terms"].asList().size());
  // Two terms make the box half as tall again, three double it. The text's box is derived from it
  // afterwards, so it grows too.
  if (terms > 1) box.height *= (1 + terms) / 2;

  const Object balloon = disabled(picture(parent, std::move(name), "ui/window", box)).object();
  TextStyle body = style::left(style::body(textSize));
  body.minSize = 22;
  disabled(label(balloon, "テキスト", std::move(words), {0, 0, box.width - 90, box.height - 76}, body));
  balloon.setActive(terms > 0);
  return balloon;
}

// The name serves both as the card's object name and as its picture's file name. Both texts hang
// on the card, not on its frame; buildSkillDisplayCard finds the effect text there by the name it
// passed.
Object displayCard(Parent parent, const std::string& table, const Entry& entry, std::string nameText,
                   std::string effectText) {
  const std::string& name = entry["name"].asString();
  const std::string rarity = rarityOf(name);
  const Box whole{0, 0, displayCardSize.x, displayCardSize.y};
  const Object card = group(parent, name, whole);
  const auto frame = picture(card, "フレーム", "枠/情報-" + rarity, whole);
  picture(frame, "絵", table + "/" + name, square(0, 143, 176));
  rarityStars(frame, rarity, {0, 242}, 130);
  label(card, std::move(nameText), displayName(entry), {0, 29, 340, 54}, style::title(36));
  label(card, std::move(effectText), game::項目の文(entry), {0, -121, 320, 222}, effectStyle(32, 22));
  return card;
}

}  // namespace scenes
