#pragma once

#include "スクリプト/共通.h"

namespace game {

/// Leads through the tutorial. Each step shows the mayor's page of the same number and waits for a click; after some
/// pages a mission follows, and whatever carries it out turns to the next page.
class チュートリアルマネジャー : public Script<チュートリアルマネジャー> {
  COMPONENT(チュートリアルマネジャー);

  void onSceneCreated() override;
  void onFrame() override;

  void _クリック();
  void _チュートリアル終了();

  /// The row on which this step wants the card, or 0.
  static int 指定の列(Object カード);
  /// Whether a running tutorial forbids that play.
  static bool 断る(Object カード, int 列);
  /// Puts a copy of that template, which cannot be dragged yet, into an empty hand place.
  static Object 控えに置く(int 列, std::string_view 名前);

  /// Shows the mission and its arrow, and frees the card in that hand place, if one is given.
  void ミッションを出す(int 番号, int 控えの列 = 0) const;
  void ミッションを消す(int 番号) const;
  /// Switches the page on, still transparent.
  Object セリフを出す(int 番号) const;
  /// Goes to that step, and waits for its click.
  void クリックを待つ(int 進行度) const;
  void コインと信用を指す(bool 指す) const;
  void 交代した() const;

  static inline bool _チュートリアル中 = false;
  static inline int _進行度 = 0;

  Object _クリック用パネル, _ロード中パネル;
  std::vector<Object> _セリフリスト, _ミッションリスト, _矢印リスト;

 private:
  void セリフを送る();
  void 矢印を切り替える() const;
  void 手番を渡す() const;
  Routine _メニューへ() const;
};

/// The manager of the running tutorial.
チュートリアルマネジャー& チュートリアル();

}  // namespace game
