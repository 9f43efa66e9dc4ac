// The battle. It is built as one sequence: who takes part is settled now, the powers are read as its steps run.

#include <memory>

#include "スクリプト/アイテムの処理.h"
#include "スクリプト/カードプレイ時の処理.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/対象.h"
#include "スクリプト/敵の処理.h"

namespace game {

namespace {

/// One row's fight. A beaten enemy is gone long before the result, so all that decides it is noted at the clash.
struct 対決 {
  // Enemy 8 against ally 5 gives 3: the enemy will keep 3 and the ally gets -3. Equal powers give
  // 0, which still counts as a win for the enemy when life is taken. An enemy that is gone by now
  // takes no part and takes no life.
  void 記録する() {
    参加 = static_cast<bool>(相手);
    if (!参加) return;
    _パワー差 = 差(相手->_敵のパワー, 盤面._味方の列[列]->_味方のパワー);
    奪うライフ = _パワー差 >= 0 ? 相手->勝った時に奪うライフ() : 0;
  }

  bool 敵が健在() const { return 相手 && 相手->_敵のパワー > 0; }

  void 決着をつける() const {
    // The enemy can also vanish after the noting, before its own lunge ends, so both are tested.
    if (!参加 || !相手) return;
    相手.object().setLifted(false);
    相手->_敵のパワー = _パワー差;
    盤面._味方の列[列]->_味方のパワー = 相手->道連れにする() ? 0 : 差(0, _パワー差);
  }

  int 列 = 0;
  Ref<敵の処理> 相手;
  bool 参加 = false;
  int _パワー差 = 0;
  int 奪うライフ = 0;
};

using 対決たち = std::vector<std::shared_ptr<対決>>;

void 戦闘前効果(Sequence 流れ, Ref<敵の処理> 相手) {
  流れ.call([] { 音(効果音::戦闘開始); }).then(punchTurn(相手.object(), 50, 0.75F));
  流れ.call([相手] {
    if (相手) 相手->_敵の戦闘前効果();
  });
  流れ.wait(0.5F);
}

void 体当たり(Sequence 流れ, const std::shared_ptr<対決>& 戦い) {
  const Object 体 = 戦い->相手.object();
  流れ.call([戦い, 体] {
    体.setLifted(true);
    if (戦い->敵が健在()) 音(効果音::敵の突進);
  });
  流れ.then(moveTo(体, {0, -400}, 0.3F));
  流れ.call([戦い] {
    if (戦い->敵が健在()) 味方(戦い->列).見せる({効果音::痛い衝突, "戦闘"});
  });
  流れ.then(moveTo(体, {}, 0.3F)).call([戦い] { 戦い->決着をつける(); });
}

void 突撃(Sequence 流れ, const 対決たち& 全戦) {
  流れ.call([全戦] {
    for (const auto& 戦い : 全戦) 戦い->相手.object().setLifted(true);
    if (std::ranges::any_of(全戦, [](const auto& 戦い) { return static_cast<bool>(戦い->相手); })) 音(効果音::敵の突進);
  });
  for (const auto& 戦い : 全戦) 流れ.join(moveTo(戦い->相手.object(), {0, -1200}, 0.6F));
}

}  // namespace

void ゲームマネジャー::_戦闘() { 次のターンへ(全列で戦う(true).wait(0.35F)); }

Sequence ゲームマネジャー::全列で戦う(bool 戦闘前効果つき) {
  _削ったライフの数 = 0;
  対決たち 全戦;
  // The steps run after this function has returned, so they share each fight through a pointer. An
  // enemy that appears later gets no fight here.
  for (const 対象 者 : 敵()) 全戦.push_back(std::make_shared<対決>(対決{.列 = 者.列, .相手 = 者.敵の中身()}));

  const Sequence _戦闘シーケンス = sequence();
  for (const auto& 戦い : 全戦) {
    // Settled while the sequence is built, so an ability cancelled by an earlier enemy's effect
    // does not take this one's step out again.
    const bool 効果を使う = 戦い->相手->_効果あり && 戦い->相手->_戦闘前効果あり && アイテムの処理::_封印のジェム < 1;
    if (戦闘前効果つき && 効果を使う) 戦闘前効果(_戦闘シーケンス, 戦い->相手);
  }
  // The noting stands after every pre-battle effect and before the first lunge. The differences
  // thus include those effects, but not what happens to the powers during the lunges.
  _戦闘シーケンス.wait(0.5F).call([全戦] {
    _戦闘中 = true;
    for (const auto& 戦い : 全戦) 戦い->記録する();
  });
  for (const auto& 戦い : 全戦) 体当たり(_戦闘シーケンス, 戦い);
  _戦闘シーケンス.wait(0.5F);
  突撃(_戦闘シーケンス, 全戦);

  _戦闘シーケンス.call([this, 全戦] {
    for (const auto& 戦い : 全戦) {
      // Uses the noted amount, so the life is lost even if the enemy has gone since. Winners and
      // losers alike are destroyed here.
      if (戦い->奪うライフ > 0) 音(効果音::痛い衝突);
      _削ったライフの数 += 戦い->奪うライフ;
      _ライフポイント -= 戦い->奪うライフ;
      戦い->相手.object().destroy();
    }
    if (_削ったライフの数 > 0) エフェクトの処理::_リーダーエフェクト("戦闘");
  });
  return _戦闘シーケンス;
}

}  // namespace game
