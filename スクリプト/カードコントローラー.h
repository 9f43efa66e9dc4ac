#pragma once

#include "スクリプト/共通.h"

namespace game {

/// Lets the player preview and drag a hand card. Its hints are advice: the place that takes the drop decides.
class カードコントローラー : public Script<カードコントローラー> {
  COMPONENT(カードコントローラー);

  static constexpr float 控えの大きさ = 0.34F;
  static constexpr float 拡大の大きさ = 0.975F;
  static constexpr float ドラッグの大きさ = 0.4F;

  void onStart() override;
  void onFrame() override;
  void onDestroy() override;
  void onPress(const PointerEvent& 入力) override;
  void onRelease(const PointerEvent& 入力) override;
  void onDragBegin(const PointerEvent& 入力) override;
  void onDrag(const PointerEvent& 入力) override;
  void onDragEnd(const PointerEvent& 入力) override;

  /// Raises a pressed card for its preview; false when the press is refused.
  static bool 拡大を始める(Object カード, const PointerEvent& 入力);
  /// The hand place that it lies in, or 0.
  int 控えの列() const;
  /// Puts it at rest in its place, as a card that nobody holds.
  void 控えの姿にする();

  /// The fruits of the card that is pressed or dragged; empty names when there is none.
  static inline std::array<std::string, 5> _プレイする果物の名前;
  /// The hand place of the last dragged card.
  static inline int _プレイするカードの列番号 = 0;
  static inline std::string _ドラッグ中の親;
  static inline std::string _拡大中のカードの親;

 private:
  void 持ち上げる();
  void 大きさを変える(float 倍率);
  void 用語説明を出す();
  void 用語説明を隠す();
  bool ドラッグされている() const;
  bool 拡大されている() const;

  static inline Object 持っているカード;
  Object _用語説明;
  Sequence 拡縮, 説明のフェード;
};

}  // namespace game
