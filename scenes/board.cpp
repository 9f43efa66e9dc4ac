#include "scenes/board.h"

#include <array>
#include <cmath>

#include "engine/content.h"
#include "engine/stage.h"
#include "scenes/cards.h"
#include "scenes/items.h"
#include "scenes/layout.h"
#include "scenes/motion.h"
#include "scenes/skills.h"
#include "スクリプト/カードプレイ時の処理.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/ボススキル無効.h"

namespace scenes {

namespace {

using game::全列;

/// The place of a row, named by a stem and a number from 0.
Object rowPlace(Object holder, const std::string& stem, int row, float y) {
  return group(holder, stem + std::to_string(row - 1), {layout::rowX(row), y});
}

void buildGround(Object screen) {
  picture(screen, "背景", "背景/1", wholeScreen);
  hidden(picture(screen, "ラスボス演出パネル", "盤/暗雲", wholeScreen));
  const Object ground = group(screen, "地面");
  // The desk and its rail stop at the skill column: its empty places are see-through, and they would cross them.
  const float left = layout::skills.x + layout::skills.width / 2;
  picture(ground, "机", "盤/机", {(left + 960) / 2, -368, 960 - left, 344});
  // The rail stops at the items too.
  const float right = layout::items.x - layout::items.width / 2;
  picture(ground, "机の縁", "盤/机の縁", {(left + right) / 2, -214, right - left, 14});
  for (const int row : 全列) {
    const float x = layout::rowX(row);
    picture(ground, "列", "盤/列", {x, 88, 224, 580});
    picture(ground, "台座", "盤/台座", {x, layout::allyY - 56, 190, 57});
    label(ground, "列の番号", same(std::to_string(row)), square(x, layout::allyY + 14, 130),
          {.size = 84, .colour = rgb(0xcfe6ff, 0.22F), .font = engine::Font::title});
    picture(ground, "控えの枠", "ui/round", {x, layout::handY, cardSize.x * handScale - 6, cardSize.y * handScale - 6},
            rgb(0x0b0618, 0.4F));
  }
}

void buildAllyPlaces(Object screen) {
  const Object allies = group(screen, "味方");
  const Box whole{0, 0, layout::allySize.x, layout::allySize.y};
  for (const int row : 全列) {
    const Object place = hitArea(allies, "味方配置場所" + std::to_string(row - 1),
                                 {layout::rowX(row), layout::allyY, layout::rowPitch, whole.height});
    // The game knows these four by their order.
    group(place, "味方ロケーション");
    const Object fruits = grid(place, "果物", {0, layout::allyFruitY, 215, 46}, 0, {43, 46});
    disabled(picture(place, "プレイ可能", "盤/プレイ可能", whole));
    disabled(picture(place, "プレイ不可能", "盤/プレイ不可能", whole));

    for (int i = 0; i < 5; ++i) picture(fruits, std::to_string(i), "blank", square(0, 0, 46));
    place.add<game::カードプレイ時の処理>();
  }
}

void buildMarker(Object place, std::string name, std::string icon, Colour colour, float x) {
  const auto marker = hidden(picture(place, std::move(name), "盤/設置物", {x, 0, 54, 88}, colour));
  label(marker, "テキスト", same("0"), {0, -21, 56, 48}, style::title(30));  // must be child 0
  picture(marker, "絵", std::move(icon), square(0, 20, 52));
  hitArea(marker, "押す場所", square(x > 0 ? -15 : 15, 0, 90));
}

void buildRows(Object screen) {
  buildAllyPlaces(screen);
  const Object enemies = group(screen, "敵");
  const Object markers = group(screen, "設置物");
  const Object hand = group(screen, "控え");
  for (const int row : 全列) {
    rowPlace(enemies, "敵配置場所", row, layout::enemyY).setScale(layout::enemyScale);
    const Object place = rowPlace(markers, "設置場所", row, layout::enemyY - 98);
    buildMarker(place, "罠", "アイコン/trap", rgb(0xffab40), -86);
    buildMarker(place, "毒", "アイコン/poison", rgb(0x8be04a), 86);
    rowPlace(hand, "控え場所", row, layout::handY);
  }
}

/// Keeps a pulsing frame on the skill that is firing, to tell where the effects on the board come from.
void markFiringSkill(Object mark, Object slot, float seconds) {
  mark.setOpacity(0);
  if (!game::状態::_スキル発動中) return;
  for (const Object skill : slot.children()) {
    if (!skill.get<game::スキルの処理>()->_このスキル発動中) continue;
    // As large as the skill at the height of its punch, which grows it from its left edge: a frame of the skill's
    // resting size would lie over the ends of its lines as it grows, and would follow its swings a frame late.
    const float growth = game::スキルの処理::_拡大率;
    const float halfWidth = engine::restingTransform(*skill.node()).xAxis.x * skill.size().x / 2;
    mark.setPosition(skill.worldPosition() + Vec2{growth * halfWidth, 0});
    mark.setScale(1 + growth);
    mark.setOpacity(skill.opacity() * (0.85F + 0.15F * std::sin(seconds * 12)));
  }
}

/// Gives the slot.
Object buildSkillSlot(Object screen) {
  const Box box = layout::skills;
  const float pitch = box.height / 5;
  const Object empty = group(screen, "スキルの空き枠", box);
  for (int i = 0; i < 5; ++i) {
    const auto plate =
        picture(empty, "枠", "ui/plate", {0, -spread(i, 5, pitch), box.width - 6, pitch - 8}, rgb(0xffffff, 0.6F));
    label(plate, "テキスト", {"スキル", "Skill"}, {0, 0, 300, 60},
          {.size = 34, .colour = rgb(0xcfc3f2, 0.35F), .font = engine::Font::title});
  }

  const Vec2 cell{skillSize.x, pitch / layout::skillScale};
  const Object slot = group(screen, "スキルスロット", {box.x, box.y, cell.x, cell.y * 5});
  slot.setScale(layout::skillScale);
  slot.add<engine::Layout>(1, cell);

  // Its rim stands just outside the skill's sides, clear of the ends of the skill's lines, under the skill.
  const auto mark = picture(screen, "発動中の印", "盤/発動中", {box.x, 0, box.width + 80, pitch + 50});
  animate(mark, [slot](Object self, float seconds) { markFiringSkill(self, slot, seconds); });
  return slot;
}

void buildItemSlot(Object screen) {
  const Box box = layout::items;
  const auto shelf = picture(screen, "アイテム棚", "ui/plate", box, rgb(0xffffff, 0.85F));
  label(shelf, "見出し", {"アイテム", "Items"}, {0, box.height / 2 - 21, 260, 36}, style::title(26, palette::mist));
  scrollList(shelf, "アイテムスロット", {5, -20, itemSide * 3 + 10, itemSide * 2}, 3, {itemSide, itemSide});
}

void buildBoss(Object screen) {
  const auto boss = picture(screen, "ボス画像", "blank", layout::boss);
  boss->catchesPointer = true;
  label(boss, "ボス名", {}, {0, -136, 296, 52}, style::title(32))->follow([](Object text) {
    return displayName(engine::content("ボス", text.parent().get<Image>()->spriteName()));
  });

  const Box box = layout::bossSkill;
  group(screen, "ボススキル", box);
  const auto veil = picture(screen, "ボススキル無効", "ui/round",
                            {box.x - 11, box.y - 6, box.width - 22, box.height + 12}, rgb(0x1b1033, 0.92F));
  picture(veil, "印", "盤/無効", square(-274, 0, 124));
  label(veil, "テキスト", {"このターンは無効", "Negated this turn"}, {60, 0, 520, 90}, style::title(52, palette::gold));
  veil.object().setOpacity(0);
  veil.object().add<game::ボススキル無効>();
}

void buildEffectPlaces(Object screen) {
  constexpr float effectPitch = 270;  // what effects take the distance between rows to be
  const Object effects = group(screen, "エフェクト");
  const auto place = [effects](std::string name, float x, float y) {
    group(effects, std::move(name), square(x, y, 230)).setScale(layout::rowPitch / effectPitch);
  };
  for (const int row : 全列) {
    const std::string suffix = "エフェクト" + std::to_string(row) + "列目";
    place("敵" + suffix, layout::rowX(row), layout::enemyY + 10);
    place("味方" + suffix, layout::rowX(row), layout::allyY);
    place("控え" + suffix, layout::rowX(row), layout::handY);
  }
  place("リーダー", layout::leader.x, layout::leader.y);
  place("ボス", layout::boss.x, layout::boss.y);
  place("アイテム", layout::items.x, layout::items.y + 60);
  group(effects, "画面全体", wholeScreen);
}

/// The last boss is the mayor unmasked: one line as he arrives, two before his last turn, three as he falls.
void buildLastBossLines(Object screen) {
  const std::array<Words, 6> lines{{
      {"また君かね。何度来ても同じことだ。\nこの街も魔物も、すべて私のものなのだよ！",
       "You again? It always ends the same way.\nThis town and its monsters are all mine!"},
      {"ば、ばかな……\n私が戦い方を教えてやったというのに！", "Im-impossible...\nI taught you everything you know!"},
      {"よかろう、市長の最終決定だ。\n影よ、街ごと呑み込んでしまえ！",
       "Very well. By final order of the mayor:\nshadows, swallow the whole town!"},
      {"ぐおおっ……私の影が、消えていく……", "Gaaah... my shadows... they are fading..."},
      {"魔物がいれば、皆が私を頼ってくれた。\n私はただ、必要とされたかったのだ……",
       "While there were monsters, people needed me.\nThat was all I ever wanted..."},
      {"見事だ。皆の信用は、君が勝ち取った。\nこの街を……頼んだぞ。",
       "Well fought. You have earned their trust.\nTake good care... of my town."},
  }};
  const Object holder = group(screen, "ボスのセリフ", {130, 330});
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto bubble = picture(holder, "セリフ" + std::to_string(i + 1), "ui/bubble", {0, 0, 1020, 220});
    picture(bubble, "しっぽ", "盤/吹き出しの先", {535, 30, 64, 64});
    label(bubble, "テキスト", lines.at(i), {0, 0, 940, 180}, style::ink(42));
    bubble.object().setOpacity(0);
  }
}

void buildSavingNotice(Object screen) {
  const auto notice = hidden(picture(screen, "セーブ中パネル", "ui/plate", {layout::items.x, -160, 280, 64}));
  picture(notice, "絵", "アイコン/save", square(-100, 0, 46));
  label(notice, "テキスト", {"セーブ中…", "Saving..."}, {26, 0, 190, 56}, style::title(28));
}

}  // namespace

void buildBoard(Object screen, Object managers) {
  buildGround(screen);
  const Object skills = buildSkillSlot(screen);
  buildItemSlot(screen);
  buildBoss(screen);
  buildStatus(screen, managers);
  buildRows(screen);
  // A firing skill grows over the buttons and the rows beside it: the skills are drawn above them.
  skills.setSiblingIndex(screen.childCount() - 1);
  buildEffectPlaces(screen);
  buildLastBossLines(screen);
  buildSavingNotice(screen);
}

}  // namespace scenes
