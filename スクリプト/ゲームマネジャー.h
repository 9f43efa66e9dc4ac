#pragma once

#include "スクリプト/共通.h"
#include "スクリプト/処理中フラグ.h"

namespace game {

/// Runs the run scene. Its static fields are the state of the run, which every script reads and writes directly;
/// their first values are those of a new run.
class ゲームマネジャー : public Script<ゲームマネジャー> {
  COMPONENT(ゲームマネジャー);

  void onStart() override;
  void onFrame() override;

  static void _サウンド呼び出し(int _サウンド番号);
  /// Overlaps itself, where the plain call restarts.
  static void _サウンド呼び出しワンショット(int _サウンド番号);
  // Track 0 is the ambient track, 1 to 6 are the stages' music.
  static void _BGM再生(int _サウンド番号);
  static void _BGM一時停止(int _サウンド番号);
  static void _BGM停止(int _サウンド番号);
  /// The track that the options and the stage call for.
  static int 現在のBGM();
  /// Where _組長補充カウント starts, in a new run and after each call: the card's amount, less one.
  static int 組長補充カウントの初め();

  /// Draws the boss of this stage and shows it.
  static void ボスを選ぶ();
  static void _ボスの切り替え();

  /// Fills the hand as a skill starts to fire.
  static void _カード補充();
  /// Gives a card that has just entered the hand the pending bonuses.
  static void _補充時効果(Object _対象カード);

  static bool カード効果が2回発動する() {
    return _次のカード効果2回発動 || _カード効果2回発動成功 || _カード効果2回発動;
  }

  /// The end-turn button. From here on see ターン終了.cpp, 戦闘.cpp and 次のターン.cpp.
  void _ターン終了時の処理();
  void _コルーチン再開();
  /// Drops what is left of the turn end, for good.
  void ターン終了をやめる();
  void _戦闘();
  static void _罠と毒のダメージ処理();
  /// The tutorial's end-turn button. See チュートリアル/チュートリアルのターン.cpp.
  void _チュートリアル時のターン終了();

  static inline int _ステージ番号 = 1;
  static inline int _ターン数 = 1;
  static inline std::string _現在のボス名;

  static inline int _所持コイン = 20;
  static inline int _信用ポイント = 0;
  static inline int _ライフポイント = 5;

  // What is going on. These flags are all the locking there is.
  static inline 処理中フラグ _処理中;  // a sequence runs
  static inline bool _選択中 = false;  // a choice panel is open
  static inline bool _ドラッグ中 = false;
  static inline bool _拡大中 = false;
  static inline bool _スキル発動中 = false;
  static inline bool _イベント終了中 = false;
  static inline bool _カードプレイ効果発動中 = false;
  static inline bool _効果によるイベント呼び出し = false;  // the open panel is not the between-turn event
  static inline bool _戦闘中 = false;
  static inline bool _スタート処理中 = false;
  static inline bool _アイテム消去処理中 = false;

  static inline bool _最初に補充するカード = true;
  static inline int _次に補充するカードの追加パワー = 0;

  // Doublings: for the next one, for this one by a lucky roll, and for the rest of the run.
  static inline bool _次のカード効果2回発動 = false;
  static inline bool _カード効果2回発動成功 = false;
  static inline bool _カード効果2回発動 = false;
  static inline bool _次のスキル2回発動 = false;
  static inline bool _スキル2回発動成功 = false;
  static inline bool _スキル2回発動 = false;
  static inline bool _シンリュウ選択肢1 = false;  // becomes _カード効果2回発動 once the wishing play is over
  static inline bool _次のアイテムのターン開始前効果2回発動 = false;
  static inline bool _次のアイテムのターン終了時効果2回発動 = false;

  static inline bool _このターンのボススキル無効 = false;
  static inline bool _砲台増設 = false;
  static inline bool _博打成功 = false;
  static inline bool _第3の目 = false;
  static inline bool _罠削除無効 = false;

  static constexpr int 罠のダメージ = 12;
  // The rows' markers follow these by themselves.
  static inline 列ごと<int> _罠数{};
  static inline 列ごと<int> _毒数{};

  static inline int _追加スキルダメージ = 0;
  static inline int _追加スキルバフ = 0;
  static inline int _追加ボルトダメージ = 0;
  static inline int _ターン開始時のコイン = 20;
  static inline int _コイン割引 = 0;
  static inline int _ボススキルダメージ軽減数 = 0;
  static inline int _ボススキルバフ軽減数 = 0;
  static inline int _敵の効果ダメージ軽減数 = 0;
  static inline int _敵の効果バフ軽減数 = 0;
  static inline int _失敗した博打スキルの数 = 0;

  static inline int _このターンプレイしたカード数 = 0;
  static inline int _このターン発動したスキル数 = 0;
  static inline int _このターンの追加コイン = 0;
  static inline int _このターンプレイしたインテリの数 = 0;
  static inline int _このターンプレイしたヘンタイの数 = 0;
  static inline int _このターンプレイしたカリスマの数 = 0;
  static inline int _このターンプレイしたハンシャ以外のカード数 = 0;
  static inline int _このターンプレイしたレジェンドカードの数 = 0;
  static inline int _このターン交代したカードの数 = 0;

  /// ワルウサギ's plays still to come before the gang's boss is drawn, less one. A run starts it anew.
  static inline int _組長補充カウント = 0;
  static inline int _アーニャンプレイ数 = 0;
  static inline Object _最後にプレイした列;
  static inline Object _最後にプレイしたカード;

  // These outlast a run.
  static inline int _所持アイテム数 = 0;
  static inline int _カードのアップグレード可能数 = 0;
  static inline int _嫌われ者プレイ数 = 0;
  static inline int _ゴミ獲得数 = 0;
  static inline int _ギャンブル失敗数 = 0;

  int _削ったライフの数 = 0;
  Object _市長登場パネル;  // only in the tutorial

  // For trying things out, set where the scene is built: a first hand of five of one card, and the fifth leader.
  bool _テスト = false;
  std::string _テストするカード;
  bool _マスターQ = false;
  /// A button for trying things out: five more coins.
  void _ライフポイントアップテスト();

 private:
  Routine _スタート時の処理();
  Routine _ターン終了コルーチン();
  static Routine コインを信用に換える();
  Routine ボススキルを撃つ(float 撃った後の間);
  /// The battle up to the loss of life, for the caller to go on from.
  Sequence 全列で戦う(bool 戦闘前効果つき);
  void 次のターンへ(Sequence 流れ);
  void ステータスを表示();

  Routine _チュートリアル開始時の処理();
  Routine _チュートリアル時のターン終了コルーチン();
  void _チュートリアル時の戦闘();

  engine::RoutineHandle _コルーチン;
  Ref<Text> _ライフポイントテキスト, _所持コインテキスト, _信用ポイントテキスト;
  Ref<Text> _ターン数テキスト, _ステージ番号テキスト, _ステージターン数テキスト;
  int 表示中のステージ = 0;
};

/// How effects name the state of the run.
using 状態 = ゲームマネジャー;

}  // namespace game
