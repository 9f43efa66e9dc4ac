// What the tutorial lays over the board. None of it catches the pointer.

#include <cmath>
#include <map>
#include <numbers>

#include "engine/content.h"
#include "scenes/layout.h"
#include "scenes/motion.h"
#include "scenes/pieces.h"
#include "scenes/skills.h"
#include "scenes/tutorial.h"
#include "スクリプト/チュートリアル/ミッションの処理.h"

namespace scenes {

namespace {

/// A place on the board as the tables name it. One of a row ends in the row's number: "味方3".
Box place(std::string name) {
  using namespace layout;
  const bool oneRow = name.back() >= '1' && name.back() <= '5';
  const int row = oneRow ? name.back() - '0' : 3;
  if (oneRow) name.pop_back();
  const float x = rowX(row);
  const float width = oneRow ? rowPitch : rowPitch * 5;
  const float skillY = skills.y + skills.height * 0.4F;
  constexpr float caption = 24;  // how far the boss card's caption reaches below it
  const std::map<std::string, Box> places{
      {"敵", {x, enemyY - 16, width, 256}},
      {"味方", {x, allyY, width, allySize.y + 8}},
      // Below the boss card's caption, which runs across the tops of the rows.
      {"列", {x, 70, width, 552}},
      {"果物", {x, allyY + allyFruitY - 4, width, 48}},
      {"控え", {x, handY, width, 316}},
      {"スキル", {skills.x, skillY, skills.width, skills.height / 5}},
      {"発動条件",
       {skills.x + (skillSockets.x + spread(row - 1, 5, skillSocketPitch)) * skillScale,
        skillY + skillSockets.y * skillScale, (oneRow ? skillSocketPitch : skillSocketPitch * 5) * skillScale + 8, 44}},
      {"ボススキル", {bossSkill.x, bossSkill.y - caption / 2, bossSkill.width, bossSkill.height + caption}},
      {"進み具合", layout::progress},
      {"アイテム", items},
      {"ライフ", life},
      {"コイン", coins},
      {"信用", trust},
      {"交代", layout::swap},
      {"ターン終了", endTurn},
  };
  return places.at(name);
}

void frame(Object parent, Box box) {
  const Object lines = group(parent, "枠", box);
  for (const auto& [margin, colour] :
       {std::pair{26.0F, palette::night}, {2.0F, palette::gold}, {10.0F, palette::cream}, {18.0F, palette::gold}}) {
    picture(lines, "線", "ui/outline", {0, 0, box.width + margin, box.height + margin}, colour);
  }
  animate(lines, [](Object object, float seconds) { object.setOpacity(0.85F + 0.15F * std::cos(seconds * 5)); });
}

/// An arrow that points along `way`, a unit vector, with its tip at `tip`.
void arrowHead(Object parent, Vec2 tip, Vec2 way) {
  const Object pivot = group(parent, "向き", {tip.x, tip.y});
  pivot.setRotation(std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
  const Object head = group(pivot, "矢");
  picture(head, "絵", "盤/矢印", {-70, 0, 130, 90});
  animate(head, [](Object object, float seconds) { object.setPosition({-9 + 9 * std::cos(seconds * 6), 0}); });
}

/// `side` is "left", "right", "below" or "above"; `shift` moves the arrow to the right along that side.
void pointAt(Object arrow, Box box, const std::string& side, float shift) {
  const Vec2 way = side == "left"    ? Vec2{1, 0}
                   : side == "right" ? Vec2{-1, 0}
                   : side == "below" ? Vec2{0, 1}
                                     : Vec2{0, -1};
  arrowHead(arrow, {box.x + shift - way.x * box.width / 2, box.y - way.y * box.height / 2}, way);
}

/// A dotted way from a card to where it belongs, and a hand that keeps showing the gesture. The way runs on the board
/// beneath the cards, `path`, so that it crosses none of their texts, and shows while the arrow does.
void showDrag(Object arrow, Object path, Box from, Box to) {
  frame(arrow, from);
  const Object way = group(path, arrow.name());
  showWhile(way, [arrow] { return arrow.active(); });
  const Vec2 start{from.x, from.y + 60};
  const Vec2 span{to.x - start.x, to.y - start.y};
  const float length = std::hypot(span.x, span.y);
  const auto along = [=](float share) { return Vec2{start.x + span.x * share, start.y + span.y * share}; };
  constexpr float pitch = 40;
  for (int i = 0; i < static_cast<int>((length - 110) / pitch); ++i) {
    const Vec2 at = along(static_cast<float>(i) * pitch / length);
    const auto dot = picture(way, "点", "ui/circle", square(at.x, at.y, 28), palette::night);
    picture(dot, "色", "ui/circle", square(0, 0, 20), palette::gold);
  }
  arrowHead(way, along(1), {span.x / length, span.y / length});

  const Object hand = group(arrow, "手");
  picture(hand, "絵", "アイコン/hand", square(14, -48, 110));
  animate(hand, [along](Object object, float seconds) {
    const float time = std::fmod(seconds, 2.0F);
    object.setPosition(along(progress(time, 0.4F, 1.4F)));
    object.setOpacity(progress(time, 0, 0.2F) - progress(time, 1.7F, 1.9F));
  });
}

/// A frame around a place, and an arrow from the side that the entry names, if any.
Object buildArrow(Object layer, Object path, const Entry& entry) {
  const Object arrow = hidden(group(layer, entry["name"].asString()));
  if (!entry.has("at")) return arrow;
  const Box target = place(entry["at"].asString());
  frame(arrow, target);
  if (entry.has("drag")) {
    showDrag(arrow, path, place(entry["drag"].asString()), target);
  } else if (entry.has("from")) {
    pointAt(arrow, target, entry["from"].asString(), entry["shift"].asFloat(0));
  }
  return arrow;
}

/// The text of a page or a mission. "{card}" in it stands for the name of the entry's card.
Words wording(const Entry& entry) {
  Words text = entry["text"].asWords();
  if (!entry.has("card")) return text;
  const Words name = displayName(engine::content("カード", entry["card"].asString()));
  return {game::置換(text.ja, "{card}", name.ja), game::置換(text.en, "{card}", name.en)};
}

/// A bubble beside the mayor's portrait or, when the page speaks of what lies there, over the hand.
Object buildPage(Object layer, const Entry& entry) {
  const Object page = hidden(group(layer, entry["name"].asString()));
  if (!entry.has("text")) return page;
  for (const Entry& name : entry["frames"].asList()) frame(page, place(name.asString()));

  const bool low = entry["low"].asBool();
  const Box box{70, low ? layout::handY : 446, 1180, low ? 316.0F : 184.0F};
  const auto bubble = picture(page, "吹き出し", "ui/bubble", box);
  if (low) {
    picture(bubble, "市長画像", "ボス/市長", square(-480, 0, 200));
  } else {
    picture(bubble, "しっぽ", "盤/吹き出しの先", {box.width / 2 + 25, 0, 64, 64});
  }
  const float indent = low ? 150 : 0;
  label(bubble, "テキスト", wording(entry), {indent / 2 - 16, 2, box.width - 110 - indent, box.height - 30},
        style::ink(38));
  const auto next =
      picture(bubble, "次へ", "ui/arrow", square(box.width / 2 - 46, 46 - box.height / 2, 40), palette::crimson);
  breathe(next, 0.15F, 1);
  return page;
}

/// It lies over the boss skill, which leaves the options within reach, and stops above the card's caption.
Object buildMission(Object layer, const Entry& entry) {
  const Box box = layout::bossSkill;
  constexpr float top = 539;
  constexpr float bottom = 392;
  const Object note = hidden(group(layer, entry["name"].asString(), {box.x - 6, (top + bottom) / 2}));
  const auto sheet = picture(note, "紙", "ui/bubble", {0, 0, box.width + 12, top - bottom});
  const auto tab = picture(sheet, "札", "ui/round-small", {0, 46, 240, 44}, palette::crimson);
  label(tab, "見出し", {"ミッション", "Mission"}, {0, 0, 220, 48}, style::title(28));
  label(sheet, "テキスト", wording(entry), {0, -26, box.width - 40, 90}, style::ink(36));
  popIn(sheet);
  note.add<game::ミッションの処理>();
  return note;
}

}  // namespace

void buildTutorialGuides(Object layer, game::チュートリアルマネジャー& manager) {
  for (const Entry& entry : engine::content("チュートリアルのセリフ"))
    manager._セリフリスト.push_back(buildPage(layer, entry));
  for (const Entry& entry : engine::content("チュートリアルのミッション"))
    manager._ミッションリスト.push_back(buildMission(layer, entry));
  // Right above the ground, below the cards.
  const Object path = group(layer.parent(), "チュートリアルの道");
  path.setSiblingIndex(layer.parent().find("地面").siblingIndex() + 1);
  for (const Entry& entry : engine::content("チュートリアルの矢印"))
    manager._矢印リスト.push_back(buildArrow(layer, path, entry));
}

}  // namespace scenes
