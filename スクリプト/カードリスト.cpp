#include "スクリプト/カードリスト.h"

#include "engine/table.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/盤面.h"

namespace game {

COMPONENT_TABLE(カードリスト) {
  MEMBERS(_カード割合リストのリスト);
  // The pools follow from the templates, so a resumed run builds them afresh.
  TRANSIENT(_現在のカード割合リスト, _コモンカードリスト, _アンコカードリスト, _レアカードリスト,
            _レジェンドカードリスト, _エージェントカードリスト, _テスト中);
}

namespace {

割合リスト 最初の割合(int 信用) { return {{400 - 信用, 信用 <= 100 ? 6 * 信用 : 700 - 信用, 3 * 信用, 信用, 0}}; }

}  // namespace

void カードリスト::onSceneCreated() {
  for (const Object カード : 盤面._カード一覧.children()) プール(レアリティの番号(カード.name())).push_back(カード);
  _エージェントカードリスト = 名前で絞る(盤面._特殊カード一覧, "エージェント");

  // A resumed run has its odds from the save.
  const bool 始まり = (状態::_ステージ番号 == 1 && 状態::_ターン数 == 1) || 状態::_ターン数 == 0 || _テスト中;
  if (始まり && !セーブとロードの処理::_途中再開用セーブデータあり) {
    _カード割合リストのリスト.clear();
    for (int 信用 = 0; 信用 <= 信用の上限; ++信用) _カード割合リストのリスト.push_back(最初の割合(信用));
  }
  現在の割合を選ぶ();
}

void カードリスト::onFrame() { 現在の割合を選ぶ(); }

void カードリスト::現在の割合を選ぶ() {
  // An effect may have pushed the trust out of range for the rest of this frame.
  const int 信用 = 状態::_信用ポイント;
  if (信用 >= 0 && 信用 < std::ssize(_カード割合リストのリスト))
    _現在のカード割合リスト = _カード割合リストのリスト.at(信用);
}

std::vector<Object>& カードリスト::プール(int レアリティ) {
  switch (レアリティ) {
    case 0: return _コモンカードリスト;
    case 1: return _アンコカードリスト;
    case 2: return _レアカードリスト;
    case 3: return _レジェンドカードリスト;
    default: return _エージェントカードリスト;
  }
}

void カードリスト::エージェントを増やす(float 割合) {
  for (割合リスト& リスト : _カード割合リストのリスト) {
    int& 個数 = リスト.個数[割合リスト::エージェント];
    個数 = 飽和(個数 + std::llround(static_cast<float>(リスト.長さ()) * 割合));
  }
  現在の割合を選ぶ();
}

}  // namespace game
