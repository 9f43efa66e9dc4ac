#pragma once

#include "スクリプト/共通.h"

namespace game {

/// The buttons of the contact screen. The addresses are in content/設定.json.
class コンタクト : public Script<コンタクト> {
  COMPONENT(コンタクト);

  void メール();
  void _Instagram() { ページを開く("Instagram"); }
  void _X() { ページを開く("X"); }
  void _YouTube() { ページを開く("YouTube"); }
  void _TikTok() { ページを開く("TikTok"); }
  void _Steam() { ページを開く("Steam"); }
  void _ニコニコ動画() {}  // there is no page yet

  static void ページを開く(std::string_view 名前);
};

}  // namespace game
