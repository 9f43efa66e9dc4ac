// A board effect (content/エフェクト.json) is a family in a palette, at a size, over one row or several.
//   エフェクトの型: a family's "emitters", whose keys are the fields of engine::Emitter, drawn over the families it
//                   goes "with". A colour is "main", "light", "dark" or "#rrggbb"; a sprite lies in particles/.
//   エフェクトの色: a palette's three shades.

#include "scenes/effects.h"

#include <cmath>
#include <stdexcept>

#include "engine/content.h"
#include "engine/particles.h"
#include "scenes/kit.h"

namespace scenes {
namespace {

using engine::Emitter;
using engine::ParticleRecipe;
using engine::Value;

constexpr float rowSpacing = 270;
constexpr float rippleSeconds = 0.05F;  // a wide effect spreads outwards from its middle row

// Throws when the table lacks the name and puts both in the message, so a slip in the content
// stops the build at once.
const Value& entryOf(std::string_view table, const Value& name) {
  const Value& entry = engine::content(table, name.asString());
  if (entry.isNull()) throw std::runtime_error(fmt::format("{} has no entry \"{}\"", table, name.asString()));
  return entry;
}

/// A single value stands for a list of one.
Value::List listOf(const Value& value) { return value.isList() ? value.asList() : Value::List{value}; }

/// From [a, b], or from one number for both.
template <class Pair>
Pair pairOf(const Value& value, Pair fallback) {
  if (value.isNull()) return fallback;
  // The first and the last number count: [2, 6] gives 2 and 6, a plain 5 gives 5 and 5.
  const Value::List numbers = listOf(value);
  return {numbers.at(0).asFloat(), numbers.back().asFloat()};
}

engine::Curve curveOf(const Value& value, engine::Curve fallback) {
  if (value.isNull()) return fallback;
  engine::Curve curve;
  for (const Value& number : listOf(value)) curve.push_back(number.asFloat());
  return curve;
}

std::vector<engine::Colour> coloursOf(const Value& value, const Value& palette) {
  std::vector<engine::Colour> colours;
  // A missing field means "main". listOf returns its list by value, so the loop can walk it after
  // the temporary Value is gone.
  for (const Value& shade : listOf(value.isNull() ? Value("main") : value)) {
    // A shade the palette knows is replaced by the palette's code; other text must itself be a
    // code. The lookup is not repeated, so a palette entry has to start with '#'. "#ff8000" then
    // gives 0xff8000.
    const std::string& code = (palette.has(shade.asString()) ? palette[shade.asString()] : shade).asString();
    if (!code.starts_with('#')) throw std::runtime_error(fmt::format("\"{}\" is no colour of an effect", code));
    colours.push_back(engine::rgb(static_cast<std::uint32_t>(std::stoul(code.substr(1), nullptr, 16))));
  }
  return colours;
}

Emitter emitterOf(const Value& data, const Value& palette) {
  // Supplies the defaults, so a field left out of the content keeps the Emitter's own. Reads
  // without a fallback, such as "swirl" or "spin", do not consult it.
  const Emitter usual;
  return {
      .sprite = "particles/" + data["sprite"].asString(),
      .colours = coloursOf(data["colours"], palette),
      .blend = data["additive"].asBool() ? engine::Blend::additive : engine::Blend::normal,
      .count = data["count"].asInt(usual.count),
      .birth = pairOf(data["birth"], usual.birth),
      .life = data["life"].asFloat(usual.life),
      .centre = pairOf(data["centre"], usual.centre),
      .area = pairOf(data["area"], usual.area),
      .direction = pairOf(data["direction"], usual.direction),
      .distance = pairOf(data["distance"], usual.distance),
      .swirl = data["swirl"].asFloat(),
      .move = pairOf(data["move"], usual.move),
      .fall = data["fall"].asFloat(),
      .ease = data["ease"].asFloat(usual.ease),
      .variety = data["variety"].asFloat(),
      .size = pairOf(data["size"], usual.size),
      .scale = curveOf(data["scale"], usual.scale),
      .width = curveOf(data["width"], usual.width),
      .alpha = curveOf(data["alpha"], usual.alpha),
      .turn = data["turn"].asFloat(),
      .spin = data["spin"].asFloat(),
  };
}

void addFamily(ParticleRecipe& recipe, const Value& name, const Value& palette) {
  const Value& family = entryOf("エフェクトの型", name);
  // These families are added first, so their emitters stand earlier in the recipe and this one's
  // lie over them. The chain must not lead back to a family already in it, or the recursion never
  // ends.
  for (const Value& other : family["with"].asList()) addFamily(recipe, other, palette);
  for (const Value& data : family["emitters"].asList()) recipe.push_back(emitterOf(data, palette));
}

ParticleRecipe recipeOf(const Value& effect) {
  ParticleRecipe oneRow;
  addFamily(oneRow, effect["family"], entryOf("エフェクトの色", effect["colour"]));

  const int rows = effect["rows"].asInt(1);
  ParticleRecipe recipe;
  // Emitters outside, rows inside: the copies of one layer stay together for the whole width, so
  // the order of layers holds where neighbouring rows overlap.
  for (const Emitter& emitter : oneRow) {
    for (int row = 0; row < rows; ++row) {
      const float offset = spread(row, rows, 1);
      const float delay = std::abs(offset) * rippleSeconds;
      Emitter& copy = recipe.emplace_back(emitter);
      // buildEffect scales the whole object by the size, so the shift is divided by it first: at
      // size 2, an offset of 1 gives 135 here and 270 on the board. A missing size counts as 1 in
      // both places, and the two must agree.
      copy.centre.x += offset * rowSpacing / effect["size"].asFloat(1);
      // The whole span of births moves and keeps its length: at an offset of 1, 0 to 0.2 becomes
      // 0.05 to 0.25.
      copy.birth = {emitter.birth.from + delay, emitter.birth.to + delay};
    }
  }
  return recipe;
}

}  // namespace

engine::Object buildEffect(engine::Object holder, const std::string& name) {
  const Value& effect = entryOf("エフェクト", name);
  const engine::Object object = engine::Object::create(name, holder);
  object.setScale(effect["size"].asFloat(1));
  object.add<engine::Particles>(std::make_shared<const ParticleRecipe>(recipeOf(effect)));
  return object;
}

std::vector<engine::Object> buildEffects(engine::Object holder) {
  std::vector<engine::Object> templates;
  for (const Value& effect : engine::content("エフェクト"))
    templates.push_back(buildEffect(holder, effect["name"].asString()));

  // Its removal component fades this picture.
  const engine::Object blackout = templates.emplace_back(engine::Object::create("ブラックアウト", holder));
  // It has no entry in the table, so it is built by hand, after those that have.
  blackout.setSize(engine::screenSize);
  blackout.add<engine::Image>("", engine::rgb(0x000000));
  return templates;
}

}  // namespace scenes
