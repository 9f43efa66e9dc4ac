#pragma once

#include <cstdint>

namespace engine {

/// A point or an extent in design units. The origin is the middle of the screen and y points up.
struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
};

inline constexpr Vec2 screenSize{1920, 1080};

struct Colour {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  friend constexpr bool operator==(Colour, Colour) = default;
};

/// rgb(0xff8000) is orange.
constexpr Colour rgb(std::uint32_t hex, float alpha = 1) {
  const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xffU) / 255; };
  return {channel(16), channel(8), channel(0), alpha};
}

inline constexpr Colour transparent{0, 0, 0, 0};

}  // namespace engine
