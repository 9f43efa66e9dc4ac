/*
 * Opening decides which cards win before the player picks one. The pick turns the card over,
 * reveals the outcome halfway and then closes the panel, which resumes the tweens and uses up
 * _第3の目.
 */
#include "スクリプト/イベントスクリプト/特殊/博打.h"

#include "engine/table.h"
#include "スクリプト/アチーブメントマネジャー.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(博打) {
  MEMBERS(_WIN, _LOSE, _ランダムナンバー, _めくるスピード);
  FAMILY("_選択肢#当たり", _当たり, 1);
  FAMILY("_#つ目を選択", 選択, 1, 4);
}

namespace {

/// One card is drawn to be the odd one out.
struct 賭け {
  std::string_view パネル名;
  int 枚数;
  bool その1枚が当たり;
};

constexpr std::array<賭け, 4> 賭けの種類{{
    {"博打1(Clone)", 2, true},
    {"博打2(Clone)", 3, true},
    {"博打3(Clone)", 4, false},
    {"博打4(Clone)", 4, true},
}};

}  // namespace

void 博打::開く() {
  engine::pauseAllTweens();
  準備する();
}

void 博打::準備する() {
  // With this flag every card wins, and no random number is drawn.
  if (状態::_第3の目) {
    _当たり.fill(true);
    return;
  }
  const auto 種類 = std::ranges::find(賭けの種類, name(), &賭け::パネル名);
  if (種類 == 賭けの種類.end()) return;
  _ランダムナンバー = random().range(0, 種類->枚数);
  // In 博打3 the drawn card loses: if 2 is drawn, card 2 gives true == false, a loss, and the other
  // three win.
  for (int i = 0; i < 種類->枚数; ++i) _当たり.at(i) = (i == _ランダムナンバー) == 種類->その1枚が当たり;
}

void 博打::選択(int 番号) {
  if (!受け付ける(効果音::博打の札)) return;
  const Object 札 = 選択肢(番号).child(0);
  // At 90 degrees the card is edge-on, which hides the change of sprite.
  const Sequence 流れ = sequence().then(turnTo(札, 90, _めくるスピード)).call([this, 番号] { 明かす(番号); });
  流れ.then(turnTo(札, 180, _めくるスピード)).wait(0.6F).call([this] { _イベント終了(); });
}

void 博打::明かす(int 番号) {
  状態::_博打成功 = _当たり.at(番号 - 1);
  選択肢(番号).child(0).get<Image>()->sprite = 状態::_博打成功 ? _WIN : _LOSE;
  if (状態::_博打成功) return;
  ++状態::_失敗した博打スキルの数;
  if (足す(状態::_ギャンブル失敗数, 1) >= 20) アチーブメントマネジャー::実績解除("achievement_gambling_addiction");
}

void 博打::閉じ始める() {
  engine::resumeAllTweens();
  状態::_第3の目 = false;
}

}  // namespace game
