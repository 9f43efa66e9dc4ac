#pragma once

#include "スクリプト/詳細表示・拡大スクリプト/長押し表示.h"

namespace game {

/// Shows an enlarged copy, of a detail card or of the thing itself.
class 詳細表示 : public Script<詳細表示, 長押し表示> {
  COMPONENT(詳細表示);

  void onPress(const PointerEvent& 入力) override;

  Object _親;  // lies above everything, and lets the pointer through

 protected:
  /// Calls `拡大する`, unless there is nothing to show.
  virtual void 写しを作る() = 0;
  /// Makes `写し`, which only shows: none of its scripts runs.
  void 拡大する(Object 元, engine::Vec2 位置, float 倍率);
  /// If the copy has a glossary, it makes room by moving to that world X, and the glossary fades in.
  void 用語説明を出す(float ワールドX) const;

  Object 写し;

 private:
  bool 見せる() final;
  void 隠す() final;
};

/// On every item. It opens during sequences too.
class アイテム詳細表示 : public Script<アイテム詳細表示, 詳細表示> {
  COMPONENT(アイテム詳細表示);

  Object _アイテム詳細;

 protected:
  bool 押せる() const override;
  bool 離すといつも鳴る() const override { return true; }
  void 写しを作る() override;
};

class スキルの拡大 : public Script<スキルの拡大, 詳細表示> {
  COMPONENT(スキルの拡大);

 protected:
  void 写しを作る() override;
};

class ボススキル拡大表示 : public Script<ボススキル拡大表示, 詳細表示> {
  COMPONENT(ボススキル拡大表示);

 protected:
  void 写しを作る() override;
};

/// On every ally: shows the card that was last played on its row.
class 味方詳細表示 : public Script<味方詳細表示, 詳細表示> {
  COMPONENT(味方詳細表示);

 protected:
  bool 押せる() const override;
  void 写しを作る() override;

 private:
  int 列() const;
  Object 詳細表示するカード() const;
};

}  // namespace game
