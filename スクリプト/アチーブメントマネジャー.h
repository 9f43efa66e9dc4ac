#pragma once

#include "スクリプト/共通.h"

namespace game {

class アチーブメントマネジャー : public Script<アチーブメントマネジャー> {
  COMPONENT(アチーブメントマネジャー);

  /// Signs in to the game service, at every visit to the menu.
  void onStart() override;

  /// Reports an achievement, named as in content/実績.json. Every qualifying moment reports again.
  static void 実績解除(std::string_view 実績名);

  Ref<Text> 認証テキスト;
};

}  // namespace game
