// A skill that fires swells and shakes in its place in the slot, at the screen's left edge, beside the buttons and the
// rows. All of its texts stay whole on the screen while it does: nothing else is drawn over them and the screen's edge
// cuts none of them. Each frame is drawn as the player's window draws it, lettering stretched while the skill moves.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/drawing.h"
#include "engine/world.h"
#include "platform/renderer.h"
#include "platform/software_canvas.h"
#include "tools/harness/arranging.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/盤面.h"

namespace harness {
namespace {

struct Window {
  int width;
  int height;
};

/// A desktop's, and a phone's on its side.
constexpr Window windows[] = {{1920, 1080}, {844, 390}};

constexpr engine::Colour marker = engine::rgb(0xff00ff);

/// The pixels of the marker's colour, give or take the antialiasing.
int markedPixels(const platform::Bitmap& frame) {
  int count = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (const platform::Pixel pixel : std::span(frame.row(y), static_cast<std::size_t>(frame.width))) {
      const unsigned red = pixel >> 16 & 0xffU;
      const unsigned green = pixel >> 8 & 0xffU;
      const unsigned blue = pixel & 0xffU;
      count += red > 0xc0 && blue > 0xc0 && green < 0x40 ? 1 : 0;
    }
  }
  return count;
}

/// The texts of the skill that show, all in the marker's colour.
std::vector<Ref<engine::Text>> markedTexts(Object skill) {
  std::vector<Ref<engine::Text>> texts;
  forEachObject(skill, [&](Object object) {
    const auto text = object.get<engine::Text>();
    if (!text || !text->enabled() || !object.active() || text->get().empty()) return;
    text->style.colour = text->style.outlineColour = text->style.numberColour = marker;
    texts.push_back(text);
  });
  return texts;
}

class FiringSkill : public testing::TestWithParam<const char*> {
 protected:
  Program program;
};

TEST_P(FiringSkill, ShowsAllOfItsTextsAsItSwells) {
  startRun(program, {.leader = 2, .language = GetParam()});
  // The first in the slot, under the buttons, and the last, with a charge counter.
  const std::vector<std::string> names{"Cコモン-スパルタ教育", "Cコモン-三者面談", "Cコモン-スパイ動員",
                                       "Cコモン-スパイ動員", "Bコモン-執着心"};
  std::vector<Object> skills;
  for (const std::string& name : names) skills.push_back(giveSkill(name, game::盤面._スキルスロット));
  program.settle();

  for (const std::size_t place : {std::size_t{0}, std::size_t{4}}) {
    const Object skill = skills.at(place);
    const std::vector<Ref<engine::Text>> texts = markedTexts(skill);
    ASSERT_GE(texts.size(), 2U) << skill.name();
    // For each window, one that draws the frame and one that draws it with the skill's texts on top of it all: they
    // keep what they have decoded and lettered from frame to frame.
    std::vector<std::unique_ptr<platform::SoftwareCanvas>> canvases;
    std::vector<std::unique_ptr<platform::Renderer>> renderers;
    for (std::size_t i = 0; i < 2 * std::size(windows); ++i) {
      canvases.push_back(std::make_unique<platform::SoftwareCanvas>());
      renderers.push_back(std::make_unique<platform::Renderer>(*canvases.back()));
    }

    skill.get<game::スキルの処理>()->発動させる();
    bool swelled = false;
    for (int frame = 0; frame < 90; ++frame) {
      step();
      swelled = swelled || skill.node()->punch.scale > 0.05F;
      if (frame % 4 != 0) continue;
      engine::DrawList scene;
      engine::collectDrawList(scene);
      for (std::size_t i = 0; i < std::size(windows); ++i) {
        const Window window = windows[i];
        const std::string at = fmt::format("{} at {}x{}, frame {} of its firing, swelled by {:.3f}", skill.name(),
                                           window.width, window.height, frame, skill.node()->punch.scale);
        renderers[i]->draw(scene, window.width, window.height, true);
        // The same frame with the skill's texts drawn last of all, and past the screen's edge.
        engine::DrawList onTop;
        engine::DrawList texts;
        for (const auto& item : scene) {
          const auto* run = std::get_if<engine::TextRun>(&item);
          if (run == nullptr || run->style.colour != marker) {
            onTop.push_back(item);
            continue;
          }
          engine::TextRun unclipped = *run;
          unclipped.clip = {{-1e5F, -1e5F}, {1e5F, 1e5F}};
          texts.emplace_back(unclipped);
        }
        onTop.insert(onTop.end(), texts.begin(), texts.end());
        renderers[i + std::size(windows)]->draw(onTop, window.width, window.height, true);
        const int shown = markedPixels(canvases[i]->frame());
        const int whole = markedPixels(canvases[i + std::size(windows)]->frame());
        ASSERT_GT(whole, 100) << at << ": the skill's texts are not to be found";
        EXPECT_GE(shown, whole * 0.99) << at << ": only " << shown << " of " << whole << " pixels of its texts show";
      }
    }
    EXPECT_TRUE(swelled) << skill.name() << " did not swell";
    program.settle();
  }
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, FiringSkill, testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace harness
