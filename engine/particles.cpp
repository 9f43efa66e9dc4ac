/*
 * Draws bursts of particles without storing any particle. The start step fixes a start time and a
 * seed; each draw then restarts a generator from that seed and works out every particle from the
 * age. The emitters of a recipe share that generator in turn, so how many numbers one of them
 * takes must not depend on the age, or the particles after it would jump between frames. Without a
 * recipe, or before the start step, nothing is drawn.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/random.h"
#include "engine/table.h"
#include "engine/world.h"

namespace engine {

COMPONENT_TABLE(Particles) {}

namespace {

float sample(Span span, float share) { return std::lerp(span.from, span.to, share); }

// Needs at least one value. In {1, 1, 0} a share of 0.75 falls at 1.5, halfway between the last
// two, and gives 0.5. At share 1 both indices are the last one.
float sample(const Curve& curve, float share) {
  const std::size_t last = curve.size() - 1;
  const float position = share * static_cast<float>(last);
  const std::size_t before = std::min(static_cast<std::size_t>(position), last);
  return std::lerp(curve[before], curve[std::min(before + 1, last)], position - static_cast<float>(before));
}

/// Where in [0, 1) the particle of that index goes. Steps of the golden ratio leave no gap and make no clump.
float scatter(int index, float offset) { return std::fmod(offset + static_cast<float>(index) * 0.618034F, 1.0F); }

void drawEmitter(Painter& painter, const Emitter& emitter, float age, Random& random) {
  const float offset = random.between(0, 1);
  for (int index = 0; index < emitter.count; ++index) {
    // Drawn for the unborn and the dead too, so that every particle gets the same numbers in every frame.
    const float across = scatter(index, offset);
    const float up = random.between(0, 1);
    const float vigour = 1 - emitter.variety * random.between(0, 1);

    // Runs from 0 for the first particle to 1 for the last; the lower bound of 1 keeps a lone
    // particle from dividing by zero.
    const float order = static_cast<float>(index) / static_cast<float>(std::max(emitter.count - 1, 1));
    const float time = (age - sample(emitter.birth, order)) / emitter.life;
    if (time < 0 || time >= 1) continue;
    // With an ease of 2, half a life gives 1 - 0.25 = 0.75 of the way.
    const float progress = 1 - std::pow(1 - time, emitter.ease);

    const float angle =
        (sample(emitter.direction, across) + emitter.swirl * progress) * std::numbers::pi_v<float> / 180;
    const Vec2 start = emitter.centre + Vec2{emitter.area.x * (across - 0.5F), emitter.area.y * (up - 0.5F)};
    const Vec2 journey =
        Vec2{std::cos(angle), std::sin(angle)} * sample(emitter.distance, progress) + emitter.move * progress;
    // The fall goes by the square of plain time, so neither `ease` nor `vigour` changes it.
    const Vec2 position = start + journey * vigour - Vec2{0, emitter.fall * time * time};

    const Vec2 size =
        Vec2{emitter.size.x * sample(emitter.width, time), emitter.size.y} * (sample(emitter.scale, progress) * vigour);
    const float degrees = emitter.turn + emitter.spin * (index % 2 == 0 ? progress : -progress);
    Colour colour = emitter.colours[static_cast<std::size_t>(index) % emitter.colours.size()];
    colour.a *= sample(emitter.alpha, time);
    painter.quad(emitter.sprite, position, size, degrees, colour, emitter.blend);
  }
}

}  // namespace

void Particles::onStart() {
  startTime_ = now();
  seed_ = static_cast<std::uint64_t>(looksRandom().below(1 << 30));
}

void Particles::draw(Painter& painter) const {
  if (!recipe_ || !startTime_) return;
  const auto age = static_cast<float>(now() - *startTime_);
  Random random(seed_);
  for (const Emitter& emitter : *recipe_) drawEmitter(painter, emitter, age, random);
}

}  // namespace engine
