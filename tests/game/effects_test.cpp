/*
 * Plays effects from their templates and judges them by the quads they draw within one second. The
 * fixture builds the templates under a holder when the scene loads; `play` copies one to the scene
 * root, steps the engine and gathers quads, from which the tests read sprite names or horizontal
 * reach.
 */
#include "scenes/effects.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content.h"
#include "engine/drawing.h"
#include "engine/world.h"

namespace {

using engine::Object;

class Effects : public testing::Test {
 protected:
  void SetUp() override {
    engine::reset();
    engine::registerScene("effects", [this](Object root) {
      holder_ = Object::create("holder", root);
      // Keeps the templates inactive; a copy is placed outside this holder, so it alone plays.
      holder_.setActive(false);
      scenes::buildEffects(holder_);
    });
    engine::loadScene("effects");
    engine::step();
  }

  /// Every quad that a copy draws in the second before it is removed.
  std::vector<engine::Quad> play(const std::string& name) const {
    const Object copy = holder_.find(name).copy(engine::sceneRoot());
    std::vector<engine::Quad> quads;
    engine::DrawList list;
    // Makes 61 steps, and the list filled by the last one has to be empty: an effect still drawing
    // at frame 60 fails.
    for (int frame = 0; frame <= 60; ++frame) {
      engine::step();
      engine::collectDrawList(list);
      for (const auto& item : list) quads.push_back(std::get<engine::Quad>(item));
    }
    EXPECT_TRUE(list.empty()) << name << " would be cut off";
    copy.destroy();
    return quads;
  }

  Object holder_;
};

TEST_F(Effects, EachDrawsBakedSpritesAndEndsWithinASecond) {
  for (const engine::Value& effect : engine::content("エフェクト")) {
    const std::string& name = effect["name"].asString();
    std::set<std::string> sprites;
    for (const engine::Quad& quad : play(name)) sprites.insert(quad.sprite);
    EXPECT_FALSE(sprites.empty()) << name;
    for (const std::string& sprite : sprites) {
      EXPECT_TRUE(std::filesystem::exists(engine::assetFolder() + "/pictures/" + sprite + ".png")) << sprite;
    }
  }
}

TEST_F(Effects, BoardWideOnesReachTheOuterRows) {
  for (const char* name :
       {"爆発4大-赤", "爆発4大-黄", "爆発4大-緑", "大爆発-青", "煙", "煙-赤", "煙-緑", "雨-紫", "大炎上2"}) {
    // Starting from 0 makes an effect that draws nothing fail both bounds.
    float left = 0;
    float right = 0;
    for (const engine::Quad& quad : play(name)) {
      left = std::min(left, quad.transform.origin.x);
      right = std::max(right, quad.transform.origin.x);
    }
    EXPECT_LT(left, -540) << name;
    EXPECT_GT(right, 540) << name;
  }
}

}  // namespace
