#pragma once

#include "スクリプト/共通.h"

namespace game {

/// The label for having cleared the hard mode with every leader.
class COMPLETEDの表示 : public Script<COMPLETEDの表示> {
  COMPONENT(COMPLETEDの表示);

  void onStart() override;

  Ref<Text> _COMPLETED;
};

}  // namespace game
