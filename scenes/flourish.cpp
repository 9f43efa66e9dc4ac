/*
 * Works out an object's pose afresh from the clock on each frame: an eased entrance, with a sway
 * added on top. flourish attaches the script, onStart notes the pose to settle at, and onFrame
 * starts from that note, so rounding never adds up.
 */
#include "scenes/flourish.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/table.h"
#include "engine/world.h"

namespace scenes {

namespace {

class Flourish : public engine::Script<Flourish> {
  COMPONENT(Flourish);

  Flourish(Entrance entrance, Sway sway) : entrance_(entrance), sway_(sway) {}

  void onStart() override {
    for (Object above = object(); above; above = above.parent()) {
      if (!above.offstage()) continue;
      rest();  // a template keeps its pose for its copies
      return;
    }
    start_ = engine::now();
    position_ = object().position();
    scale_ = object().scale();
    // Sets the first pose at once, so the object does not flash up in its final one.
    onFrame();
  }

  void onFrame() override {
    const auto age = static_cast<float>(engine::now() - start_);
    const float time = std::clamp((age - entrance_.delay) / entrance_.seconds, 0.0F, 1.0F);
    // The part of the entrance still to go: halfway through it is 0.5³ = 0.125.
    const float left = std::pow(1 - time, 3.0F);
    const float wave = std::sin(2 * std::numbers::pi_v<float> * age / sway_.seconds);
    object().setOpacity(1 - left);
    object().setPosition(position_ + entrance_.from * left + sway_.reach * wave);
    object().setScale(scale_ * (std::lerp(1.0F, entrance_.scale, left) + sway_.scale * wave));
    // Without a sway the pose is now final, so the script stops.
    if (time == 1 && sway_.reach == Vec2{} && sway_.scale == 0) rest();
  }

 private:
  Entrance entrance_;
  Sway sway_;
  double start_ = 0;
  Vec2 position_;
  float scale_ = 1;
};

COMPONENT_TABLE(Flourish) {}

}  // namespace

Object flourish(Parent object, Entrance entrance, Sway sway) {
  object.add<Flourish>(entrance, sway);
  return object;
}

}  // namespace scenes
