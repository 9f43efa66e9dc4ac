#include <cmath>
#include <string>

#include "engine/drawing.h"
#include "scenes/effects.h"
#include "scenes/menu/menu.h"
#include "scenes/motion.h"
#include "スクリプト/セーブの知らせ.h"
#include "スクリプト/メニュー/タイトル画面.h"
#include "スクリプト/メニュー/言語の選択.h"

namespace scenes {

namespace {

/// The two figures that face each other on one of the backdrop's five roads.
struct Duel {
  const char* ally;
  const char* enemy;
  float start;  // of the ally's charge, in seconds after the tap
};

constexpr std::array<Duel, 5> duels{{
    {"リーダー/ウォルター", "ボス/マタギツネ", 0.1F},
    {"リーダー/zirave", "ボス/サイ・ボーグ", 0.7F},
    {"カード/レジェンド-フェネックス", "ボス/オニエンマ", 1.4F},
    {"リーダー/チェン・チーラ", "ボス/スフィンコ", 1.0F},
    {"リーダー/ワニ・マネー", "ボス/魔法老女", 0.4F},
}};

/// The ally charges up its road and sends the enemy flying.
void stageDuel(Object field, Object animation, int row) {
  const Duel& duel = duels.at(row);
  const Vec2 near{spread(row, 5, 372), -296};
  const Vec2 far{spread(row, 5, 190), -76};
  const Object enemy = group(field, "敵", {far.x, far.y});
  bob(picture(enemy, "絵", duel.enemy, square(0, 0, 164)), 5, 2.2F, 0.37F * static_cast<float>(row));
  const Object ally = group(field, "味方", {near.x, near.y});
  bob(picture(ally, "絵", duel.ally, square(0, 0, 290)), 7, 1.6F, 0.21F * static_cast<float>(row));
  const Object burst = hidden(group(field, "衝突", {far.x, far.y}));
  buildEffect(burst, "キラキラ");
  const Object flash = picture(burst, "閃光", "ui/rays", square(0, 0, 420), palette::cream).object();

  animate(animation, [=, start = duel.start](Object, float seconds) {
    const float hit = start + 0.4F;
    const float charge = progress(seconds, start, hit);
    const float along = charge * charge * (2.7F * charge - 1.7F) - 0.45F * progress(seconds, hit, hit + 0.3F);
    ally.setPosition(near + (far - near) * along);
    ally.setScale(1 - 0.35F * along);

    const float flight = progress(seconds, hit, hit + 0.7F);
    enemy.setPosition(far + Vec2{far.x * 2.4F + 60, 760} * flight);
    enemy.setRotation(540 * flight);
    enemy.setScale(1 - 0.5F * flight);

    burst.setActive(seconds >= hit);
    flash.setScale(0.4F + flight * 1.5F);
    flash.setOpacity(1 - progress(seconds, hit, hit + 0.35F));
  });
}

Object buildLanguageChoice(Object parent, Menu menu) {
  const Object screen = hidden(group(parent, "言語の選択"));
  const auto choice = screen.add<game::言語の選択>();
  const auto volume = menu.object().get<game::音量調整>();
  choice->_メニューマネジャー = menu;
  choice->_音量調整 = volume;

  hitArea(screen, "ブロッカー", wholeScreen);
  const Object frame = window(screen, "ウィンドウ", same("言語 / Language"), {0, 0, 1200, 760});
  spotlight(frame, "絵", "アイコン/globe", square(0, 180, 200), palette::blue);
  button(frame, "日本語", same("日本語"), {-250, -40, 440, 140}, {choice, "_日本語を選択"});
  button(frame, "英語", same("English"), {250, -40, 440, 140}, {choice, "_英語を選択"});
  picture(frame, "音量の絵", "アイコン/sound", square(-340, -230, 84));
  volume->_言語設定のスライダー =
      slider(frame, "音量", {60, -230, 600, 90}, game::音量調整::無音の境, 0, 0, {volume, "_マスター音量設定"});
  return screen;
}

}  // namespace

Object buildTitle(Object parent, Menu menu) {
  const Object language = buildLanguageChoice(parent, menu);
  const auto tap = pictureButton(parent, "タイトル画面", "メニュー/タイトル", wholeScreen, {});
  const Object screen = tap.object();
  const auto title = screen.add<game::タイトル画面>();
  tap->showsPress = false;
  tap->bind(title, "_クリック");
  title->_メニューマネジャー = menu;
  title->_カード確認 = menu->_カード確認;
  title->_言語の選択 = language;

  const Object animation = title->_タイトルアニメーション = group(screen, "タイトルアニメーション");
  const Object field = group(screen, "五列");
  for (int row = 0; row < std::ssize(duels); ++row) stageDuel(field, animation, row);

  const Object logo = title->_ロゴ = picture(screen, "ロゴ", "メニュー/ロゴ", {0, 272, 1120, 520}).object();
  logo.setOpacity(0);
  bob(logo, 6, 4);
  const auto prompt =
      label(screen, "案内", {"タップしてスタート", "Tap to start"}, {0, -490, 900, 80}, style::title(52));
  // It dims and brightens while the title sways, and then stays lit.
  animate(prompt, [tap, title](Object self, float seconds) {
    const float dip = 0.25F * (1 - std::cos(seconds * 4)) * liveliness(seconds);
    self.setOpacity(tap->interactable && !title->_クリック済み ? 1 - dip : 0);
  });
  prompt.object().setOpacity(0);

  // What became of the save, until the player taps on: as many as four lines, such as two damaged files in a folder
  // that cannot be written, with what the player loses by it. Rejected values beyond those give way to a count.
  const auto notice = picture(screen, "セーブの知らせ", "ui/plate", {0, -374, 1560, 128});
  TextStyle noticeStyle = style::body(34);
  noticeStyle.minSize = 23;                        // at which four lines fit
  noticeStyle.numberColour = engine::transparent;  // a file's number is no score
  noticeStyle.itemised = true;                     // a notice to a line
  label(notice, "テキスト", {}, {0, 0, 1500, 112}, noticeStyle)->follow([](Object self) {
    const auto text = self.get<engine::Text>();
    return game::始まりの知らせ(
               [&text](const std::string& words, bool japanese) { return engine::fitsItsBox(*text, words, japanese); })
        .value_or(Words{});
  });
  showWhile(notice, [title] { return !title->_クリック済み && game::始まりの知らせ(); });

  const Object confetti = hidden(group(screen, "紙吹雪", {0, 200}));
  confetti.setScale(3);
  buildEffect(confetti, "紙吹雪");
  animate(animation, [screen, logo, confetti, end = title->_アニメーション時間](Object, float seconds) {
    const float cheer = progress(seconds, 1.8F, 2.2F);
    confetti.setActive(cheer > 0);
    logo.setScale(1 + 0.5F * cheer * (1 - cheer));
    screen.setOpacity(1 - progress(seconds, end - 0.35F, end));
  });
  return screen;
}

}  // namespace scenes
