#include "scenes/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/table.h"
#include "engine/world.h"

namespace scenes {

namespace {

class Motion : public engine::Script<Motion> {
  COMPONENT(Motion);

  explicit Motion(std::function<void(Object, float)> pose) : pose_(std::move(pose)) {}

  void onStart() override {
    for (Object above = object(); above; above = above.parent()) {
      if (above.offstage()) return rest();  // a template keeps its pose for its copies
    }
    onFrame();
  }
  void onShown() override { shownAt_ = engine::now(); }
  void onFrame() override { pose_(object(), static_cast<float>(engine::now() - shownAt_)); }

 private:
  std::function<void(Object, float)> pose_;
  double shownAt_ = 0;
};

COMPONENT_TABLE(Motion) {}

float wave(float cycles) { return std::sin(cycles * 2 * std::numbers::pi_v<float>); }

}  // namespace

void animate(Parent object, std::function<void(Object, float)> pose) { object.add<Motion>(std::move(pose)); }

void bob(Parent object, float height, float period, float phase) {
  animate(object, [=, home = object.position()](Object self, float seconds) {
    self.setPosition(home + Vec2{0, height * liveliness(seconds) * wave(seconds / period + phase)});
  });
}

void breathe(Parent object, float amount, float period) {
  animate(object, [=](Object self, float seconds) {
    self.setScale(1 + amount * liveliness(seconds) * wave(seconds / period));
  });
}

void popIn(Parent object) {
  animate(object, [full = object.scale()](Object self, float seconds) {
    const float left = 1 - progress(seconds, 0, 0.3F);
    self.setScale(full * (1 + left * left * (0.5F - 0.85F * left)));
  });
}

void showWhile(Parent object, std::function<bool()> condition) {
  object.setOpacity(0);
  animate(object, [condition = std::move(condition)](Object self, float) { self.setOpacity(condition() ? 1 : 0); });
}

Object flourish(Parent object, Entrance entrance, Sway sway) {
  animate(object, [=, home = object.position(), full = object.scale()](Object self, float seconds) {
    const float left = std::pow(1 - progress(seconds, entrance.delay, entrance.delay + entrance.seconds), 3.0F);
    const float swing = wave(seconds / sway.seconds) * liveliness(seconds);
    self.setOpacity(1 - left);
    self.setPosition(home + entrance.from * left + sway.reach * swing);
    self.setScale(full * (std::lerp(1.0F, entrance.scale, left) + sway.scale * swing));
  });
  return object;
}

float progress(float seconds, float from, float to) { return std::clamp((seconds - from) / (to - from), 0.0F, 1.0F); }

float liveliness(float seconds) { return 1 - progress(seconds, 10, 15); }

}  // namespace scenes
