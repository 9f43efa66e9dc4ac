#include "scenes/boss_skills.h"

#include <cctype>

#include "engine/content.h"
#include "scenes/layout.h"
#include "スクリプト/ボススキルの処理.h"

namespace scenes {

namespace {

/// "収穫1" and "収穫2" are both 収穫 to the player, but "脆弱化 Lv2" keeps its number.
Words titleOf(const Entry& entry) {
  Words title = displayName(entry);
  if (std::isdigit(static_cast<unsigned char>(title.ja.back())) != 0 && !game::含む(title.ja, "Lv"))
    title.ja.pop_back();
  return title;
}

/// The card is in the boss's words, which a player would otherwise read the wrong way round.
void addPointOfView(Object card) {
  const auto tab = picture(card, "注", "ui/round-small", {-17, -115, 900, 46}, palette::night);
  label(tab, "テキスト", {"敵 ＝ あなたの味方　仲間 ＝ ボスの手下", "enemy = your side    ally = boss's side"},
        {0, 1, 886, 50}, {.size = 35, .colour = palette::mist, .minSize = 35});
}

}  // namespace

void buildBossSkillTemplates(Object holder) {
  for (const Entry& entry : engine::content("ボススキル")) {
    const std::string& name = entry["name"].asString();
    const auto frame = picture(holder, name, "枠/ボススキル", {0, 0, 990, 216});
    frame->catchesPointer = true;
    const Object card = frame.object();
    card.setScale(layout::bossSkillScale);

    picture(card, "絵", "ボススキル/" + name, square(-447, 68, 54));
    label(card, "テキスト（スキル名）", titleOf(entry), {-130, 68, 570, 58}, style::left(style::title(40)));
    label(card, "テキスト（いつ）", {"ターン終了時", "At turn end"}, {334, 67, 226, 52},
          style::title(35, palette::red));
    // Three lines at the least size fill the paper but for a margin that keeps the tails clear of the tab below.
    const auto effect =
        label(card, "テキスト（スキル効果）", game::項目の文(entry), {-17, -24, 900, 124}, effectStyle(40, 35));
    // They stay blank on a card that draws no fruit.
    for (const char* fruit : {"果物", "果物2"})
      effect->inlays.push_back(picture(card, fruit, "blank", square(0, 0, 48)));
    engine::Localiser::attach(effect);
    addPointOfView(card);
    glossary(card, "用語説明", entry, {-735, 0, 460, 292}, 30);

    const auto script = card.add<game::ボススキルの処理>();
    script->_ボススキルダメージ = entry["damage"].asInt();
    script->_ボススキルバフ = entry["buff"].asInt();
  }
}

}  // namespace scenes
