#pragma once

#include "スクリプト/パネル.h"

namespace game {

/// The notice that shows a lost item for two and a half seconds. Nobody waits for it but by the clock.
class アイテム消去 : public Script<アイテム消去, パネル> {
  COMPONENT(アイテム消去);

  /// Destroys a held item and shows the notice. Does nothing for an empty handle.
  static void アイテムを奪う(Object アイテム);
  /// An empty notice, to be filled at once by one of the two below.
  static Ref<アイテム消去> 出す();

  // These only show the item: the caller destroys it.
  void _アイテム消去(std::string_view _アイテム名) const;
  void _呪いアイテム消去(std::string_view _アイテム名) const;

  Object _生成場所;
  Ref<Text> 見出し;

 protected:
  void 開く() override;

 private:
  void 見せる(std::string_view アイテム名, int 音番号) const;
};

}  // namespace game
