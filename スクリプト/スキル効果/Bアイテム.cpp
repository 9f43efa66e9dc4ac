// Skills that make, spend or count items.

#include <memory>

#include "スクリプト/スキル効果/定番.h"
#include "スクリプト/控えの操作.h"

namespace game {
namespace {

constexpr std::string_view ゴミ = "特殊-ゴミ";
constexpr 演出 獲得の演出{10, "紙吹雪"};

// The selection counts from 0, so Lv1 opens 0 and Lv4 opens 3.
スキルの手順 アイテム製造(int レベル) {
  return
      [レベル](発動, 手順& 順) { 順.実行([] { 音(83); }).一手([レベル] { アイテムの選択を開く(レベル - 1); }, 0.5F); };
}

void 等価交換(発動, 手順& 順) {
  // Only the first empty place is left out of the draw.
  std::vector<int> 候補(全列.begin(), 全列.end());
  if (const std::vector<int> 空き = 空いている控え(); !空き.empty()) std::erase(候補, 空き.front());

  // The two steps run one after the other, long after this function has returned, so they share
  // the name through the pointer. It stays empty when no card was replaced, and then no selection
  // opens.
  const auto _入れ替えたカード名 = std::make_shared<std::string>();
  // The hand place is drawn while the steps are built, not when the card is given up.
  const auto 差し出す = [=, カード = 控え(random().pick(候補))] {
    音(1);
    if (カードを入れ替える(カード.列)) *_入れ替えたカード名 = カード.名前();
  };
  const auto 受け取る = [=] {
    音(34);
    if (!_入れ替えたカード名->empty()) アイテムの選択を開く(レアリティの番号(*_入れ替えたカード名));
  };
  順.一手(差し出す, 0.75F).一手(受け取る, 0.5F);
}

void 執着心(発動 s) {
  アイテム欄に見せる(獲得の演出);
  // The front place raises the draw from the コモン items to the アンコ ones.
  アイテムを獲得(random().pick(名前で絞る(盤面._アイテム一覧, 先頭にある(s) ? "アンコ" : "コモン")).name());
}

void プリントアウト(発動, 手順& 順) {
  // The item is chosen on building. An empty name means there was nothing to copy, and the step
  // ends without sound or gain.
  順.一手([_ランダムなアイテム = random().pick(盤面._アイテムスロット.children()).name()] {
    if (_ランダムなアイテム.empty()) return;
    アイテム欄に見せる({88, "紙吹雪"});
    アイテムを獲得(_ランダムなアイテム);
  });
}

void 吸引装置(発動 s, 手順& 順) {
  // A function, so that each use asks again which ally was played last and which enemy faces it.
  const auto 的 = [] { return 敵(最後にプレイした味方().列); };
  順.一手([=] { 的().ダメージ(s.量(), {65, "ハリケーン"}); }, 0.5F);
  // Checked while building, before the damage step has run: without an enemy there is neither a
  // drop nor the sound of a miss. The one-in-three roll below is made at the same time.
  if (!的()) return;
  if (random().oneIn(3)) {
    順.一手([] {
      アイテムを獲得(ランダムなアイテム名("特殊-呪われし"));
      アイテム欄に見せる(獲得の演出);
    });
  } else {
    順.一手([] { 音(18); }, 0.15F);
  }
}

void ゴミ回収(発動) {
  コインを足す(2);
  アイテムを獲得(ゴミ);
}

void リサイクル(発動) {
  アイテム欄に見せる(獲得の演出);
  // At most three pieces are exchanged, each for one random item: of five, two remain. With none
  // in the slot, the skill adds a piece instead.
  const std::vector<Object> 回収分 = 重複なしで選ぶ(名前で絞る(盤面._アイテムスロット, ゴミ), 3);
  if (回収分.empty()) アイテムを獲得(ゴミ);
  for (const Object 物 : 回収分) {
    アイテムを獲得(ランダムなアイテム名());
    物.destroy();
  }
}

void エコロジーボム(発動 s, 手順& 順) {
  const auto 点火 = [s] {
    const Object 燃料 = 盤面._アイテムスロット.child(0);
    // Without an item to burn there is no damage either.
    if (!燃料) return;
    音(36);
    燃料.destroy();
    Sequence::start().wait(0.35F).call([s] { 敵().ダメージ(s.量(), {86, "爆発3"}); });
  };
  // The damage comes 0.35 seconds after the item is gone, in a sequence of its own, so the longer
  // wait keeps the skill from ending before it. With no items, the short wait is enough.
  順.一手(点火, 盤面._アイテムスロット.childCount() == 0 ? 0.35F : 0.75F);
}

void コーティング加工(発動) {
  アイテム欄に見せる({83, "マジックシールド-黄"});
  // Plain flags, not counters: using the skill again while both are still set adds nothing.
  状態::_次のアイテムのターン開始前効果2回発動 = true;
  状態::_次のアイテムのターン終了時効果2回発動 = true;
}

void セキュリティーレーザー(発動) {
  // The number of items is the damage itself, so at 0 the skill passes without a sound.
  if (状態::_所持アイテム数 <= 0) return;
  音(81);
  敵().ダメージ(状態::_所持アイテム数, {.エフェクト = "ボルト-紫"});
}

void 収集魂(発動) {
  if (盤面._アイテムスロット.childCount() > 0) 控え().タイプ("オタク").強化(状態::_所持アイテム数, {63, "バフ-黄"});
}

// Passes the counter's address, so the text can show the number as it stands rather than as it was
// when the table was built.
スキルの文 所持数の文(const Words& 文) { return 数を示す文(文, &状態::_所持アイテム数); }

constexpr 基本量 身軽なバフ = バフ(16);

// Ten items still count as few: at 10 the base is 16, at 11 it drops to 4.
void ミニマリズム(発動 s) { 味方().強化(状態::_所持アイテム数 <= 10 ? s.量(身軽なバフ) : s.量(), {63, "チャージ-青"}); }

const 効果表<スキル効果> 表{
    {"Bコモン-アイテム製造 Lv1", {{}, アイテム製造(1)}},
    {"Bアンコ-アイテム製造 Lv2", {{}, アイテム製造(2)}},
    {"Bレア-アイテム製造 Lv3", {{}, アイテム製造(3)}},
    {"Bレジェンド-アイテム製造 Lv4", {{}, アイテム製造(4)}},
    {"Bレジェンド-等価交換", {{}, 等価交換}},
    {"Bコモン-執着心", {{}, 執着心}},
    {"Bレア-プリントアウト", {{}, プリントアウト}},
    {"Bアンコ-吸引装置",
     {ダメージ(12),
      吸引装置,
      {"最後にカードをプレイした列にいる敵に\n{量}ダメージを与える\n敵は1/3の確率でランダムなアイテムをドロップする",
       "Deal {量} damage to the enemy\nin the row you played a card last time.\n"
       "The enemy has a 1/3 chance to drop a random item."}}},

    {"Bコモン-ゴミ回収", {{}, ゴミ回収}},
    {"Bレジェンド-リサイクル", {{}, リサイクル}},
    {"Bアンコ-エコロジーボム",
     {ダメージ(12),
      エコロジーボム,
      {"最後に獲得したアイテム\n（スロットの左上のアイテム）を消去する\n全ての敵に{量}ダメージを与える",
       "Lose the last item you got.\n(upper left in the item slot)\nDeal {量} damage to all enemies."}}},
    {"Bアンコ-コーティング加工", {{}, コーティング加工}},

    {"Bレア-セキュリティーレーザー",
     {{},
      セキュリティーレーザー,
      所持数の文({"所持アイテムの数だけ\n敵全てにダメージを与える（現在 {数}）",
                  "Deal all enemies damage equal to the\nnumber of items you have. (current {数})"})}},
    {"Bアンコ-収集魂",
     {{},
      収集魂,
      所持数の文({"所持アイテムの数と同じ数のパワーを\n控えのオタクに与える （現在 {数}）",
                  "Give all nerds in your hand the power\nequal to the items you have. (current {数})"})}},
    {"Bレジェンド-ミニマリズム",
     {バフ(4),
      ミニマリズム,
      {"全ての場の味方に{量}パワーを与える\n所持アイテムが10以下の場合\n代わりに{量2}パワーを与える",
       "Give {量} power to all allies on the field.\nIf you have only 10 or less items,\ngive {量2} power instead.",
       身軽なバフ}}},
};

}  // namespace
}  // namespace game
