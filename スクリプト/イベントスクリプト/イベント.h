#pragma once

#include "スクリプト/選択パネル.h"

namespace game {

/// The frame of the between-turn events: a choice panel whose closing begins the player's turn and saves the run.
/// One class serves several panels. What sets a panel apart is in its own entry of the table, and the layout puts it
/// into the script's fields.
class イベント : public Script<イベント, 選択パネル> {
  COMPONENT(イベント);

  int _価格 = 0;
  Ref<Text> _価格テキスト;

  /// The coins for turning an offer down, which its button shows.
  static constexpr int 断った時のコイン = 1;
  /// The trust for walking away from a shady deal: 2 to 5, by rarity.
  int 断った時の信用() const { return 2 + レアリティ(); }

 protected:
  /// For a class's table: gives an offer place its own name, and the handlers "<ズーム名>ズームイン" and "…アウト".
  template <class T>
  static void 場所に名付ける(engine::Table<T>& table, int 番号, const char* 場所名, const std::string& ズーム名) {
    table.template element<&T::_選択肢, Object>(場所名, 番号 - 1);
    table.template family<&T::ズームイン>(ズーム名 + "ズームイン", 番号, 番号);
    table.template family<&T::ズームアウト>(ズーム名 + "ズームアウト", 番号, 番号);
  }

  /// Opens another event in its place, when this one has nothing to offer.
  void 代わりに開く(std::string_view パネル名);
  /// The same, for the panel of that number among those of this one's rarity.
  void 代わりに開く(int 番号);
  void 代わりに秘伝書を開く() { 代わりに開く(1); }
  /// One of the merchants of this rarity, at even odds.
  void 代わりに商人を開く();

  /// 0 to 3, by the rarity word in the panel's name.
  int レアリティ() const;
  /// The children of a catalogue that are of that rarity, 0 to 3.
  static std::vector<Object> レアリティで絞る(Object 一覧, int 番号);

  /// Lets the chosen offer grow, in front of the others, while the panel fades.
  static void 大きく見せる(Object 物, float 倍率);

  /// A price less the discount, never below 0.
  static int 割引後(int 定価);
  /// Takes the discount off `_価格` and shows it; `所持金まで` also caps it at the coins held.
  void 値引きする(bool 所持金まで);
  void 支払う() const;

  /// The owned skills that can be given up: all but those that are firing or still fading into the slot.
  static std::vector<Object> 手放せるスキル();
  /// Those of the skills or items that have a rarity that many steps above their own.
  static std::vector<Object> 格上げできるもの(std::vector<Object> 候補, int 段数);
  /// Shows a random item of that rarity, and leaves all that it could have been in `候補`.
  static Object アイテムを引いて提示(int レアリティ番号, std::vector<Object>& 候補, Object 場所);

  // The two usual decline buttons.
  void コインをもらって断る();
  void 信用をもらって断る(int 量);

  void 閉じ始める() override;
  void 閉じ終わる() override;
};

}  // namespace game
