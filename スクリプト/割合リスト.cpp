/*
 * Draws a rarity by its count and converts the five counts to and from stored values. A draw
 * builds no list: it picks a position and walks the counts to find whose entry lies there.
 */
#include "スクリプト/割合リスト.h"

#include <algorithm>
#include <numeric>

#include "engine/random.h"

namespace game {

std::int64_t 割合リスト::長さ() const { return std::accumulate(個数.begin(), 個数.end(), std::int64_t{0}); }

int 割合リスト::引く() const {
  // With counts 3, 2, 0, 0, 0, position 4 becomes 1 after rarity 0 and -1 after rarity 1, which is
  // drawn.
  std::int64_t 位置 = engine::random().below(長さ());
  for (int レアリティ = 0; レアリティ < std::ssize(個数); ++レアリティ) {
    位置 -= 個数.at(レアリティ);
    if (位置 < 0) return レアリティ;
  }
  return 0;
}

}  // namespace game

namespace engine {

Value FieldTraits<game::割合リスト>::toValue(const game::割合リスト& field) {
  return Value::List(field.個数.begin(), field.個数.end());
}

bool FieldTraits<game::割合リスト>::fromValue(const Value& value, game::割合リスト& field) {
  std::vector<int> counts;
  if (!FieldTraits<std::vector<int>>::fromValue(value, counts)) return false;
  // The size test must come first, since std::ranges::min needs a non-empty range. A refused value
  // leaves the field untouched.
  if (counts.size() != field.個数.size() || std::ranges::min(counts) < 0) return false;
  std::ranges::copy(counts, field.個数.begin());
  return true;
}

std::string FieldTraits<game::割合リスト>::show(const game::割合リスト& field) {
  constexpr int mostShown = 10000;  // of one rarity: agents can grow into the billions
  std::vector<int> entries;
  for (int rarity = 0; rarity < std::ssize(field.個数); ++rarity) {
    entries.insert(entries.end(), std::min(field.個数.at(rarity), mostShown), rarity);
  }
  return showField(entries);
}

}  // namespace engine
