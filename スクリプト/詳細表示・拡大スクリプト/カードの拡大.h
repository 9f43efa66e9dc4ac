#pragma once

#include "スクリプト/共通.h"

namespace game {

/// Lets the player read a tutorial card that may not be dragged yet. Add it after the card's controller, which,
/// once enabled, must get the press first.
class カードの拡大 : public Script<カードの拡大> {
  COMPONENT(カードの拡大);

  void onFrame() override;
  void onDestroy() override;
  void onPress(const PointerEvent& 入力) override;
  void onRelease(const PointerEvent& 入力) override;

  static inline std::string _拡大中のカードの親;

 private:
  void 姿を変える(bool 拡大);
  static void 拡大を終える();
};

}  // namespace game
