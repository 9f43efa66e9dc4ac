#pragma once

#include <array>
#include <string_view>

#include "スクリプト/パネル.h"

namespace game {

/// The frame that choice panels and events share. It holds the game still while it is open, can be minimised to
/// look at the board, takes exactly one choice, and fades out.
class 選択パネル : public Script<選択パネル, パネル> {
  COMPONENT(選択パネル);

  /// The minimise button.
  void _イベント非表示();
  /// The pointer enters or leaves one of `_選択肢`, counted from 1.
  void ズームイン(int 番号);
  void ズームアウト(int 番号);
  /// Closes it. A second call does nothing.
  void _イベント終了();
  /// Ends the panels that are still fading out. A new panel's pause would hold them, and they refuse every press.
  static void 閉じかけを片付ける();

  Object _背景;  // what is minimised
  Ref<Text> _表示テキスト;
  std::array<Object, 4> _選択肢;  // the places that offers are shown in
  float 普段の倍率 = 1;
  float ズームの倍率 = 1.075F;
  bool _選択終了 = false;

 protected:
  /// Plays the opening sound, pauses the game, then makes the offers.
  void 開く() override;
  virtual int 開く音() const { return 34; }
  virtual void 準備する() = 0;
  virtual bool 元に戻せる() const;

  /// Every choice and decline button starts with this: true, with the sound, for the one press that counts.
  bool 受け付ける(int 音番号);
  /// The decline button that gives nothing.
  void 断る();
  /// The offer place of that number, counted from 1.
  Object 選択肢(int 番号) const { return _選択肢.at(番号 - 1); }
  /// The hover zoom, for a place with scales of its own.
  void ズームする(int 番号, float 倍率, bool 鳴らす) const;
  /// Restores a minimised panel, and fades the minimise button away for good.
  void 最小化をやめる(float 秒);

  /// Before the closing fade.
  virtual void 閉じ始める();
  virtual float 閉じる秒数() const { return 0.5F; }
  virtual float 消えてから待つ秒数() const { return 0; }
  /// After it, just before the panel goes.
  virtual void 閉じ終わる();
  static void 選択を終える();

 private:
  void 大きさを変える(bool 最小化);
  void 片付ける();

  bool 閉じている = false;
  bool 最小化できる = true;
  Sequence 拡縮;
};

// Offers are shown by copying a display card into a place. These give the copy.

Object アイテムを提示(std::string_view 名前, Object 場所);
/// The texts of a skill that its display card takes from it when it is offered, where the skill has them.
inline constexpr std::array<std::string_view, 3> 提示で写すテキスト{"テキスト（スキル名）", "テキスト（スキル効果）",
                                                                    "テキスト（チャージポイント）"};
/// Shows what that very skill does now: a template for a skill on offer, the player's own for an owned one.
Object スキルを提示(Object スキル, Object 場所);
/// A card at its usual scale that cannot be dragged.
Object カードを提示(Object カード, Object 場所);

}  // namespace game
