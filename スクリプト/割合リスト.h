#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/field.h"

namespace game {

/// The odds of the rarities: how many entries each has in a list from which one entry is drawn.
struct 割合リスト {
  static constexpr int エージェント = 4;  // after コモン, アンコ, レア and レジェンド

  std::int64_t 長さ() const;
  /// The rarity of a uniform entry.
  int 引く() const;

  friend bool operator==(const 割合リスト&, const 割合リスト&) = default;

  std::array<int, 5> 個数{};
};

}  // namespace game

/// Stored as its five counts, shown as the entries that they stand for.
template <>
struct engine::FieldTraits<game::割合リスト> {
  static Value toValue(const game::割合リスト& field);
  static bool fromValue(const Value& value, game::割合リスト& field);
  static std::string show(const game::割合リスト& field);
  static std::int64_t count(const game::割合リスト& field) { return field.長さ(); }
};
