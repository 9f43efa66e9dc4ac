#pragma once

#include "スクリプト/共通.h"

namespace game {

/// On every enemy. Its kind is its object's name.
class 敵の処理 : public Script<敵の処理> {
  COMPONENT(敵の処理);

  void onSceneCreated() override;
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

  // What the kinds do is in 敵の効果.cpp, in a table for each of these moments.
  using 効果 = std::function<void(敵の処理&)>;
  struct 戦闘前 {};
  struct 不意打ち {};
  void _敵の戦闘前効果();
  /// Strikes back at a card that was played facing it.
  void _不意打ち効果();

  int 列() const;
  // Its effect's amounts, after the reductions.
  int ダメージ() const;
  int バフ() const;
  /// What "チュパチュパカブラ" takes from each hand card.
  static int 控えから吸う量();
  // Abilities, unless they are cancelled or a gem wards them off.
  bool 威圧する() const;
  bool 道連れにする() const;
  int 勝った時に奪うライフ() const;

  /// An awed enemy takes no life.
  void 畏怖させる() const { object().find("畏怖").setActive(true); }
  bool 畏怖している() const { return object().find("畏怖").active(); }
  bool 無効にできる() const { return _効果あり && object().find("効果あり").active(); }
  /// Shows the badge and clears every ability. The counters follow on its next frame.
  void 効果を無効にする();

  /// Whether a "キモイラ" bans cards of that type.
  static bool 使用不可(std::string_view タイプ);

  int _敵のパワー = 0;
  bool _効果あり = false;
  bool _戦闘前効果あり = false;
  int _効果ダメージ = 0;
  int _効果バフ = 0;
  int _トゥルーモードバリュー = 0;
  int _ハードモードバリュー = 0;
  float _トゥルーモード強化率 = 1;
  float _ハードモード強化率 = 1;
  bool _プロテクション = false;  // power lost outside the battle comes back
  bool _追撃 = false;            // a row lost to it costs one more life
  bool _道連れ = false;          // the ally falls with it
  bool _不意打ち = false;
  bool _威圧 = false;  // a card played facing it has no effect

  int _元のパワー = 0;  // the highest that it has had
  int _生成時のパワー = 0;
  bool _パワー強化 = false;
  std::string _ランダムな果物;
  std::string _ランダムなタイプ;
  int _ランダムな列 = 0;
  bool _効果無効済み = false;

  Ref<Text> _敵のパワーテキスト;
  Ref<Image> _効果無効;

  // How many of these kinds are on the board with their effects in force.
  static inline int _キモイラ = 0;
  static inline int _ロビット = 0;
  static inline int _鍋奉行 = 0;
  static inline std::array<int, タイプの種類.size()> _使用不可{};

 private:
  bool テンプレートである() const { return object().parent().name() == "敵一覧"; }
  void モードとステージで強化();
  void 標的を決める();
  void 数える(int 増減);
  void _効果無効時処理();
};

}  // namespace game
