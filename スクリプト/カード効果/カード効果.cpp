/*
 * Gives effects their view of one play, from its row and the row's notes on the card, and wraps
 * common effects as steps.
 */
#include "スクリプト/カード効果/カード効果.h"

#include "engine/content.h"

#include "スクリプト/カードのグレード.h"
#include "スクリプト/カードコントローラー.h"
#include "スクリプト/カードプレイ時の処理.h"

namespace game {

対象 プレイ::他の控えをひとつ() const {
  const int 元の列 = カードコントローラー::_プレイするカードの列番号;
  if (!列である(元の列)) return 控え(0);
  const int 引いた列 = random().range(1, 5);
  // Skips the card's own place: from place 3, a draw of 2 stays 2 and a draw of 3 becomes 4.
  return 控え(引いた列 < 元の列 ? 引いた列 : 引いた列 + 1);
}

int プレイ::パワー() const { return 列の処理()._プレイするカードのパワー; }

int プレイ::量() const {
  const std::string& 名前 = 列の処理()._対象カード名;
  return 項目の量(engine::content("カード", 名前), カードのグレード::レベルアップ済み(名前));
}

カードプレイ時の処理& プレイ::列の処理() const { return *盤面._味方の列[列]; }

engine::Tween プレイ::パンチ() const {
  constexpr float _tween時間 = 0.35F;
  return punchScale(列の処理()._味方ロケーション.lastChild(), 0.1F, _tween時間, 5);
}

void プレイ::コインを得る(int 枚数) const {
  自分().エフェクト("コインゲット");
  コインを足す(枚数, {.音 = 効果音::コイン獲得});
}

カード効果 条件付き(bool (*条件)(プレイ), void (*効果)(プレイ)) {
  return [=](プレイ p, 手順& 順) {
    // Tested at the drop and never unset here, so a doubled run still passes when the condition no
    // longer holds.
    if (条件(p)) p.列の処理()._発動条件達成 = true;
    順.実行([=] {
      if (p.列の処理()._発動条件達成) 効果(p);
    });
  };
}

bool 重ねた(プレイ p) { return p.列の処理()._味方ロケーション.childCount() > 1; }

カード効果 パネルを開く(std::string_view 名前, int 音番号) {
  return [=](プレイ, 手順& 順) {
    順.実行([=] {
      音(音番号);
      効果でパネルを開く(名前);
    });
    順.待つ(0.5F);
  };
}

}  // namespace game
