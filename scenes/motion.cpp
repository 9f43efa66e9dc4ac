#include "scenes/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "engine/drawing.h"
#include "engine/table.h"
#include "engine/world.h"

namespace scenes {

namespace {

using engine::Pose;

class Motion : public engine::Script<Motion, engine::Drifting> {
  COMPONENT(Motion);

  /// Such a pose may set the object's own opacity, so only its ancestors' tell whether it can be seen.
  explicit Motion(std::function<void(Object, float)> pose) : pose_(std::move(pose)), ownsOpacity_(true) {}
  explicit Motion(std::function<Pose(float)> pose)
      : pose_([pose](Object self, float seconds) { apply(self, pose(seconds)); }),
        drift_(std::move(pose)),
        ownsOpacity_(drift_(0).opacity.has_value()) {}

  void onStart() override {
    for (Object above = object(); above; above = above.parent()) {
      if (above.offstage()) return rest();  // a template keeps its pose for its copies
    }
    onFrame();
  }
  void onShown() override {
    seen_ = false;
    seconds_ = 0;
    unseenAt_ = engine::now();
  }
  /// Its clock runs while it can be seen, from when it could first be: one that is kept at opacity 0 (or under an
  /// ancestor that is) until it is wanted has not spent its motion meanwhile. Unseen again, it stands still, and seen
  /// once more, it starts over, as it does when it is shown again.
  void onFrame() override {
    const double now = engine::now();
    const bool seen = object().seenInTree(ownsOpacity_);
    if (seen && !seen_) shownAt_ = unseenAt_;
    seen_ = seen;
    if (seen) {
      seconds_ = now - shownAt_;
    } else {
      unseenAt_ = now;
    }
    pose_(object(), static_cast<float>(seconds_));
  }

  /// Of a template, which keeps its pose for its copies: the pose that its copies are shown in.
  std::optional<Pose> firstPose() const {
    if (!drift_) return std::nullopt;
    return drift_(0);
  }

  /// Asked of what is drawn, which can be seen: one that has only just come into view starts now.
  std::function<Pose(double)> drift() const override {
    if (!drift_) return {};
    return [pose = drift_, since = seen_ ? seconds_ : 0](double seconds) {
      return pose(static_cast<float>(since + seconds));
    };
  }

 private:
  static void apply(Object self, const Pose& pose) {
    if (pose.position) self.setPosition(*pose.position);
    if (pose.scale) self.setScale(*pose.scale);
    if (pose.opacity) self.setOpacity(*pose.opacity);
  }

  std::function<void(Object, float)> pose_;
  std::function<Pose(float)> drift_;  // for a pose worked out from the clock alone
  bool ownsOpacity_ = false;
  bool seen_ = false;
  double unseenAt_ = 0;  // the last step in which it could not be seen
  double shownAt_ = 0;   // when its clock stood at 0
  double seconds_ = 0;   // where its clock stands, and stays while it cannot be seen
};

COMPONENT_TABLE(Motion) {}

float wave(float cycles) { return std::sin(cycles * 2 * std::numbers::pi_v<float>); }

}  // namespace

void animate(Parent object, std::function<void(Object, float)> pose) { object.add<Motion>(std::move(pose)); }

/// For a pose worked out from the clock alone, which a window can go on with while no frame passes.
void drift(Parent object, std::function<Pose(float seconds)> pose) { object.add<Motion>(std::move(pose)); }

void bob(Parent object, float height, float period, float phase) {
  drift(object, [=, home = object.position()](float seconds) {
    return Pose{.position = home + Vec2{0, height * liveliness(seconds) * wave(seconds / period + phase)}};
  });
}

void breathe(Parent object, float amount, float period) {
  drift(object,
        [=](float seconds) { return Pose{.scale = 1 + amount * liveliness(seconds) * wave(seconds / period)}; });
}

void popIn(Parent object) {
  drift(object, [full = object.scale()](float seconds) {
    const float left = 1 - progress(seconds, 0, 0.3F);
    return Pose{.scale = full * (1 + left * left * (0.5F - 0.85F * left))};
  });
}

void showWhile(Parent object, std::function<bool()> condition) {
  object.setOpacity(0);
  animate(object, [condition = std::move(condition)](Object self, float) { self.setOpacity(condition() ? 1 : 0); });
}

Object flourish(Parent object, Entrance entrance, Sway sway) {
  drift(object, [=, home = object.position(), full = object.scale()](float seconds) {
    const float left = std::pow(1 - progress(seconds, entrance.delay, entrance.delay + entrance.seconds), 3.0F);
    const float swing = wave(seconds / sway.seconds) * liveliness(seconds);
    return Pose{.position = home + entrance.from * left + sway.reach * swing,
                .scale = full * (std::lerp(1.0F, entrance.scale, left) + sway.scale * swing),
                .opacity = 1 - left};
  });
  return object;
}

float entranceScale(Object object) {
  const auto motion = object.get<Motion>();
  const std::optional<Pose> first = motion ? motion->firstPose() : std::nullopt;
  return first && first->scale && object.scale() != 0 ? *first->scale / object.scale() : 1;
}

float progress(float seconds, float from, float to) { return std::clamp((seconds - from) / (to - from), 0.0F, 1.0F); }

float liveliness(float seconds) { return 1 - progress(seconds, 10, 15); }

}  // namespace scenes
