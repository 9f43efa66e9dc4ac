#pragma once

#include "スクリプト/共通.h"

namespace game {

/// The base of everything that opens over the board. Its template is inert; a copy under the game screen opens.
class パネル : public Script<パネル> {
  COMPONENT(パネル);

  void onStart() override;

 protected:
  virtual void 開く() = 0;
  /// The cancel button of a question.
  void 取り消す();
};

}  // namespace game
