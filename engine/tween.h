#pragma once

#include <cstdint>
#include <functional>

#include "engine/object.h"

namespace engine {

enum class Ease : std::uint8_t { linear, inQuad, outQuad, inOutQuad, inOutSine, outBack, outBounce };

/// The description of one change over time. Nothing moves until it is played or put in a sequence.
struct [[nodiscard]] Tween {
  /// Shows the eased progress, from 0 to exactly 1.
  using Apply = std::function<void(float progress)>;
  static constexpr int forever = -1;

  Object target;  // once it is gone the tween only takes its time; an endless one ends
  float seconds = 0;
  std::function<Apply()> begin;  // called when the tween's time comes, so it starts from the value of that moment
  Ease ease = Ease::outQuad;
  float delay = 0;
  int loops = 1;
  bool backAndForth = false;

  Tween eased(Ease how) &&;
  Tween delayed(float by) &&;
  Tween repeated(int times = forever) &&;
  /// Each of the `times` runs goes the opposite way to the one before.
  Tween swinging(int times = forever) &&;
};

Tween fadeTo(Object target, float opacity, float seconds);
Tween scaleTo(Object target, float scale, float seconds);
Tween moveTo(Object target, Vec2 position, float seconds);
Tween moveToWorld(Object target, Vec2 position, float seconds);
Tween rotateTo(Object target, float degrees, float seconds);
Tween turnTo(Object target, float degrees, float seconds);
// Punches shake around the pose without ever changing it, however they overlap with each other or with other tweens.
Tween punchScale(Object target, float strength, float seconds, int vibrato = 10);
/// The same about `pivot`, a point in the target's own units that stays where it is while the rest grows and shrinks
/// around it (for a target that is not rotated).
Tween punchScale(Object target, float strength, Vec2 pivot, float seconds, int vibrato = 10);
Tween punchPosition(Object target, Vec2 strength, float seconds, int vibrato = 10);
Tween punchRotation(Object target, float degrees, float seconds, int vibrato = 10);
Tween punchTurn(Object target, float degrees, float seconds, int vibrato = 10);

/// A checked handle to a running chain of tweens, waits and calls. It is started, then appended to in the same frame.
class Sequence {
 public:
  Sequence() = default;
  static Sequence start();
  /// Its calls are skipped once `owner` is gone.
  static Sequence start(Object owner);

  /// Starts when everything before it has ended.
  Sequence then(Tween tween) const;
  Sequence wait(float seconds) const;
  Sequence call(std::function<void()> step) const;
  /// Starts together with the element before it.
  Sequence join(Tween tween) const;
  Sequence joinCall(std::function<void()> step) const;

  bool running() const;
  /// Completes nothing.
  void kill() const;

 private:
  explicit Sequence(std::uint64_t id) : id_(id) {}

  std::uint64_t id_ = 0;
};

/// A sequence that begins with this tween: `play(fadeTo(card, 0, 0.5F)).call(...)`.
Sequence play(Tween tween);

/// Holds the sequences that exist now; later ones run. It does not nest: one resume frees all.
void pauseAllTweens();
void resumeAllTweens();
void killAllTweens();
/// For tools that arrange a scene: the tweens that move this object now take no time.
void hurryTweensOf(Object target);

}  // namespace engine
