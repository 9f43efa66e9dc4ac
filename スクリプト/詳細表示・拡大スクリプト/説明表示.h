#pragma once

#include "スクリプト/詳細表示・拡大スクリプト/長押し表示.h"

namespace game {

/// Fades a standing panel in and out. The six kinds differ only in their panel.
class 説明表示 : public Script<説明表示, 長押し表示> {
  COMPONENT(説明表示);

  Object 説明;

 protected:
  bool 離すといつも鳴る() const override;
  bool 見せる() override;
  void 隠す() override;
};

class コイン説明表示 : public Script<コイン説明表示, 説明表示> {
  COMPONENT(コイン説明表示);
};

class 信用ポイント説明表示 : public Script<信用ポイント説明表示, 説明表示> {
  COMPONENT(信用ポイント説明表示);
};

class ライフポイント説明表示 : public Script<ライフポイント説明表示, 説明表示> {
  COMPONENT(ライフポイント説明表示);
};

class 毒説明表示 : public Script<毒説明表示, 説明表示> {
  COMPONENT(毒説明表示);
};

class 畏怖説明表示 : public Script<畏怖説明表示, 説明表示> {
  COMPONENT(畏怖説明表示);
};

class 罠説明表示 : public Script<罠説明表示, 説明表示> {
  COMPONENT(罠説明表示);
};

}  // namespace game
