#pragma once

#include "スクリプト/共通.h"

namespace game {

/// Shows something for as long as its object is held down. It changes nothing in the run.
class 長押し表示 : public Script<長押し表示> {
  COMPONENT(長押し表示);

  void onPress(const PointerEvent& 入力) override;
  void onRelease(const PointerEvent& 入力) override;
  /// No release reaches an object that has gone from under the finger.
  void onHidden() override;

 protected:
  virtual bool 押せる() const;
  /// Whether a release sounds although nothing is shown.
  virtual bool 離すといつも鳴る() const { return false; }
  /// Gives false when there is nothing to show.
  virtual bool 見せる() = 0;
  virtual void 隠す() = 0;

 private:
  bool 見せている = false;
};

}  // namespace game
