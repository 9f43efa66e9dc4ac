#include "スクリプト/イベントの生成.h"

#include "engine/table.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/盤面.h"

namespace game {

COMPONENT_TABLE(イベントの生成) { TRANSIENT(_イベントの生成, _現在のイベント割合リスト, _テスト, _テストするイベント); }

namespace {

/// Each rarity's share rises from nothing to a peak and falls again as the trust grows.
割合リスト 今の割合() {
  const int 信用 = std::clamp(状態::_信用ポイント, 0, 300);
  const auto 個数 = [](int 上り, int 下り) { return std::max(0, std::min(上り, 下り)); };
  return {{個数(150, 150 - 信用), 個数(信用, 300 - 信用), 個数(信用 - 75, 375 - 信用), 個数(信用 - 150, 150), 0}};
}

}  // namespace

void イベントの生成::onStart() { _現在のイベント割合リスト = 今の割合(); }

void イベントの生成::_イベントの生成() {
  _現在のイベント割合リスト = 今の割合();
  const char* レアリティ = レアリティの種類.at(_現在のイベント割合リスト.引く());
  パネルを出す(_テスト ? _テストするイベント : random().pick(名前で絞る(盤面._イベント一覧, レアリティ)));
}

}  // namespace game
