#pragma once

#include "スクリプト/共通.h"

namespace game {

struct ボススキル効果;
struct 技;

/// On every boss-skill card. Its key is its object's name; what each one does is under ボススキル/.
class ボススキルの処理 : public Script<ボススキルの処理> {
  COMPONENT(ボススキルの処理);

  void onSceneCreated() override;
  void onStart() override;
  void onDestroy() override;
  /// Takes the effect text over from its localiser, at the size that it had, so that only this script writes it.
  void _文字の大きさ修正();

  /// Acts at the end of the turn, unless it is void.
  void _ボススキル発動() const;

  // Scaled once by the play mode's rate for boss skills, as the card enters the slot.
  int _ボススキルダメージ = 0;
  int _ボススキルバフ = 0;
  /// Set where the amounts are a lesson's own, which no mode changes.
  bool _モードによらない = false;

  // Drawn as the card enters the slot.
  int _ランダムな列 = 0;
  int _ランダムな列2 = 0;
  std::array<std::string, 4> _ランダムなタイプ;
  Ref<Image> _果物, _果物2;

  Ref<Text> _スキル効果テキスト;

  // The card of that name is on the board, so plays of certain cards are counted.
  static inline bool _メガトンパンチ = false;
  static inline bool _ウインク = false;
  static inline bool _封印 = false;
  static inline bool _最後の審判 = false;

 private:
  void モードで強化();
  void 標的を決める(const ボススキル効果& 行);
  技 今の値(const ボススキル効果& 行) const;
};

}  // namespace game
