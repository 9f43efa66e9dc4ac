// A type's name stands on its coloured plate, clear of the type's picture, wherever a card or an ally shows it, and a
// Japanese name keeps as much room around it as the English names have there. Text is lettered for its size in pixels,
// so each is drawn as the player's window would draw it, and its ink measured.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/drawing.h"
#include "engine/world.h"
#include "platform/renderer.h"
#include "platform/software_canvas.h"
#include "platform/text_layout.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/メニュー/カードのレベルアップ.h"

namespace harness {
namespace {

using engine::Bounds;

struct Window {
  int width;
  int height;
};

/// A desktop's, and a phone's on its side.
constexpr Window windows[] = {{1920, 1080}, {844, 390}};

/// In pixels from the window's top left corner.
Bounds inPixels(Object object, Window window) {
  const engine::Transform view =
      platform::letterbox(window.width, window.height) * engine::restingTransform(*object.node());
  const Vec2 a = view.apply(object.size() * -0.5F);
  const Vec2 b = view.apply(object.size() * 0.5F);
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

/// Around the pixels that the shape inks at least half, drawn alone in black on white.
Bounds inked(const std::variant<engine::Quad, engine::TextRun>& shape, Window window) {
  const engine::DrawList list{engine::Quad{.size = engine::screenSize, .colour = engine::rgb(0xffffff)}, shape};
  platform::SoftwareCanvas canvas;
  platform::Renderer(canvas).draw(list, window.width, window.height, true);
  const platform::Bitmap& frame = canvas.frame();
  const engine::Transform view = platform::letterbox(window.width, window.height);
  const Vec2 corner = view.apply({engine::screenBounds.low.x, engine::screenBounds.high.y});
  const Vec2 end = view.apply({engine::screenBounds.high.x, engine::screenBounds.low.y});
  Bounds ink{{1e9F, 1e9F}, {-1e9F, -1e9F}};
  // Within the screen: the bars beside it are black.
  for (int y = static_cast<int>(std::ceil(corner.y)); y < static_cast<int>(end.y); ++y) {
    for (int x = static_cast<int>(std::ceil(corner.x)); x < static_cast<int>(end.x); ++x) {
      if ((frame.row(y)[x] & 0xffU) >= 0x80) continue;
      ink.low = {std::min(ink.low.x, static_cast<float>(x)), std::min(ink.low.y, static_cast<float>(y))};
      ink.high = {std::max(ink.high.x, static_cast<float>(x + 1)), std::max(ink.high.y, static_cast<float>(y + 1))};
    }
  }
  return ink;
}

engine::TextRun letters(Object label, bool outlined) {
  engine::TextRun run = engine::textRunOf(*label.get<engine::Text>());
  run.transform = engine::restingTransform(*label.node());
  run.style.colour = run.style.outlineColour = run.style.numberColour = engine::rgb(0);
  if (!outlined) run.style.outline = 0;
  return run;
}

engine::Quad picture(Object icon) {
  return {.sprite = icon.get<engine::Image>()->sprite,
          .size = icon.size(),
          .transform = engine::restingTransform(*icon.node()),
          .colour = engine::rgb(0)};
}

/// A pixel's worth of antialiasing either way.
bool within(const Bounds& inner, const Bounds& outer) {
  return inner.low.x >= outer.low.x - 1 && inner.low.y >= outer.low.y - 1 && inner.high.x <= outer.high.x + 1 &&
         inner.high.y <= outer.high.y + 1;
}

struct Plate {
  Object ground;  // in the type's colour
  Object edge;    // the dark rim around it, or the plate itself
  Object label;
  Object icon;
};

Plate onCard(Object card) {
  return {card.find("タイプの札"), card.find("タイプの縁"), card.find("テキスト（タイプ）"), card.find("タイプの絵")};
}

/// In pixels, the least that any name has in one view at one window size: from the plate's left end to the letters,
/// from their outline to the picture, and above and below them (below for those without tails).
struct Room {
  float end = 1e9F;
  float picture = 1e9F;
  float above = 1e9F;
  float below = 1e9F;
};
/// By the view and the window.
using Rooms = std::map<std::string, Room>;

/// The letters stand on the coloured ground with room above and below, their outline within its edge, and all of it
/// left of the picture. What room they have goes into `rooms`.
void expectFits(const std::string& type, const std::string& view, const Plate& plate, Rooms& rooms) {
  const std::string where = type + " " + view;
  ASSERT_TRUE(plate.ground && plate.edge && plate.label && plate.icon) << where;
  EXPECT_FALSE(platform::layOut(engine::textRunOf(*plate.label.get<engine::Text>())).overflows) << where;
  for (const Window window : windows) {
    const std::string at =
        fmt::format("{} \"{}\" at {}x{}", where, plate.label.get<engine::Text>()->get(), window.width, window.height);
    const Bounds fill = inked(letters(plate.label, false), window);
    const Bounds whole = inked(letters(plate.label, true), window);
    const Bounds icon = inked(picture(plate.icon), window);
    ASSERT_LT(fill.low.x, fill.high.x) << at << ": no letters";
    ASSERT_LT(icon.low.x, icon.high.x) << at << ": no picture";
    const auto show = [](const Bounds& box) {
      return fmt::format("{:.1f} to {:.1f} across, {:.1f} to {:.1f} down", box.low.x, box.high.x, box.low.y,
                         box.high.y);
    };
    const Bounds ground = inPixels(plate.ground, window);
    const Bounds edge = inPixels(plate.edge, window);
    EXPECT_TRUE(within(fill, ground)) << at << ": letters " << show(fill) << " on " << show(ground);
    EXPECT_TRUE(within(whole, edge)) << at << ": outline " << show(whole) << " within " << show(edge);
    EXPECT_LT(whole.high.x, icon.low.x) << at << ": into the picture at " << show(icon);
    // Room above and below the letters, as the plate's English names have it: a tenth of its height, less a pixel for
    // the antialiasing. The tails of g and y hang lower.
    const float height = ground.high.y - ground.low.y;
    const std::string name = plate.label.get<engine::Text>()->get();
    EXPECT_GE(fill.low.y - ground.low.y, 0.1F * height - 1)
        << at << ": letters " << show(fill) << " on " << show(ground);
    const bool tails = name.find_first_of("gjpqy") != std::string::npos;
    if (!tails) {
      EXPECT_GE(ground.high.y - fill.high.y, 0.1F * height - 1)
          << at << ": letters " << show(fill) << " on " << show(ground);
    }

    Room& room = rooms[fmt::format("{} at {}x{}", view, window.width, window.height)];
    room.end = std::min(room.end, fill.low.x - ground.low.x);
    room.picture = std::min(room.picture, icon.low.x - whole.high.x);
    room.above = std::min(room.above, fill.low.y - ground.low.y);
    if (!tails) room.below = std::min(room.below, ground.high.y - fill.high.y);
  }
}

/// A Japanese name has the room that the English names have in the same place, give or take two pixels: the ink of each
/// is in whole pixels, rounded on its own, and the plate is not.
void expectRoomAsInEnglish(const Rooms& japanese, const Rooms& english) {
  EXPECT_EQ(japanese.size(), english.size());
  for (const auto& [where, room] : japanese) {
    const auto found = english.find(where);
    if (found == english.end()) {
      ADD_FAILURE() << where << " shows no English name";
      continue;
    }
    const Room& as = found->second;
    EXPECT_GE(room.end, as.end - 2) << where << ": from the plate's end";
    EXPECT_GE(room.picture, as.picture - 2) << where << ": before the picture";
    EXPECT_GE(room.above, as.above - 2) << where << ": above";
    EXPECT_GE(room.below, as.below - 2) << where << ": below";
  }
}

/// The first card of each type, as the card list holds them.
std::map<std::string, Object> cardsByType() {
  std::map<std::string, Object> cards;
  for (const Object card : findByPath("カードビュー").find("Content").children()) cards.try_emplace(card.tag(), card);
  return cards;
}

std::vector<std::string> types() {
  std::vector<std::string> names;
  for (const engine::Value& type : engine::content("タイプ")) names.push_back(type["name"].asString());
  return names;
}

using ByLanguage = std::map<std::string, Rooms>;

TEST(TypeLabels, FitTheirPlatesInTheHandAndOnTheBoard) {
  ByLanguage rooms;
  for (const std::string language : {"en", "ja"}) {
    Program program;
    startRun(program, {.language = language});
    for (const std::string& type : types()) {
      expectFits(type, "in the hand", onCard(putHandCard(1, {.type = type})), rooms[language]);
      const Object ally = putAlly(1, {.type = type}).child(0).child(0);
      wait(0.1);  // for the plate to take the type's picture
      const Object plate = ally.find("タイプ");
      expectFits(type, "on the board", {plate, plate, plate.find("テキスト（タイプ）"), plate.find("絵")},
                 rooms[language]);
    }

    // The options switch the language in the middle of a run.
    const Object card = putHandCard(1, {.type = "ハンシャ"});
    setLanguage(language == "ja" ? "en" : "ja");
    wait(0.1);
    Rooms switched;
    expectFits("ハンシャ", "in the hand after the switch", onCard(card), switched);
  }
  expectRoomAsInEnglish(rooms["ja"], rooms["en"]);
}

TEST(TypeLabels, FitTheirPlatesOnTheLevelUpsAndInTheCardList) {
  ByLanguage rooms;
  for (const std::string language : {"en", "ja"}) {
    Program program;
    startRun(program, {.language = language});  // the first launch would go to the tutorial
    program.restart();
    press("タイトル画面::_クリック");
    program.settle();
    game::状態::_カードのアップグレード可能数 = 3;  // as the end of a run leaves it
    press("_セーブして終了");
    program.settle();
    program.restart();
    press("タイトル画面::_クリック");
    program.settle();
    const std::map<std::string, Object> cards = cardsByType();
    EXPECT_GE(cards.size(), types().size() - 1) << "the list lacks types";  // but for the one special card's

    // The level-ups offer copies of the list's cards, larger.
    const Object slot = findByPath("カードのレベルアップ").get<game::カードのレベルアップ>()->_選択肢.at(0);
    ASSERT_TRUE(isOnStage(slot));
    for (const auto& [type, card] : cards) {
      for (const Object offered : slot.children()) removeNow(offered);
      card.spawn(slot).setPosition({});
      wait(0.1);
      expectFits(type, "offered for a level-up", onCard(slot.child(0)), rooms[language]);
    }

    for (int skipped = 0; skipped < 3; ++skipped) {
      press("_レベルアップしない");
      program.settle();
    }
    press("_カード確認を表示");
    program.settle();
    for (const auto& [type, card] : cards) {
      scrollTo(card);
      program.settle();
      expectFits(type, "in the card list", onCard(card), rooms[language]);
      click(card.worldPosition());
      program.settle();
      expectFits(type, "held up in the card list", onCard(findByPath("カード拡大場所").lastChild()), rooms[language]);
    }
  }
  expectRoomAsInEnglish(rooms["ja"], rooms["en"]);
}

}  // namespace
}  // namespace harness
