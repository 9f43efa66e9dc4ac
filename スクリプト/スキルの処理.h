#pragma once

#include "スクリプト/共通.h"

namespace game {

/// On every skill. Its key is its object's name. In the slot it fires once each row has shown the fruit of its icon.
class スキルの処理 : public Script<スキルの処理> {
  COMPONENT(スキルの処理);

  // The opening punch.
  static inline float _拡大率 = 0.08F;
  static inline float _tween時間 = 1.5F;
  static inline int _振動数 = 20;

  void onSceneCreated() override;
  void onStart() override;
  void onFrame() override;

  /// Fires it from the slot, as a match of all five fruits does.
  void 発動させる();
  /// A whole activation, up to the copy in the discard pile. The caller destroys the fired skill. See スキルの発動.cpp.
  void _スキル発動(Action _スキル発動終了);
  /// The effect alone, with the item bonuses before it.
  void _スキル効果(Action _スキル効果終了);
  /// Puts a fresh copy in the discard pile, with this one's bonuses, charge and target row.
  void 使用済みの写しを作る() const;
  /// Fades it out and destroys it.
  void _忘却();
  static void _エージェント追加(float _パーセンテージ);

  void _果物の生成();
  /// Takes the effect text over from its localiser, at the size that it had, so that only this script writes it.
  void _文字の大きさ修正();
  /// Draws this turn's target, if it is a skill that has one.
  void _ターン開始時テキストアップデート();

  bool チャージスキルである() const { return _チャージポイントテキスト->enabled(); }
  /// Sets the counter and its text, which reads "ready" from 0 down.
  void チャージを(int ポイント);

  int _元のチャージポイント = 0;
  int _チャージポイント = 0;
  int _このターンの対象列 = 0;  // for two blessings: 0 the highest, 1 the lowest
  int _このスキルの追加パワー = 0;
  int _このスキルの追加ダメージ = 0;
  bool _このスキル発動中 = false;
  bool _具体的な数値のある強化スキル = false;
  列ごと<bool> _果物判定{};  // once matched, a row stays matched

  列ごと<Ref<Image>> _発動アイコン;
  列ごと<Object> _ランプ;
  列ごと<Ref<Image>> _パネル;  // lit while the held card has that row's fruit
  Ref<Text> _スキル効果テキスト;
  Ref<Text> _チャージポイントテキスト;

  /// Tests switch this off, to fire skills by hand.
  static inline bool _果物で発動する = true;

 private:
  void 果物を照らし合わせる();
};

}  // namespace game
