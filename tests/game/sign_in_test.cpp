// The menu says how signing in to the achievements went, in the player's language, and follows a switch of it, as
// large as its other small texts and on a plain ground.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/drawing.h"
#include "engine/world.h"
#include "platform/renderer.h"
#include "platform/software_canvas.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "スクリプト/アチーブメントマネジャー.h"

namespace harness {
namespace {

/// How far apart the colours behind the middle of the text's box are, at most, in a phone's window on its side:
/// with the text itself left out, a plain ground gives 0 or nearly.
int groundSpread(Object line) {
  constexpr int width = 844;
  constexpr int height = 390;
  const auto text = line.get<engine::Text>();
  text->setEnabled(false);
  engine::DrawList list;
  engine::collectDrawList(list);
  text->setEnabled(true);
  platform::SoftwareCanvas canvas;
  platform::Renderer(canvas).draw(list, width, height, true);
  const engine::Transform view = platform::letterbox(width, height) * engine::restingTransform(*line.node());
  const Vec2 a = view.apply(line.size() * -0.4F);  // clear of a rounded plate's ends
  const Vec2 b = view.apply(line.size() * 0.4F);
  int spread = 0;
  const platform::Pixel first = canvas.frame().row(static_cast<int>(std::lround(a.y)))[static_cast<int>(a.x)];
  for (int y = static_cast<int>(std::ceil(std::min(a.y, b.y))); y < static_cast<int>(std::max(a.y, b.y)); ++y) {
    for (int x = static_cast<int>(std::ceil(std::min(a.x, b.x))); x < static_cast<int>(std::max(a.x, b.x)); ++x) {
      const platform::Pixel pixel = canvas.frame().row(y)[x];
      for (int shift = 0; shift < 24; shift += 8) {
        spread = std::max(
            spread, std::abs(static_cast<int>((pixel >> shift) & 0xffU) - static_cast<int>((first >> shift) & 0xffU)));
      }
    }
  }
  return spread;
}

TEST(SignIn, TheMenuTellsTheAnswerInEitherLanguage) {
  const struct {
    bool reachable;
    const char* ja;
    const char* en;
  } cases[] = {
      {true, "実績：認証成功", "Achievements: Signed in"},
      {false, "実績：認証失敗", "Achievements: Sign-in failed"},
  };
  for (const auto& [reachable, ja, en] : cases) {
    for (const char* language : {"ja", "en"}) {
      Program program;
      startRun(program, {.language = language});  // the first launch would go to the tutorial
      program.restart();
      program.gameService.reachable = reachable;
      engine::loadScene("メニュー");  // which signs in as it opens
      program.settle();
      press("タイトル画面::_クリック");
      program.settle();
      const Object line = findByPath("認証テキスト");
      ASSERT_TRUE(line);
      const auto text = line.get<engine::Text>();
      EXPECT_EQ(text->get(), language == std::string("ja") ? ja : en) << reachable << " " << language;
      EXPECT_EQ(harness::visibleText(line), text->get());
      EXPECT_GE(drawnTextSize(*text), drawnTextSize(*findByPath("クリア回数").get<engine::Text>()) - 0.5F) << language;
      EXPECT_LE(groundSpread(line), 8) << language << ": not on a plain ground";
      // Wholly in the window at either size, below the start button.
      const Object plate = findByPath("認証の台");
      const Object start = findByPath("メニュー画面/スタート");
      for (const auto [width, height] : {std::pair(1920, 1080), std::pair(844, 390)}) {
        const auto corners = [&](Object object) {
          const engine::Transform view = platform::letterbox(width, height) * engine::restingTransform(*object.node());
          return std::pair(view.apply(object.size() * -0.5F), view.apply(object.size() * 0.5F));
        };
        const auto [low, high] = corners(plate);  // y down, in pixels
        EXPECT_GE(std::min(low.x, high.x), 0) << width;
        EXPECT_LE(std::max(low.x, high.x), static_cast<float>(width)) << width;
        EXPECT_LE(std::max(low.y, high.y), static_cast<float>(height) * 0.99F) << width << ": cut by the edge";
        EXPECT_GE(std::min(low.y, high.y), std::max(corners(start).first.y, corners(start).second.y)) << width;
      }

      // As the options switch it.
      setLanguage(language == std::string("ja") ? "en" : "ja");
      EXPECT_EQ(text->get(), language == std::string("ja") ? en : ja) << reachable << " " << language;
    }
  }
}

}  // namespace
}  // namespace harness
