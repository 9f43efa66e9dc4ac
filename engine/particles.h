#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/drawing.h"

namespace engine {

struct Span {
  float from = 0;
  float to = 0;
};

/// Values at even intervals over a particle's life, joined by straight lines.
using Curve = std::vector<float>;

/// A group of like particles. Lengths are in the object's units, times in seconds, angles in degrees anticlockwise.
struct Emitter {
  std::string sprite;
  std::vector<Colour> colours{Colour{}};  // handed out in turn
  Blend blend = Blend::normal;
  int count = 1;
  Span birth;  // the particles appear one after another during this time
  float life = 0.5F;

  Vec2 centre;
  Vec2 area;               // they start anywhere in a box of this size
  Span direction{0, 360};  // they fan out over these
  Span distance;           // along that direction, at birth and at death
  float swirl = 0;         // how far the direction turns during a life
  Vec2 move;               // a straight journey on top of that
  float fall = 0;          // how far gravity pulls in a life
  float ease = 1;          // above 1, motion and growth start fast and slow down; below 1, they speed up
  float variety = 0;       // the share by which a particle's size and journey may fall short

  Vec2 size{100, 100};
  Curve scale{1};
  Curve width{1};  // a further factor on the width alone
  Curve alpha{1, 1, 0};
  // The software renderer is slow at turned pictures, so keep them few.
  float turn = 0;
  float spin = 0;  // during a life; every other particle spins the other way
};

using ParticleRecipe = std::vector<Emitter>;

/// Plays a recipe once, from its start step. The picture is worked out from the age alone whenever it is drawn,
/// so it needs no frame step, goes on during a pause, and costs nothing without a window.
class Particles : public Script<Particles, Drawable> {
  COMPONENT(Particles);

  Particles() = default;
  explicit Particles(std::shared_ptr<const ParticleRecipe> recipe) : recipe_(std::move(recipe)) {}

  void onStart() override;
  void draw(Painter& painter) const override;

 private:
  std::shared_ptr<const ParticleRecipe> recipe_;
  std::optional<double> startTime_;
  std::uint64_t seed_ = 0;
};

}  // namespace engine
