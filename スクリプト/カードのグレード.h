#pragma once

#include "スクリプト/共通.h"

namespace game {

/// Which cards are levelled. The menu changes this; a run only reads it.
class カードのグレード : public Script<カードのグレード> {
  COMPONENT(カードのグレード);

  /// The keys of the cards that have a level of their own.
  static const std::vector<std::string>& 対象のカード();
  /// A special card counts as levelled with the card that brings it.
  static bool レベルアップ済み(std::string_view カード名);
  /// Gives false for a card that has no level of its own.
  static bool レベルを記録(std::string_view カード名, bool 済み);

  /// Whether the count has reached every card. A hard clear sets it there without levelling any.
  static bool 全て数えた() { return _レベルアップしたカード数 >= std::ssize(対象のカード()); }
  /// Level-ups are over, and the player may take levels off and put them back.
  static bool 付け外しできる() { return 全て数えた() || _全カードレベルアップテスト; }

  static inline int _レベルアップしたカード数 = 0;
  static inline bool _全カードレベルアップテスト = false;  // a switch for development

 private:
  static inline std::array<bool, 256> 旗{};  // in the order of 対象のカード(), with room for more cards
};

}  // namespace game
