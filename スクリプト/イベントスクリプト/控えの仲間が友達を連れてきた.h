#pragma once

#include "スクリプト/イベントスクリプト/控えを入れ替えるイベント.h"

namespace game {

/// A hand card offers its place to a friend, two rarities above the panel's.
class 控えの仲間が友達を連れてきた : public Script<控えの仲間が友達を連れてきた, 控えを入れ替えるイベント> {
  COMPONENT(控えの仲間が友達を連れてきた);

  void _入れ替える();
  void _入れ替えない() { コインをもらって断る(); }

 protected:
  void 準備する() override;
};

}  // namespace game
