/*
 * Builds the skill panel: a scrolling list on the left, a column of counts on the right and a
 * close button below them. One script on the panel receives both the close button and the opening
 * button, which sits among the menu's buttons, outside the panel. The counts start at zero.
 */
#include "scenes/skill_list.h"

#include "scenes/pieces.h"
#include "スクリプト/スキル情報の生成.h"

namespace scenes {

namespace {

// The list ends at x = 524; plates 330 wide around this middle span 549 to 879, within the
// window's edge at 930.
constexpr float sideX = 714;  // the column of counts, right of the list

void buildPileCount(Object frame, std::string name, Words caption, std::string icon, float y) {
  picture(frame, "台", "ui/plate", {sideX, y, 330, 88});
  picture(frame, "印", std::move(icon), square(sideX - 120, y, 56));
  const auto text = label(frame, std::move(name), std::move(caption), {sideX - 8, y, 150, 60}, style::title(30));
  label(text, "テキスト（数）", same("0"), {120, 0, 80, 70}, style::title(46, palette::gold));
}

// The Japanese word also picks the colour and forms the count's object name, as in "テキスト（レアスキル数）",
// so it must stay a word that rarityColour knows.
void buildRarityCount(Object frame, const Words& rarity, float y) {
  label(frame, "レア度", rarity, {sideX - 40, y, 210, 56}, style::left(style::title(32, rarityColour(rarity.ja))));
  label(frame, "テキスト（" + rarity.ja + "スキル数）", same("0"), {sideX + 112, y, 80, 60}, style::title(40));
}

}  // namespace

void buildSkillList(Object holder, Object menuButtons) {
  const Object panel = group(holder, "スキル情報");
  const auto list = panel.add<game::スキル情報の生成>();
  blocker(panel);
  const Object frame = window(panel, "フレーム", {"スキル一覧", "Your Skills"}, {0, -20, 1860, 1000});
  // The cell leaves a strip of the next row in view, which tells that the list scrolls.
  scrollList(group(frame, "Scroll View"), "Viewport", {-176, -22, 1400, 880}, 3, {460, displayCardSize.y + 30});

  buildPileCount(frame, "テキスト（習得スキル数）", {"習得済み", "Learned"}, "アイコン/skill", 360);
  buildPileCount(frame, "テキスト（使用可能）", {"使用可能", "Usable"}, "盤/使用可能", 260);
  buildPileCount(frame, "テキスト（使用済み）", {"使用済み", "Used"}, "盤/使用済み", 160);
  // The four rows below, 72 apart, centre on this plate's middle at -70.
  picture(frame, "台", "ui/plate", {sideX, -70, 330, 320});
  buildRarityCount(frame, {"コモン", "Common"}, 38);
  buildRarityCount(frame, {"アンコモン", "Uncommon"}, -34);
  buildRarityCount(frame, {"レア", "Rare"}, -106);
  buildRarityCount(frame, {"レジェンド", "Legendary"}, -178);
  wayBack(button(frame, "閉じるボタン", {"閉じる", "Close"}, {sideX, -396, 330, 116}, {list, "_閉じる"}, Tone::plain));

  const auto open =
      iconButton(menuButtons, "スキル情報ボタン", "アイコン/book", {0, 0, 104, 92}, {list, "_スキル情報表示"});
  // Puts the button first among the menu's buttons, though it is added after those already there.
  open.object().setSiblingIndex(0);
}

}  // namespace scenes
