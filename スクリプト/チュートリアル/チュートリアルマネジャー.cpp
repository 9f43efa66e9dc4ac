/*
 * Leads the player through fixed pages by one step number, which decides the refills of the hand,
 * the columns that cards may go to, the arrows and what a tap does. A tap fades on to the next
 * page or, at a step with a mission, hands the move to the player; after pages 29 and 30 it
 * restarts the waiting turn end. _処理中 is held from the tap until the fades are over, so taps in
 * between do nothing.
 */
#include "スクリプト/チュートリアル/チュートリアルマネジャー.h"

#include "engine/save_store.h"
#include "engine/services.h"
#include "engine/table.h"
#include "engine/world.h"
#include "スクリプト/カードの交代.h"
#include "スクリプト/カードコントローラー.h"
#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(チュートリアルマネジャー) {
  MEMBERS(_チュートリアル中, _進行度, _クリック用パネル, _ロード中パネル, _セリフリスト, _ミッションリスト, _矢印リスト,
          _クリック, _チュートリアル終了);
}

namespace {

// The steps run 0 to 18, 38 to 42, 19 to 32, 36, 37.
constexpr int 交代の段 = 22;
constexpr int 最後の段 = 37;
constexpr int スキルの段 = 42;

constexpr int 交代のミッション = 7;
// Indexed by mission: mission 4 lights arrow 8 and mission 7 arrow 11, since arrows 4 to 7 belong
// to pages.
constexpr std::array ミッションの矢印{0, 1, 2, 3, 8, 9, 10, 11, 12};

// The arrows that go with pages.
constexpr int スキルの矢印 = 4;
constexpr int ライフの矢印 = 5;
constexpr int コインの矢印 = 6;
constexpr int 信用の矢印 = 7;
constexpr int 発動条件の矢印 = 14;
constexpr int 味方の果物の矢印 = 15;
constexpr int ランプの矢印 = 16;

/// The mission that follows a step's page.
struct 課題 {
  int 進行度;
  int ミッション;
  // The hand place whose card is switched on with the mission; 0 for the turn end, which asks for
  // no card.
  int 控えの列;
};

constexpr std::array<課題, 7> 全課題{
    {{4, 0, 1}, {10, 1, 3}, {12, 2, 4}, {14, 3, 3}, {スキルの段, 4, 2}, {交代の段, 交代のミッション, 5}, {27, 8, 0}}};

/// The card that fills a hand place emptied at that step.
struct 決まった補充 {
  int 進行度;
  int 列;
  std::string_view カード;
};

constexpr std::array<決まった補充, 7> 全補充{{
    {4, 1, "コモン-カメ仙人"},
    {10, 3, "コモン-コミュ障"},
    {12, 4, "コモン-ドンビキガエル"},
    {14, 3, "コモン-ナルシスト"},
    {スキルの段, 2, "コモン-モグリ"},
    {スキルの段, 1, "コモン-トラエモン"},
    {スキルの段, 4, "コモン-にわか"},
}};

/// After these pages the turn end, which has been waiting, goes on.
bool ターン終了の途中(int 進行度) { return 進行度 == 29 || 進行度 == 30; }

}  // namespace

チュートリアルマネジャー& チュートリアル() { return *盤面.係<チュートリアルマネジャー>(); }

void チュートリアルマネジャー::onSceneCreated() {
  _チュートリアル中 = true;
  _進行度 = 0;
}

void チュートリアルマネジャー::onFrame() {
  // Takes the first row of this step whose place is empty, so at most one card is placed in a
  // frame.
  const auto 補充 = std::ranges::find_if(全補充, [](const auto& 行) { return 行.進行度 == _進行度 && !控え(行.列); });
  if (補充 != 全補充.end()) {
    フェードイン(控えに置く(補充->列, 補充->カード), 0.35F);
  } else if (_進行度 != スキルの段 && !控え(5)) {
    フェードイン(控えに置く(5, "コモン-モグリ"), 0.35F);
  }
}

Object チュートリアルマネジャー::控えに置く(int 列, std::string_view 名前) {
  return 盤面._カード一覧.find(名前).spawn(盤面._控え場所[列]);
}

// Zero leaves the column free. At step 42 it depends on the card, so three cards can be played
// there in any order.
int チュートリアルマネジャー::指定の列(Object カード) {
  if (_進行度 == 4 || _進行度 == 10 || _進行度 == 12) return 3;
  if (_進行度 == 14) return 1;
  if (_進行度 != スキルの段) return 0;
  if (カード.name() == "コモン-アルチュウ") return 2;
  if (カード.name() == "コモン-カメ仙人") return 4;
  return カード.name() == "コモン-ドンビキガエル" ? 5 : 0;
}

bool チュートリアルマネジャー::断る(Object カード, int 列) {
  if (!_チュートリアル中) return false;
  // Playing the card that is meant to be swapped would leave none that can be dragged.
  return _進行度 == 交代の段 || (指定の列(カード) != 0 && 指定の列(カード) != 列);
}

void チュートリアルマネジャー::_クリック() {
  engine::device().log(std::to_string(_進行度));
  if (状態::_処理中) return;
  状態::_処理中 = true;
  if (_進行度 == 最後の段) {
    // _処理中 stays set on this path, so another tap cannot load the menu twice.
    _チュートリアル終了();
    return;
  }
  音(効果音::カードを持つ);
  if (ターン終了の途中(_進行度) || std::ranges::count(全課題, _進行度, &課題::進行度) > 0) {
    sequence().then(fadeTo(_セリフリスト.at(_進行度), 0, 0.5F)).call([this] { 手番を渡す(); });
  } else {
    セリフを送る();
  }
}

