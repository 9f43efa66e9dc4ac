#pragma once

#include <algorithm>
#include <vector>

#include "engine/field.h"

namespace game {

/// The busy flag. It reads and is assigned like a bool, but something that runs beside other sequences, as a skill
/// draw does, can also take a hold of its own and give just that back, without freeing the player in mid-battle.
class 処理中フラグ {
 public:
  operator bool() const { return 立っている_ || !押さえ_.empty(); }

  /// Clearing it drops every hold too.
  処理中フラグ& operator=(bool 立てる) {
    立っている_ = 立てる;
    if (!立てる) 押さえ_.clear();
    return *this;
  }

  void 押さえる(engine::Object 持ち主) { 押さえ_.push_back(持ち主); }
  void 放す(engine::Object 持ち主) {
    if (const auto 位置 = std::ranges::find(押さえ_, 持ち主); 位置 != 押さえ_.end()) 押さえ_.erase(位置);
  }
  void 全て放す() { 押さえ_.clear(); }

 private:
  bool 立っている_ = false;
  std::vector<engine::Object> 押さえ_;
};

}  // namespace game

template <>
struct engine::FieldTraits<game::処理中フラグ> {
  static Value toValue(const game::処理中フラグ& field) { return static_cast<bool>(field); }
  static bool fromValue(const Value& value, game::処理中フラグ& field) {
    if (value.isBool()) field = value.asBool();
    return value.isBool();
  }
};
