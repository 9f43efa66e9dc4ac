/*
 * Chooses the enemies of a turn and spawns them on the board. The scene's creation fills two lists
 * of templates, and each turn looks up a total worth by stage and turn. An enemy is worth its
 * place in the list, counted from 1, so reordering the templates changes which groups a total can
 * bring.
 */
#include "スクリプト/敵の生成.h"

#include <fmt/format.h>

#include "engine/services.h"
#include "engine/table.h"
#include "スクリプト/アイテムの処理.h"
#include "スクリプト/対象.h"
#include "スクリプト/敵の処理.h"

namespace game {

COMPONENT_TABLE(敵の生成) {
  MEMBERS(_敵の生成, _敵リスト, _道連れのない敵リスト, _シャドウ);
  TRANSIENT(_テストする敵);
}

namespace {

constexpr int 人数 = 5;

// Rows are stages 1 to 6, columns turns 1 to 5. Five enemies cannot be worth 0 together, so a 0
// brings none.
constexpr std::array<std::array<int, 5>, 6> 予算{{
    {25, 32, 45, 70, 111},
    {44, 54, 71, 102, 150},
    {70, 83, 104, 141, 196},
    {103, 119, 144, 187, 249},
    {143, 162, 191, 240, 309},
    {190, 338, 0, 0, 0},
}};

/// Five list positions, counted from 0, whose worths add up to the total; every such five is equally likely.
/// Empty when the list is too short for that total.
std::vector<int> 順位を引く(int 種類数, int _合計値) {
  // 通り[n][t]: the ways in which n enemies can be worth t together.
  std::vector 通り(人数 + 1, std::vector<std::int64_t>(_合計値 + 1));
  通り[0][0] = 1;
  for (int n = 1; n <= 人数; ++n) {
    for (int t = 1; t <= _合計値; ++t) {
      // A sliding sum over the worth of the n-th enemy, from 1 to 種類数. Moving from t - 1 to t lets
      // one term in and drops the oldest. With 3 kinds, two enemies can make 4 in 3 ways, and 5 in
      // 3 + 0 - 1 = 2 ways.
      通り[n][t] = 通り[n][t - 1] + 通り[n - 1][t - 1] - (t > 種類数 ? 通り[n - 1][t - 1 - 種類数] : 0);
    }
  }
  if (通り[人数][_合計値] == 0) return {};

  std::vector<int> 順位;
  for (int n = 人数, 残り = _合計値; n > 0; --n) {
    // Each worth holds as many tickets as there are ways to complete the rest, which makes all
    // fives equally likely. With 3 kinds and two enemies left to make 5, there are 2 tickets:
    // worth 1 has none, ticket 0 gives 2 and ticket 1 gives 3.
    std::int64_t くじ = random().below(通り[n][残り]);
    int 値 = 1;
    while (くじ >= 通り[n - 1][残り - 値]) くじ -= 通り[n - 1][残り - 値++];
    順位.push_back(値 - 1);
    残り -= 値;
  }
  return 順位;
}

}  // namespace

void 敵の生成::onSceneCreated() {
  _シャドウ = 盤面._敵一覧.find("シャドウ");
  for (const Object 種類 : 盤面._敵一覧.children()) {
    // Kept out of both lists, so it also takes up no worth; it is placed by name on turn 3 of
    // stage 6.
    if (種類 == _シャドウ) continue;
    _敵リスト.push_back(種類);
    if (!種類.get<敵の処理>()->_道連れ) _道連れのない敵リスト.push_back(種類);
  }
}

std::vector<Object> 敵の生成::このターンの敵() const {
  const int ステージ = 状態::_ステージ番号;
  const int ターン = 状態::_ターン数;
  if (ステージ == 1 && ターン == 0) {
    const Object 試す敵 = _テストする敵.empty() ? Object() : object().find(_テストする敵);
    return 試す敵 ? std::vector(人数, 試す敵) : std::vector<Object>{};
  }
  if (ステージ < 1 || ステージ > 6 || ターン < 1 || ターン > 5) return {};
  std::vector<Object> 顔ぶれ;
  if (ステージ == 6 && ターン == 3) {
    顔ぶれ.assign(人数, _シャドウ);
    return 顔ぶれ;
  }

  const std::vector<Object>& リスト = ターン == 5 ? _道連れのない敵リスト : _敵リスト;
  const auto _ランダムナンバーズ = 順位を引く(static_cast<int>(リスト.size()), 予算.at(ステージ - 1).at(ターン - 1));
  engine::device().log(fmt::format("{}", fmt::join(_ランダムナンバーズ, ".")));
  for (const int 順位 : _ランダムナンバーズ) 顔ぶれ.push_back(リスト.at(順位));
  return 顔ぶれ;
}

void 敵の生成::_敵の生成() {
  int 列 = 0;
  for (const Object 種類 : このターンの敵()) {
    // Raised before use, because the places count from 1.
    const Object 新しい敵 = 種類.spawn(盤面._敵配置場所[++列]);
    フェードイン(新しい敵, 0.5F);

    const auto 中身 = 新しい敵.get<敵の処理>();
    if (アイテムの処理::_滅却のジェム >= 1 && 中身->無効にできる() && random().oneIn(2)) 中身->効果を無効にする();
  }
}

}  // namespace game