void チュートリアルマネジャー::セリフを送る() {
  // Page 33 is the one page that is shown at a step of another number.
  const Object 今の = _セリフリスト.at(_進行度 == 36 ? 33 : _進行度);
  const int 次 = _進行度 == 18 ? 38 : _進行度 + 1;
  _クリック用パネル.setActive(false);
  const Sequence 流れ = sequence().then(fadeTo(今の, 0, 0.5F));
  流れ.call([this, 今の, 次] {
    今の.setActive(false);
    セリフを出す(次);
    // Has to run before クリックを待つ changes the step, because it reads the step being left.
    矢印を切り替える();
  });
  流れ.then(fadeTo(_セリフリスト.at(次), 1, 0.5F)).call([this, 次] {
    // Page 33 is entered as step 36, so the next tap fades page 33 and goes on to 37.
    クリックを待つ(次 == 33 ? 36 : 次);
    状態::_処理中 = false;
  });
}

/// Goes by the step that is being left.
void チュートリアルマネジャー::矢印を切り替える() const {
  const int 前 = _進行度;
  const auto 矢印 = [this](int 番号, bool 見せる) { _矢印リスト.at(番号).setActive(見せる); };
  if (前 >= 6 && 前 <= 8) 矢印(コインの矢印, 前 != 8);
  // Touched at these steps alone, because the swap and the turn end light the same arrows: lit at
  // step 27, they stay through page 28 and go out on leaving it.
  if (前 == 23 || 前 == 24) コインと信用を指す(true);
  if (前 == 25 || 前 == 28) コインと信用を指す(false);
  // Lit for pages 17, 18 and 38 to 42; the tap on page 42 goes to 手番を渡す, which puts it out.
  矢印(スキルの矢印, (前 >= 16 && 前 <= 18) || 前 > 最後の段);
  矢印(発動条件の矢印, 前 == 17);
  矢印(味方の果物の矢印, 前 == 18);
  矢印(ランプの矢印, 前 == 38);
  矢印(ライフの矢印, 前 == 31);
}

/// The page has faded: now the player, or the turn end, acts.
void チュートリアルマネジャー::手番を渡す() const {
  _セリフリスト.at(_進行度).setActive(false);
  _クリック用パネル.setActive(false);
  if (ターン終了の途中(_進行度)) {
    状態::_処理中 = true;
    // The turn end brings up the next page itself, and _処理中 stays held until that page is ready
    // for a tap.
    盤面.係<ゲームマネジャー>()->_コルーチン再開();
    return;
  }
  if (_進行度 == スキルの段) _矢印リスト.at(スキルの矢印).setActive(false);
  if (_進行度 == 交代の段) {
    盤面._交代場所.get<カードの交代>()->setEnabled(true);
    盤面._交代可能パネル.setScale(1);
  }
  状態::_処理中 = false;
  const auto 行 = std::ranges::find(全課題, _進行度, &課題::進行度);
  if (行 != 全課題.end()) ミッションを出す(行->ミッション, 行->控えの列);
}

void チュートリアルマネジャー::ミッションを出す(int 番号, int 控えの列) const {
  _ミッションリスト.at(番号).setActive(true);
  _矢印リスト.at(ミッションの矢印.at(番号)).setActive(true);
  if (const auto 操作 = 控え(控えの列).物().get<カードコントローラー>()) 操作->setEnabled(true);
}

void チュートリアルマネジャー::ミッションを消す(int 番号) const {
  _ミッションリスト.at(番号).setActive(false);
  _矢印リスト.at(ミッションの矢印.at(番号)).setActive(false);
}

// The page comes back active but invisible, for the caller to fade in; the step does not change
// until クリックを待つ.
Object チュートリアルマネジャー::セリフを出す(int 番号) const {
  const Object セリフ = _セリフリスト.at(番号);
  セリフ.setActive(true);
  セリフ.setOpacity(0);
  return セリフ;
}

void チュートリアルマネジャー::クリックを待つ(int 進行度) const {
  _進行度 = 進行度;
  _クリック用パネル.setActive(true);
}

void チュートリアルマネジャー::コインと信用を指す(bool 指す) const {
  for (const int 番号 : {コインの矢印, 信用の矢印}) _矢印リスト.at(番号).setActive(指す);
}

void チュートリアルマネジャー::交代した() const {
  if (_進行度 != 交代の段) return;
  ミッションを消す(交代のミッション);
  sequence().then(fadeTo(セリフを出す(_進行度 + 1), 1, 0.5F)).joinCall([this] {
    クリックを待つ(_進行度 + 1);
    コインと信用を指す(true);
  });
}

void チュートリアルマネジャー::_チュートリアル終了() {
  音(効果音::決定);
  _チュートリアル中 = false;
  メニューマネジャー::_チュートリアル済み = true;
  メニューマネジャー::_タイトル表示しない = true;
  // The flags above serve the menu that loads next; this entry keeps the tutorial done in the
  // save.
  engine::saves().write("チュートリアル済み", true);
  run(_メニューへ());
}

Routine チュートリアルマネジャー::_メニューへ() const {
  _ロード中パネル.setActive(true);
  co_await Wait{0.5F};  // lets the closing sound ring out
  engine::loadScene("メニュー");
}

}  // namespace game
