#pragma once

#include "スクリプト/パネル.h"

namespace game {

/// A notice that shows one skill for a moment. It holds nothing up, and goes by itself.
class スキル習得 : public Script<スキル習得, パネル> {
  COMPONENT(スキル習得);

  void _スキル習得(std::string_view _スキル名) const;

  Object _習得スキル;  // the place of the display card

 private:
  void 開く() override;
};

}  // namespace game
