#pragma once

#include "スクリプト/詳細表示・拡大スクリプト/詳細表示.h"

namespace game {

/// Introduces a character on one shared card, filled from a content table at the press.
class 人物詳細表示 : public Script<人物詳細表示, 詳細表示> {
  COMPONENT(人物詳細表示);

  Object 詳細;

 protected:
  /// The copy gets the character's name.
  void 紹介する(const std::string& 表, const std::string& 名前, engine::Vec2 位置, float 倍率);
};

class ボス詳細表示 : public Script<ボス詳細表示, 人物詳細表示> {
  COMPONENT(ボス詳細表示);

 protected:
  bool 押せる() const override;
  void 写しを作る() override;
};

class リーダー詳細表示 : public Script<リーダー詳細表示, 人物詳細表示> {
  COMPONENT(リーダー詳細表示);

 protected:
  void 写しを作る() override;
};

}  // namespace game
