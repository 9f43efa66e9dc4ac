// What the player must read is drawn on top: no picture drawn after a text lies on its letters.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <set>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/drawing.h"
#include "engine/world.h"
#include "platform/bitmap.h"
#include "platform/text_layout.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "tools/harness/screen.h"
#include "スクリプト/チュートリアル/チュートリアルマネジャー.h"
#include "スクリプト/盤面.h"

namespace harness {
namespace {

using engine::Bounds;
using engine::Placed;

Bounds around(const engine::Transform& transform, Bounds box) {
  Bounds all{{1e9F, 1e9F}, {-1e9F, -1e9F}};
  for (const Vec2 corner : {box.low, box.high, Vec2{box.low.x, box.high.y}, Vec2{box.high.x, box.low.y}}) {
    const Vec2 at = transform.apply(corner);
    all.low = {std::min(all.low.x, at.x), std::min(all.low.y, at.y)};
    all.high = {std::max(all.high.x, at.x), std::max(all.high.y, at.y)};
  }
  return all;
}

/// By more than a brush of the edges.
bool meet(const Bounds& a, const Bounds& b) {
  constexpr float brush = 2;
  return a.low.x + brush < b.high.x && b.low.x + brush < a.high.x && a.low.y + brush < b.high.y &&
         b.low.y + brush < a.high.y;
}

bool inside(const Bounds& inner, const Bounds& outer) {
  return inner.low.x >= outer.low.x && inner.low.y >= outer.low.y && inner.high.x <= outer.high.x &&
         inner.high.y <= outer.high.y;
}

/// Soft light and passing sparkle let the letters show through, and the hand that shows a drag only passes over them.
bool seeThrough(const std::string& sprite) {
  static const std::set<std::string> soft{"blank",      "ui/glow",   "ui/halo",      "ui/rays",
                                          "ui/sparkle", "盤/発動中", "アイコン/hand"};
  return soft.contains(sprite) || sprite.starts_with("particles/");
}

/// Only a rim is drawn, from 3 to 9 units in from the edge of the box.
bool hollow(const std::string& sprite) { return sprite == "ui/outline" || sprite == "ui/dashed"; }

/// The part of a picture's box that its opaque pixels take, from -0.5 to 0.5 each way. A picture that is stretched
/// by its edges fills its box.
Bounds opaquePart(const std::string& sprite) {
  static std::map<std::string, Bounds> known;
  const auto [place, isNew] = known.try_emplace(sprite, Bounds{{-0.5F, -0.5F}, {0.5F, 0.5F}});
  if (!isNew || sprite.empty() || sprite.starts_with("ui/")) return place->second;
  const platform::Bitmap bitmap = platform::loadPng(engine::assetFolder() + "/pictures/" + sprite + ".png");
  int left = bitmap.width, right = -1, top = bitmap.height, bottom = -1;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if ((bitmap.row(y)[x] >> 24) < 128) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return place->second = {};
  const auto share = [](int pixel, int of) { return static_cast<float>(pixel) / static_cast<float>(of) - 0.5F; };
  place->second = {{share(left, bitmap.width), -share(bottom + 1, bitmap.height)},
                   {share(right + 1, bitmap.width), -share(top, bitmap.height)}};
  return place->second;
}

struct Letters {
  Bounds box;
  const Placed* placed;
};

/// From the baseline of the lowest line to the top of the capitals of the highest, across the widest.
Bounds lettersOf(const engine::Text& text) {
  const platform::TextLayout layout = platform::layOut(engine::textRunOf(text));
  if (layout.glyphs.empty()) return {};
  const auto [low, high] =
      std::ranges::minmax(layout.glyphs | std::views::transform([](const auto& glyph) { return glyph.pen.y; }));
  return {{layout.bounds.low.x, low - 0.1F * layout.size}, {layout.bounds.high.x, high + 0.8F * layout.size}};
}

/// A dimmed screen puts all before it out of play: a panel is open.
bool shutsOutTheRest(const Placed& placed) {
  const Object object(placed.node);
  const auto image = object.get<engine::Image>();
  if (!image || !image->enabled() || image->sprite == "blank" || image->colour.a * placed.opacity < 0.5F) return false;
  return inside(engine::screenBounds, around(placed.transform, {object.size() * -0.5F, object.size() * 0.5F}));
}

/// Each text that is in play, at or below `within` if given, and whatever opaque picture is drawn after it over part
/// of its letters.
std::vector<std::string> coveredTexts(Object within = {}) {
  std::vector<Placed> stage;
  engine::collectStage(stage);
  auto first = stage.begin();
  for (auto placed = stage.begin(); placed != stage.end(); ++placed) {
    if (shutsOutTheRest(*placed)) first = placed + 1;
  }

  std::vector<Letters> letters;
  std::vector<std::string> found;
  for (auto placed = first; placed != stage.end(); ++placed) {
    if (placed->opacity <= 0 || placed->transform.determinant() == 0) continue;
    const Object object(placed->node);
    if (const auto text = object.get<engine::Text>(); text && text->enabled() && text->style.colour.a >= 0.5F) {
      const Bounds box = lettersOf(*text);
      if (box.high.y > box.low.y && (!within || isWithin(object, within)))
        letters.push_back({around(placed->transform, box), &*placed});
    }
    const auto image = object.get<engine::Image>();
    if (!image || !image->enabled() || seeThrough(image->sprite)) continue;
    if (image->colour.a * placed->opacity < 0.5F) continue;
    const Vec2 size = object.size();
    const Bounds part = opaquePart(image->sprite);
    const auto shrunk = [&](float by) {
      return around(placed->transform, {{part.low.x * size.x + by, part.low.y * size.y + by},
                                        {part.high.x * size.x - by, part.high.y * size.y - by}});
    };
    const bool rim = hollow(image->sprite);
    const Bounds outer = shrunk(rim ? 3 : 0);
    // One that hides a text whole stands in its place, as a note laid over a card; a frame is around what lies
    // within it.
    if (!rim) std::erase_if(letters, [&outer](const Letters& text) { return inside(text.box, outer); });
    for (const Letters& text : letters) {
      if (!meet(text.box, outer)) continue;
      if (rim && shrunk(9).contains((text.box.low + text.box.high) * 0.5F)) continue;
      found.push_back(Object(text.placed->node).path() + " \"" + Object(text.placed->node).get<engine::Text>()->get() +
                      "\" under " + object.path());
    }
  }
  return found;
}

void expectNothingCovered(const std::string& screen, Object within = {}) {
  for (const std::string& fault : coveredTexts(within)) ADD_FAILURE() << screen << ": " << fault;
}

Bounds boxOf(Object object) {
  return around(engine::restingTransform(*object.node()), {object.size() * -0.5F, object.size() * 0.5F});
}

class CoveredTexts : public testing::TestWithParam<const char*> {
 protected:
  Program program;
};

TEST_P(CoveredTexts, OnTheBoardWithEnemiesUnderTheBossSkill) {
  startRun(program, {.stage = 2, .language = GetParam()});
  putBossSkill("ステージ2B-メガトンパンチ");
  const char* const enemies[] = {"食いしん坊", "いたずらっ子", "ボンバマン", "キモイラ", "カニバサミ"};
  for (int row = 1; row <= 5; ++row) putEnemy(row, enemies[row - 1], 9);
  putAlly(2, {.power = 4});
  wait(1);
  expectNothingCovered("the board");

  // The copy under the finger covers the board until it is let go.
  giveSkill("Dコモン-野グソ", game::盤面._スキルスロット);
  hold(findByPath("スキルスロット/Dコモン-野グソ").worldPosition());
  wait(1);
  const Object copy = findByPath("詳細表示/Dコモン-野グソ(Clone)");
  expectNothingCovered("a held skill", copy);
  EXPECT_FALSE(meet(boxOf(copy.find("フレーム")), boxOf(copy.find("用語説明")))) << "the terms lie on the card";
  release();
}

// The first lesson, gesture by gesture: "c" a press to go on, "p13" the first card played on row 3, "s5" a swap of the
// fifth card, "e" the end of the turn.
TEST_P(CoveredTexts, AtEveryStepOfTheTutorial) {
  program.launch();
  setLanguage(GetParam());
  engine::loadScene("チュートリアル");
  program.settle();
  const std::string lesson =
      "c c c c c c p13 c c c c c c p33 c c p43 c c p31 c c c c c c c c c p22 p14 p45 c c c c s5 c c c c c e c c c c c "
      "c c";
  std::size_t at = 0;
  for (std::size_t next = 0; at < lesson.size(); at = next + 1) {
    next = std::min(lesson.find(' ', at), lesson.size());
    const std::string gesture = lesson.substr(at, next - at);
    if (gesture == "c") press("_クリック");
    if (gesture == "e") endTurn();
    if (gesture.front() == 's') swap(gesture[1] - '0');
    if (gesture.front() == 'p') play(gesture[1] - '0', gesture[2] - '0');
    program.settle();
    wait(1);  // for what springs into view
    expectNothingCovered("after " + lesson.substr(0, next));
  }
  EXPECT_FALSE(game::チュートリアルマネジャー::_チュートリアル中);
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, CoveredTexts, testing::Values("ja", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace harness
