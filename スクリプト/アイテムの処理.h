#pragma once

#include "スクリプト/共通.h"

namespace game {

/// On every item. In the item slot it applies its passive effect, and undoes it when it is destroyed.
class アイテムの処理 : public Script<アイテムの処理> {
  COMPONENT(アイテムの処理);

  void onStart() override;
  void onDestroy() override;

  // How many of each are held, for the items that act elsewhere.
  static inline int _スケスケメガネ = 0;
  static inline int _コールドストーン = 0;
  static inline int _奥義の扇 = 0;
  static inline int _安全装置 = 0;
  static inline int _勇気のジェム = 0;
  static inline int _命のジェム = 0;
  static inline int _守りのジェム = 0;
  static inline int _集中のジェム = 0;
  static inline int _決意のジェム = 0;
  static inline int _計画書 = 0;
  static inline int _ブラジャー = 0;
  static inline int _ホットストーン = 0;
  static inline int _やまびこの剣 = 0;
  static inline int _やまびこの杖 = 0;
  static inline int _魅惑の香水 = 0;
  static inline int _奥義のほうき = 0;
  static inline int _会員証 = 0;
  static inline int _魔除けのジェム = 0;
  static inline int _煙玉 = 0;
  static inline int _爆竹 = 0;
  static inline int _滅却のジェム = 0;
  static inline int _ショーケース = 0;
  static inline int _炎の槍 = 0;
  static inline int _タロットカード = 0;
  static inline int _封印のジェム = 0;
  static inline int _ミサンガ = 0;

 private:
  void 常時効果を(int 増減) const;

  bool 効いている = false;
};

/// The amount of an item that is only counted, and acts wherever its count is read: its text shows it as {量}.
int アイテムの量(std::string_view 名前);

}  // namespace game
