#pragma once

#include "スクリプト/共通.h"

namespace game {

/// Drives the menu. Its static fields are the player's progress and settings, which outlast every run.
class メニューマネジャー : public Script<メニューマネジャー> {
  COMPONENT(メニューマネジャー);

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
};

}  // namespace game
