// The game manager's share of the tutorial: its start, and a turn end that stops twice for the mayor to speak.

#include "スクリプト/チュートリアル/チュートリアルマネジャー.h"
#include "スクリプト/対象.h"

namespace game {

namespace {

constexpr int ターン終了の段 = 27;
constexpr int ターン終了のミッション = 8;

Routine 次のセリフへ() {
  const int 次 = チュートリアルマネジャー::_進行度 + 1;
  play(fadeTo(チュートリアル().セリフを出す(次), 1, 0.5F));
  co_await Wait{0.55F};
  チュートリアル().クリックを待つ(次);
  co_await Wait{0.05F};
  状態::_処理中 = false;
}

}  // namespace

Routine ゲームマネジャー::_チュートリアル開始時の処理() {
  co_await Wait{0.75F};
  _市長登場パネル.setActive(true);
}

void ゲームマネジャー::_チュートリアル時のターン終了() {
  if (_処理中 || !チュートリアルマネジャー::_チュートリアル中 || チュートリアルマネジャー::_進行度 != ターン終了の段)
    return;
  _処理中 = true;
  音(効果音::ターン終了);
  _コルーチン = run(_チュートリアル時のターン終了コルーチン());
}

Routine ゲームマネジャー::_チュートリアル時のターン終了コルーチン() {
  co_await Wait{0.15F};
  チュートリアル().ミッションを消す(ターン終了のミッション);
  co_await Wait{0.15F};
  チュートリアル().コインと信用を指す(true);
  co_await コインを信用に換える();
  co_await 次のセリフへ();
  _コルーチン.stop();
  co_await Wait{};  // stands here until the mayor has introduced the boss skill

  co_await ボススキルを撃つ(0.65F);
  co_await 次のセリフへ();
  co_await Wait{0.05F};
  _コルーチン.stop();
  co_await Wait{};  // and here until he has explained the battle

  _チュートリアル時の戦闘();
}

void ゲームマネジャー::_チュートリアル時の戦闘() {
  constexpr int 結果の段 = 31;
  const Sequence 流れ = 全列で戦う(false).wait(0.5F);
  流れ.call([] { チュートリアル().セリフを出す(結果の段); });
  流れ.then(fadeTo(チュートリアル()._セリフリスト.at(結果の段), 1, 0.5F)).call([] {
    チュートリアル().クリックを待つ(結果の段);
    _処理中 = false;
  });
}

}  // namespace game
