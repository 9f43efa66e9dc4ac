#pragma once

#include "engine/widgets.h"
#include "スクリプト/共通.h"

namespace game {

class メニューのセーブとロードの処理;

/// The leaders as they appear in the names of fields, handlers and save keys.
inline constexpr std::array<const char*, 5> リーダーの呼び名{"zirave", "チェンチーラ", "ウォルター", "ワニマネー",
                                                             "マスターQ"};
inline constexpr std::array<const char*, 3> モードの種類{"ノーマル", "トゥルー", "ハード"};

enum メニューの音 : std::uint8_t {
  選択の音 = 1,
  決定の音 = 2,
  お祝いの音 = 3,
  メニューの曲 = 5,
  カードに触れる音 = 6,
  環境音の曲 = 7
};

/// Drives the menu. Its static fields are the player's progress and settings, which outlast every run.
class メニューマネジャー : public Script<メニューマネジャー> {
  COMPONENT(メニューマネジャー);

  void onSceneCreated() override;
  void onStart() override;
  void onFrame() override;

  static void _サウンド呼び出し(int _サウンド番号);
  static void _サウンド一時停止(int _サウンド番号);

  /// Brings the menu in line with the progress, and opens whatever the player has yet to see.
  void _メニュー画面の処理();
  void モードを選択(int 番号);
  void リーダーを選択(int 番号);
  void _レベルアップしてないカードを調べる();

  /// Back from another screen. Saves.
  void _メニュー画面を表示();
  void _オプションを表示() { 画面を開く(_オプション); }
  void _カード確認を表示() { 画面を開く(_カード確認); }
  void _スキル辞典を表示() { 画面を開く(_スキル辞典); }
  void _カードのレベルアップを表示();

  /// Starts a run, or resumes the suspended one.
  void _メインゲームへ();
  void _チュートリアルリトライ();
  void _チュートリアルへ();

  /// Switches every text to "ja" or "en", and saves that at once.
  static void 言語を決める(const std::string& 言語);
  /// The chosen leader's name, as in its picture.
  static std::string リーダー名();
  /// Puts the progress and the card levels into the save's cache.
  static void 進行状況を書き込む();

  static inline std::string _現在の言語;
  static inline std::string _プレイモード;
  static inline int _使用リーダー = 0;
  static inline int _進行度 = 0;  // of the story, 0 to 2
  static inline int _ノーマルモードクリア数 = 0;
  static inline int _トゥルーモードクリア数 = 0;
  static inline int _ハードモードクリア数 = 0;

  static inline bool _マスターQ解禁 = false;
  static inline bool _トゥルーモード解禁 = false;
  static inline bool _ハードモード解禁 = false;
  static inline bool _マスターQ解禁パネル表示済み = false;
  static inline bool _トゥルーモード解禁パネル表示済み = false;
  static inline bool _ハードモード解禁パネル表示済み = false;
  static inline bool _祝辞パネル表示済み = false;
  static inline bool _カードのレベルアップ解除解禁パネル表示済み = false;

  // By leader.
  static inline std::array<bool, 4> _クリア済み{};  // in "トゥルー" or "ハード"
  static inline std::array<bool, 5> _ハードモードクリア済み{};
  static inline bool _完全クリア = false;

  static inline bool _チュートリアル済み = false;
  static inline bool _最終ターンパネル表示済み = false;
  static inline bool _タイトル表示しない = false;
  static inline bool _レビュー依頼ON = false;
  static inline bool _振動オフ = false;

  Object _メニュー画面, _オプション, _カード確認, _カードのレベルアップ, _スキル辞典;
  Object _マスターQ解禁パネル, _トゥルーモード解禁パネル, _ハードモード解禁パネル, _カードのレベルアップ解除解禁パネル;
  Object _祝辞パネル, _市長イベントパネル;
  Object _ロード画面, _チュートリアル時ロード画面;
  Object _マスターQ, _カードビュー;
  Ref<engine::Button> _トゥルーモード, _ハードモード;
  Ref<Text> _今までクリアした回数テキスト, _レベルアップ済カード数テキスト;
  Ref<メニューのセーブとロードの処理> _メニューのセーブとロードの処理;

  // By leader.
  std::array<Ref<Image>, 5> _未選択時画像, _クリア;
  std::array<Ref<Text>, 5> _名前テキスト, _説明テキスト;
  // By mode.
  std::array<Ref<Text>, 3> _選択テキスト, _未選択テキスト, _モード説明テキスト;

  bool _トゥルーモード解放 = false;  // a switch for development: unlocks the mode from the start
  bool _処理中 = false;              // keeps selections and screen changes silent
  bool _クリック済み = false;        // another scene is on its way

 private:
  void 鳴らす(メニューの音 音) const;
  void 画面を開く(Object 画面);
  void モードの錠を見せる(int 番号, engine::Button& ボタン, bool 解禁, const char* 名前);
  void お知らせを開く();
  void レベルアップ済の数を見せる(std::ptrdiff_t 数);
  void ロード中(const char* シーン);
};

}  // namespace game
