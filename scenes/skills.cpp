#include "scenes/skills.h"

#include "engine/content.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/スキル効果/スキル効果.h"

namespace scenes {

namespace {

/// None where the skill's row writes the text as the run goes: the entry holds only its template then.
game::Words startingText(const Entry& entry) {
  const game::スキル効果* row = game::効果表<game::スキル効果>::探す(entry["name"].asString());
  return row != nullptr && row->文 ? game::Words{} : game::項目の文(entry);
}

/// The charge counter and the odds of a gamble. Every skill has both texts; the game reads whether they are enabled.
void addChargeAndOdds(Parent parent, const Entry& entry, Box charge, Box odds) {
  if (entry.has("charge")) picture(parent, "チャージ台", "盤/チャージ", charge);
  label(parent, "テキスト（チャージポイント）", same(std::to_string(entry["charge"].asInt())),
        {charge.x - charge.width * 0.04F, charge.y + 2, charge.width * 0.76F, charge.height * 1.2F},
        style::title(charge.height * 0.72F))
      ->setEnabled(entry.has("charge"));

  if (entry.has("gamble")) picture(parent, "博打の札", "ui/round-small", odds, rgb(0x8f1d45));
  label(parent, "テキスト（博打）", entry["gamble"].asWords(), {odds.x, odds.y, odds.width - 10, odds.height * 1.2F},
        style::title(odds.height * 0.66F, palette::gold))
      ->setEnabled(entry.has("gamble"));
}

/// One numbered socket for each row: the fruit that it asks for, a glow while a held card has that fruit, and its lamp.
void addSockets(Parent frame, game::スキルの処理& skill) {
  constexpr float height = 64;
  picture(frame, "受け皿", "盤/受け皿", {skillSockets.x, skillSockets.y, skillSocketPitch * 5 - 6, height});
  for (int row = 1; row <= 5; ++row) {
    const Box socket{skillSockets.x + spread(row - 1, 5, skillSocketPitch), skillSockets.y, skillSocketPitch - 6,
                     height};
    const std::string number = std::to_string(row);
    skill._パネル[row] = disabled(picture(frame, "パネル" + number + "列目", "盤/受け皿の光", socket));
    skill._発動アイコン[row] =
        picture(frame, "発動アイコン" + std::to_string(row - 1), "blank", square(socket.x + 10, socket.y, height - 4));
    skill._ランプ[row] = hidden(picture(frame, number + "列目ランプ", "盤/ランプ", socket)).object();
  }
}

void buildSkill(Parent parent, const Entry& entry) {
  const std::string& name = entry["name"].asString();
  const std::string rarity = rarityOf(name);
  const Box whole{0, 0, skillSize.x, skillSize.y};
  const Object skill = hitArea(parent, name, whole);

  const auto frame = picture(skill, "フレーム", "枠/スキル-" + rarity, whole);
  // The effect text takes the whole paper, five lines at its least size, so that it reads on a phone at rest.
  picture(frame, "絵", "スキル/" + name, square(-390, 171, 58));
  TextStyle title = style::title(48);
  title.minSize = 44;
  label(frame, "テキスト（スキル名）", displayName(entry), {-10, 171, 600, 60}, title);
  TextStyle effect = effectStyle(48, 44);
  effect.narrowest = 0.85F;
  label(frame, "テキスト（スキル効果）", startingText(entry), {0, 2, 840, 266}, effect);
  rarityStars(frame, rarity, {370, 171}, 130);
  addChargeAndOdds(frame, entry, {-330, skillSockets.y, 124, 64}, {-310, skillSockets.y, 240, 60});
  TextStyle& odds = frame.object().find("テキスト（博打）").get<Text>()->style;
  odds.size = 46;
  odds.minSize = 44;
  constexpr float termsWidth = 460;  // and 10 clear of the card's right edge, so that the zoom shows the whole frame
  glossary(skill, "用語説明", entry, {skillSize.x / 2 + 10 + termsWidth / 2, 0, termsWidth, skillSize.y}, 30);

  engine::Localiser::attach(frame.object().find("テキスト（スキル効果）").get<Text>());
  const auto script = skill.add<game::スキルの処理>();
  script->_元のチャージポイント = entry["charge"].asInt();
  script->_具体的な数値のある強化スキル = entry["statedBuff"].asBool();
  addSockets(frame, *script);
}

}  // namespace

Object buildSkillDisplayCard(Parent parent, const Entry& entry) {
  const Object card = displayCard(parent, "スキル", entry, "テキスト（スキル名）", "テキスト（スキル効果）");
  card.find("テキスト（スキル効果）").get<Text>()->set(startingText(entry));
  addChargeAndOdds(card, entry, {-122, 88, 92, 50}, {-100, 80, 140, 38});
  const Object frame = card.find("フレーム");
  disabled(picture(frame, "使用可能パネル", "盤/使用可能", square(140, 208, 76)));
  disabled(picture(frame, "使用済みパネル", "盤/使用済み", square(140, 208, 76)));
  return card;
}

void buildSkillTemplates(Object skills, Object displayCards, bool tutorial) {
  for (const Entry& entry : engine::content("スキル")) {
    if (!tutorial && entry["name"].asString().ends_with("チュートリアル")) continue;
    buildSkill(skills, entry);
    buildSkillDisplayCard(displayCards, entry);
  }
}

void wireSkillPools(const std::array<std::vector<Object>*, 4>& pools, Object templates) {
  for (const Object skill : templates.children()) {
    const std::string& key = skill.name();
    if (key.ends_with("チュートリアル")) continue;
    const int pool = key.front() - 'A';
    if (pool < 0 || pool >= std::ssize(pools)) throw std::runtime_error("the skill \"" + key + "\" belongs to no pool");
    pools.at(pool)->push_back(skill);
  }
}

}  // namespace scenes
