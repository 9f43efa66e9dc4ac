#include "スクリプト/ターンごとのアイテムの処理.h"

#include "engine/table.h"
#include "engine/widgets.h"
#include "スクリプト/アイテムの処理.h"
#include "スクリプト/アイテム効果/アイテム効果.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(ターンごとのアイテムの処理) { TRANSIENT(_間隔, _拡大率); }

namespace {

const float& 間隔 = ターンごとのアイテムの処理::_間隔;

Routine 目立たせる(Object アイテム) {
  音(効果音::アイテムが効く);
  if (const auto 棚 = 盤面._アイテムスロット.parent().get<engine::ScrollView>()) 棚->reveal(アイテム);
  アイテム.setLifted(true);
  play(punchScale(アイテム, ターンごとのアイテムの処理::_拡大率, 間隔, 2));
  co_await Wait{間隔};
  アイテム.setLifted(false);
}

/// Newest item first. In a second pass each item tosses a coin, which counts unless `必ず` is set.
template <class 効果>
Routine 一巡する(bool 二回目, bool 必ず) {
  for (const Object アイテム : 盤面._アイテムスロット.children()) {
    if (二回目 && random().oneIn(2) && !必ず) continue;
    const 効果* 行 = 効果表<効果>::探す(アイテム.name());
    if (行 == nullptr) continue;
    co_await 目立たせる(アイテム);

    const bool 使い切る = 行->使い切る条件 != nullptr && 行->使い切る条件();
    if (使い切る || 行->使い切る条件 == nullptr) {
      const 働くアイテム 今(アイテム.name());
      行->発動();
    }
    if (使い切る) play(fadeTo(アイテム, 0, 間隔));
    co_await Wait{行->余分に待つ秒 + 間隔};
    if (使い切る) アイテム.destroy();
  }
  co_await Wait{0.05F};
}

/// A skill can order a second pass for every item; showcases, however many, give one by chance.
template <class 効果>
Routine 発動させる(bool* 二回発動, Action 終了) {
  co_await 一巡する<効果>(false, true);
  if (*二回発動 || アイテムの処理::_ショーケース > 0) co_await 一巡する<効果>(true, *二回発動);
  *二回発動 = false;
  終了();
}

}  // namespace

void ターンごとのアイテムの処理::_ターン開始前のアイテムの処理(Action _終了) {
  run(発動させる<ターン開始前効果>(&状態::_次のアイテムのターン開始前効果2回発動, std::move(_終了)));
}

void ターンごとのアイテムの処理::_ターン終了時のアイテムの処理(Action _終了) {
  run(発動させる<ターン終了時効果>(&状態::_次のアイテムのターン終了時効果2回発動, std::move(_終了)));
}

}  // namespace game
