// The kinds of tween. sequence.cpp runs them.

#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/node.h"

namespace engine {
namespace {

// std::lerp gives exactly `to` at progress 1, so a finished change ends on its target value.
// Progress beyond 1, as an overshooting ease gives, carries on past it.
float blend(float from, float to, float progress) { return std::lerp(from, to, progress); }
Vec2 blend(Vec2 from, Vec2 to, float progress) {
  return {blend(from.x, to.x, progress), blend(from.y, to.y, progress)};
}

template <class T>
Tween change(Object target, T (Object::*get)() const, void (Object::*set)(T) const, T to, float seconds) {
  // The outer function only remembers what to do. Calling it reads the current value into `from`,
  // so a tween late in a sequence continues from where earlier ones left the object.
  return {target, seconds, [=]() -> Tween::Apply {
            return [=, from = (target.*get)()](float progress) { (target.*set)(blend(from, to, progress)); };
          }};
}

/// One punch's share of its target's offsets, which it takes back however it ends.
class Shake {
 public:
  // The target must exist here. `running` counts the shakes on it, and a copied Shake would take
  // its share back twice, so copying is deleted.
  Shake(Object target, Punch strength) : target_(target), strength_(strength) { ++target.node()->punch.running; }
  Shake(const Shake&) = delete;
  Shake& operator=(const Shake&) = delete;

  ~Shake() {
    // Takes back what is still applied when a punch is cut off midway. Only the last shake may
    // clear the offsets, since until then they hold other punches' shares.
    swingTo(0);
    Node* node = target_.node();
    if (node != nullptr && --node->punch.running == 0) node->punch = {};  // not even a rounding error stays
  }

  void swingTo(float swing) {
    if (!target_) return;
    // Adds only the difference to the last swing, so overlapping punches sum up: with strength 10,
    // going from 0.3 to 0.5 adds 2.
    const float by = swing - std::exchange(swing_, swing);
    Punch& offsets = target_.node()->punch;
    offsets.position = offsets.position + strength_.position * by;
    offsets.scale += strength_.scale * by;
    offsets.rotation += strength_.rotation * by;
    offsets.turn += strength_.turn * by;
  }

 private:
  Object target_;
  Punch strength_;
  float swing_ = 0;
};

/// `vibrato` swings a second that die away, the first of them at about full strength.
Tween punch(Object target, Punch strength, float seconds, int vibrato) {
  // A whole number of half sine waves, so the last ends at zero. Vibrato 10 over 0.5 seconds gives
  // 5; over 0.15 seconds it gives 1, raised to 2.
  const float swings = std::max(2.0F, std::floor(static_cast<float>(vibrato) * seconds));
  const auto begin = [=]() -> Tween::Apply {
    // Shared because std::function needs something it can copy. The offsets go back when the last
    // copy is destroyed.
    return [swings, shake = std::make_shared<Shake>(target, strength)](float progress) {
      // Is 1 at the middle of the first swing and 0 at the end. With 5 swings the first peak, at
      // progress 0.1, has full strength, and the second, at 0.3, about -0.78 of it.
      const float fading = (1 - progress) / (1 - 0.5F / swings);
      shake->swingTo(std::sin(std::numbers::pi_v<float> * swings * progress) * fading);
    };
  };
  return {target, seconds, begin, Ease::linear};
}

}  // namespace

Tween Tween::eased(Ease how) && {
  ease = how;
  return std::move(*this);
}

Tween Tween::delayed(float by) && {
  delay = by;
  return std::move(*this);
}

Tween Tween::repeated(int times) && {
  loops = times;
  return std::move(*this);
}

Tween Tween::swinging(int times) && {
  backAndForth = true;
  return std::move(*this).repeated(times);
}

Tween fadeTo(Object target, float opacity, float seconds) {
  return change(target, &Object::opacity, &Object::setOpacity, opacity, seconds);
}
Tween scaleTo(Object target, float scale, float seconds) {
  return change(target, &Object::scale, &Object::setScale, scale, seconds);
}
Tween moveTo(Object target, Vec2 position, float seconds) {
  return change(target, &Object::position, &Object::setPosition, position, seconds);
}
Tween moveToWorld(Object target, Vec2 position, float seconds) {
  return change(target, &Object::worldPosition, &Object::setWorldPosition, position, seconds);
}
Tween rotateTo(Object target, float degrees, float seconds) {
  return change(target, &Object::rotation, &Object::setRotation, degrees, seconds);
}
Tween turnTo(Object target, float degrees, float seconds) {
  return change(target, &Object::turn, &Object::setTurn, degrees, seconds);
}

Tween punchScale(Object target, float strength, float seconds, int vibrato) {
  return punch(target, {.scale = strength}, seconds, vibrato);
}
Tween punchScale(Object target, float strength, Vec2 pivot, float seconds, int vibrato) {
  // Growing by 0.2 would carry a pivot at x = 10 outwards by 2, so the position shifts by -2. Both
  // parts follow the same swing and cancel out there throughout.
  return punch(target, {.position = pivot * -strength, .scale = strength}, seconds, vibrato);
}
Tween punchPosition(Object target, Vec2 strength, float seconds, int vibrato) {
  return punch(target, {.position = strength}, seconds, vibrato);
}
Tween punchRotation(Object target, float degrees, float seconds, int vibrato) {
  return punch(target, {.rotation = degrees}, seconds, vibrato);
}
Tween punchTurn(Object target, float degrees, float seconds, int vibrato) {
  return punch(target, {.turn = degrees}, seconds, vibrato);
}

}  // namespace engine
