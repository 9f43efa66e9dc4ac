#include "platform/renderer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/random.h"
#include "platform/notice_box.h"
#include "platform/sdl.h"
#include "platform/software_canvas.h"
#include "platform/text_layout.h"

namespace platform {
namespace {

using engine::Quad;
using engine::rgb;

TEST(Renderer, LetterboxesClipsAndBlends) {
  const engine::Bounds upperRight{{0, 0}, {960, 540}};
  const engine::DrawList list{
      Quad{.size = {4000, 4000}, .colour = rgb(0x0000ff)},
      Quad{.size = {4000, 4000}, .colour = rgb(0xff0000), .blend = engine::Blend::additive, .clip = upperRight},
      Quad{.size = {200, 200}, .transform = {.origin = {-500, -300}}, .colour = rgb(0x00ff00, 0.5F)},
  };
  SoftwareCanvas canvas;
  Renderer(canvas).draw(list, 192, 200);
  const auto at = [&](int x, int y) { return canvas.frame().row(y)[x]; };
  EXPECT_EQ(at(50, 45), 0xff000000);
  EXPECT_EQ(at(50, 46), 0xff0000ff);
  EXPECT_EQ(at(150, 60), 0xffff00ff);
  EXPECT_EQ(at(150, 140), 0xff0000ff);
  EXPECT_EQ(at(46, 130), 0xff00807f);
}

TEST(Renderer, RepaintingOnlyWhatChangedGivesTheSamePicture) {
  engine::Random dice;
  const auto anyQuad = [&] {
    const engine::Vec2 along{dice.between(-1, 1), dice.between(-1, 1)};
    return Quad{.size = {dice.between(50, 2500), dice.between(50, 900)},
                .transform = {along, {-along.y, along.x}, {dice.between(-999, 999), dice.between(-600, 600)}},
                .colour = rgb(dice.range(0, 0xffffff), 0.7F)};
  };
  engine::DrawList list;
  SoftwareCanvas kept;
  Renderer renderer(kept);
  for (int frame = 0; frame < 40; ++frame) {
    list.insert(list.begin() + dice.below(std::ssize(list) + 1), anyQuad());
    if (dice.oneIn(2)) std::swap(list.back(), list[dice.below(std::ssize(list))]);
    if (dice.oneIn(2)) list.erase(list.begin() + dice.below(std::ssize(list)));
    renderer.draw(list, 800, 450);
    SoftwareCanvas fresh;
    Renderer(fresh).draw(list, 800, 450);
    ASSERT_TRUE(kept.frame().pixels == fresh.frame().pixels) << "frame " << frame;
  }
}

TEST(Renderer, ABlinkOnTopRepaintsOnlyItselfAndLooksAsIfPaintedAfresh) {
  const engine::Vec2 along{0.8F, 0.6F};  // turned, so that the backdrop is filtered
  engine::DrawList list{
      Quad{.size = {2600, 1600}, .transform = {along, {-along.y, along.x}, {}}, .colour = rgb(0x3366cc)},
      Quad{.size = {300, 200}, .transform = {.origin = {150, -200}}, .colour = rgb(0xcc9933, 0.6F)},
      Quad{.size = {200, 100}, .transform = {.origin = {300, -200}}, .colour = rgb(0xffffff)},
  };
  const engine::Transform view = letterbox(800, 450);
  const engine::Vec2 low = view.apply({200, -150});
  const engine::Vec2 high = view.apply({400, -250});
  SoftwareCanvas kept;
  Renderer renderer(kept);
  for (int frame = 0; frame < 30; ++frame) {
    const bool moved = frame % 10 == 5;  // below the blink, so that what lies under it is painted again
    if (moved) std::get<Quad>(list[1]).transform.origin.x += 40;
    std::get<Quad>(list[2]).colour.a = 0.5F + 0.4F * std::sin(static_cast<float>(frame));
    renderer.draw(list, 800, 450);
    SoftwareCanvas fresh;
    Renderer(fresh).draw(list, 800, 450);
    ASSERT_TRUE(kept.frame().pixels == fresh.frame().pixels) << "frame " << frame;
    if (frame == 0 || moved) continue;
    for (const PixelBox& box : kept.changed()) {
      EXPECT_TRUE(box.left >= low.x - 1 && box.right <= high.x + 1 && box.top >= low.y - 16 &&
                  box.bottom <= high.y + 16)
          << "frame " << frame << " repainted " << box.left << "," << box.top << " to " << box.right << ","
          << box.bottom;
    }
  }
}

TEST(Renderer, StretchesAGrowingTextAndSharpensItOnceItRests) {
  struct CountingCanvas : SoftwareCanvas {
    std::unique_ptr<Texture> upload(Bitmap bitmap) override {
      ++uploads;
      return SoftwareCanvas::upload(std::move(bitmap));
    }
    int uploads = 0;
  } canvas;
  Renderer renderer(canvas);
  const auto drawAt = [&](float scale) {
    renderer.draw({engine::TextRun{.text = "五列", .transform = {{scale, 0}, {0, scale}}}}, 192, 108);
  };

  canvas.uploads = 0;
  for (int frame = 1; frame <= 24; ++frame) drawAt(static_cast<float>(frame) / 20);
  EXPECT_EQ(canvas.uploads, 1);
  EXPECT_TRUE(renderer.provisional());
  drawAt(1.2F);
  EXPECT_EQ(canvas.uploads, 2);
  EXPECT_FALSE(renderer.provisional());
}

TEST(Renderer, DecodesPicturesAheadAndDrawsThemAsIfDecodedOnTheSpot) {
  const auto listAt = [](float scale) {
    return engine::DrawList{
        Quad{.sprite = "メニュー/ロゴ", .size = {900 * scale, 500 * scale}},
        Quad{.sprite = "ui/button-blue", .size = {400 * scale, 120 * scale}, .transform = {.origin = {0, -300}}},
        Quad{.sprite = "no such picture", .size = {100, 100}},
        Quad{.sprite = "メニュー/ロゴ", .size = {300 * scale, 160 * scale}, .transform = {.origin = {0, 300}}},
    };
  };
  SoftwareCanvas ahead;
  Renderer renderer(ahead);
  const auto decodedAhead = [&](const engine::DrawList& list, int files) {
    if (renderer.picturesPending(list, 960, 540) != files) return false;
    for (int wait = 0; wait < 5000 && !renderer.picturesReady(list, 960, 540); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return renderer.picturesReady(list, 960, 540);
  };
  // Drawn small first, and then larger, which needs the logo's finer levels that were left out. At first the logo is
  // counted once, and the missing picture until it has been looked for.
  for (const auto& [scale, files] : {std::pair{0.25F, 3}, std::pair{1.0F, 1}}) {
    const engine::DrawList list = listAt(scale);
    ASSERT_TRUE(decodedAhead(list, files)) << scale;
    renderer.draw(list, 960, 540);
    SoftwareCanvas onTheSpot;
    Renderer(onTheSpot).draw(list, 960, 540);
    EXPECT_TRUE(ahead.frame().pixels == onTheSpot.frame().pixels) << scale;
  }
  EXPECT_TRUE(renderer.picturesReady(listAt(0.5F), 960, 540));
}

TEST(Renderer, DrawsANarrowedTextNarrowerAndAsHigh) {
  const auto inked = [](engine::Vec2 box) {
    const engine::TextStyle style{.size = 100, .colour = rgb(0xffffff), .wraps = false, .narrowest = 0.8F};
    SoftwareCanvas canvas;
    Renderer(canvas).draw({engine::TextRun{.text = "目", .style = style, .size = box}}, 960, 540);
    const Bitmap& frame = canvas.frame();
    engine::Bounds ink{{960, 540}, {0, 0}};
    for (int y = 0; y < 540; ++y) {
      for (int x = 0; x < 960; ++x) {
        if ((frame.row(y)[x] & 0xffU) < 0x80) continue;
        ink.low = {std::min(ink.low.x, static_cast<float>(x)), std::min(ink.low.y, static_cast<float>(y))};
        ink.high = {std::max(ink.high.x, static_cast<float>(x)), std::max(ink.high.y, static_cast<float>(y))};
      }
    }
    return ink.high - ink.low;
  };
  // The glyph itself is squeezed, not only the room between glyphs.
  const engine::Vec2 plain = inked({200, 130});
  const engine::Vec2 narrowed = inked({90, 130});  // 90 % of the glyph's advance
  EXPECT_NEAR(narrowed.x / plain.x, 0.9F, 0.03F);
  EXPECT_NEAR(narrowed.y, plain.y, 1);
}

TEST(Renderer, SetsAStopAsCloseToAPictureAsToALetter) {
  // The columns that the run inks, on white. A picture or a text that is to stay out of it is clear.
  const auto columns = [](const engine::TextRun& run) {
    SoftwareCanvas canvas;
    Renderer(canvas).draw({Quad{.size = engine::screenSize, .colour = rgb(0xffffff)}, run}, 1920, 1080);
    const Bitmap& frame = canvas.frame();
    std::vector<bool> inked(1920);
    for (int y = 0; y < 1080; ++y) {
      for (int x = 0; x < 1920; ++x) inked[x] = inked[x] || frame.row(y)[x] != frame.row(0)[0];
    }
    return inked;
  };
  const auto lastRun = [](const std::vector<bool>& inked) {  // the first and the last column of the rightmost ink
    int end = static_cast<int>(inked.size());
    while (end > 0 && !inked[end - 1]) --end;
    int begin = end;
    while (begin > 0 && inked[begin - 1]) --begin;
    return std::pair{begin, end};
  };
  const engine::TextStyle style{.size = 40, .colour = rgb(0)};
  const auto word = columns({.text = "with.", .style = style, .size = {1200, 100}, .tint = rgb(0xffffff)});
  const int stop = lastRun(word).first;
  std::vector<bool> letters(word.begin(), word.begin() + stop);
  const int afterLetter = stop - lastRun(letters).second;

  // A narrow picture, a wide one, and one in between: each stands in the middle of its square.
  for (const char* sprite : {"果物/いちご", "果物/バナナ", "果物/ぶどう"}) {
    engine::TextRun run{.text = "with      .", .style = style, .size = {1200, 100}, .tint = rgb(0xffffff)};
    engine::TextRun picture = run;
    picture.style.colour = rgb(0xffffff, 0);
    picture.inlays = {{sprite, rgb(0xffffff)}};
    run.inlays = {{sprite, rgb(0xffffff, 0)}};
    const int pictureEnds = lastRun(columns(picture)).second;
    const int stopBegins = lastRun(columns(run)).first;
    EXPECT_NEAR(stopBegins - pictureEnds, afterLetter, 2) << sprite;
  }
}

// The box that a second copy of the game shows once drew with the desktop's fonts, which may have no Japanese.
TEST(Notice, SetsBothLanguagesInTheGamesFontsAndShowsItsButton) {
  const engine::DrawList picture = noticePicture("五列勝負はすでに起動しています\nFive Rows is already running", false);
  std::vector<std::vector<std::string>> texts;
  for (const auto& item : picture) {
    if (const auto* run = std::get_if<engine::TextRun>(&item)) {
      const TextLayout layout = layOut(*run);
      EXPECT_EQ(layout.missing, "") << run->text;
      EXPECT_FALSE(layout.overflows) << run->text;
      texts.push_back(layout.lines);
    }
  }
  EXPECT_EQ(texts, (std::vector<std::vector<std::string>>{
                       {"五列勝負はすでに起動しています", "Five Rows is already running"}, {"OK"}}));
  // The button darkens while it is held, and nothing else does.
  SoftwareCanvas canvas;
  Renderer renderer(canvas);
  renderer.draw(picture, 640, 360, true);
  const std::vector<Pixel> resting = canvas.frame().pixels;
  renderer.draw(noticePicture("五列勝負はすでに起動しています\nFive Rows is already running", true), 640, 360, true);
  const Bitmap& held = canvas.frame();
  EXPECT_NE(held.row(297)[320], resting[(297 * 640) + 320]);
  EXPECT_EQ(held.row(120)[320], resting[(120 * 640) + 320]);
}

// A second copy started with Enter from a terminal or a file manager is given, as its box comes to the front, the Enter
// that is still held: the box closed at once, unread.
TEST(Notice, ClosesOnlyOnAKeyPressedAfterItCameToTheFront) {
  struct Case {
    SDL_Keycode key;
    std::uint32_t after;  // milliseconds after the box came to the front
    bool closes;
  };
  const std::vector<Case> cases{
      {SDLK_RETURN, 7, false},  {SDLK_ESCAPE, 0, false}, {SDLK_RETURN, 400, true}, {SDLK_KP_ENTER, 400, true},
      {SDLK_ESCAPE, 400, true}, {SDLK_SPACE, 400, true}, {SDLK_a, 400, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keyClosesNotice(c.key, 90'000 + c.after, 90'000), c.closes) << SDL_GetKeyName(c.key) << " " << c.after;
  }
  // SDL's clock wraps after 49 days.
  EXPECT_TRUE(keyClosesNotice(SDLK_RETURN, 300, 0xFFFF'FF00U));
}

}  // namespace
}  // namespace platform
