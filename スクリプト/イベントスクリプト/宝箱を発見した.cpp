/*
 * Builds a weighted pool of skills, items and treasures, and fills four chests from it before the
 * player chooses. Opening one fades the choices out, moves or applies its contents, and fades in
 * the screen for their kind. Items and treasures are granted at once, while a skill leads to the
 * second choice of the base class. The kind stored for each chest steers both the screen and the
 * handling, so the two must agree on its spelling.
 */
#include "スクリプト/イベントスクリプト/宝箱を発見した.h"

#include <map>
#include <span>

#include "engine/content.h"
#include "engine/table.h"
#include "スクリプト/アイテムの処理.h"
#include "スクリプト/対象.h"
#include "スクリプト/控えの操作.h"

namespace game {

COMPONENT_TABLE(宝箱を発見した) {
  MEMBERS(_宝箱の中身, _宝箱の中身リスト, _選択後画面, _獲得品, _獲得品説明, _中身画像, _スキップする);
  ALIAS("_スキル獲得画面", _スキル習得画面);
  FAMILY("_宝箱#", _選択肢, 1);
  FAMILY("_#つ目の中身", _中身, 1);
  FAMILY("_#つ目の種類", _種類, 1);
  FAMILY("_#つ目を開ける", 開ける, 1, 4);
}

namespace {

/// How often something goes into the pool: for the four rarities of chest, then for the one that a card opens.
using 重み = std::array<int, 5>;
// The column after those of rarities 0 to 3.
constexpr int カードの宝箱 = 4;

struct 品目 {
  const char* 語;
  重み 回数;
};

constexpr std::array スキルの重み{
    品目{"コモン", {6, 2, 1, 0, 4}},
    品目{"アンコ", {3, 5, 2, 1, 3}},
    品目{"レア", {1, 2, 5, 3, 2}},
    品目{"レジェンド", {0, 1, 2, 6, 1}},
};
constexpr std::array アイテムの重み{
    品目{"コモン", {9, 3, 1, 0, 5}},     品目{"アンコ", {3, 6, 3, 1, 4}}, 品目{"レア", {1, 3, 6, 3, 3}},
    品目{"レジェンド", {0, 1, 3, 9, 1}}, 品目{"特殊", {3, 2, 1, 0, 2}},
};
constexpr std::array その他の重み{
    品目{" Lv1", {12, 0, 0, 0, 0}},       品目{" Lv2", {12, 0, 0, 0, 0}},
    品目{" Lv3", {0, 12, 0, 0, 0}},       品目{" Lv4", {0, 12, 0, 0, 0}},
    品目{" Lv5", {0, 0, 12, 0, 0}},       品目{" Lv6", {0, 0, 12, 0, 0}},
    品目{" Lv7", {0, 0, 0, 12, 0}},       品目{" Lv8", {0, 0, 0, 12, 0}},
    品目{" Lv", {3, 3, 3, 3, 6}},         品目{"癒しのハーブ", {6, 9, 12, 12, 8}},
    品目{"古の秘宝", {6, 9, 12, 12, 8}},  品目{"パンドラの霊魂", {4, 4, 4, 4, 4}},
    品目{"古の大秘宝", {0, 2, 8, 16, 1}}, 品目{"空っぽ", {100, 50, 10, 0, 75}},
};

// The coins gained and the trust lost are the same number.
void パンドラの霊魂(int 量) {
  コインを足す(量, {});
  信用を奪う(量);
}

/// What the entries of the table "宝箱の中身" do with their amounts.
const std::map<std::string_view, void (*)(int 量)> お宝の効果{
    {"お宝", [](int 量) { コインを足す(量, {}); }},
    {"知恵の実", [](int 量) { 信用を足す(量, {}); }},
    {"不思議な水", [](int 量) { 控え().強化(量); }},
    {"気合の種", [](int 量) { 控え().ランダム().強化(量); }},
    {"癒しのハーブ", [](int 量) { ライフを足す(量, {}); }},
    {"パンドラの霊魂", パンドラの霊魂},
    {"古の秘宝", 全カードを強化},
    {"古の大秘宝", 全カードを強化},
};

}  // namespace

void 宝箱を発見した::準備する() {
  // The pool must exist before the first chest draws from it.
  中身リストを作る();
  for (int 番号 = 1; 番号 <= 4; ++番号) 詰める(番号);
}

void 宝箱を発見した::中身リストを作る() {
  const int 列 = カードの宝箱である() ? カードの宝箱 : レアリティ();
  const auto 加える = [this, 列](Object 一覧, std::span<const 品目> 表) {
    for (const auto& [語, 回数] : 表) {
      const std::vector<Object> 品 = 名前で絞る(一覧, 語);
      // The weight applies to each matching entry, not to the row as a whole: five matches with
      // weight 3 add fifteen entries, and weight 0 adds none.
      for (int 回 = 0; 回 < 回数.at(列); ++回) std::ranges::copy(品, std::back_inserter(_宝箱の中身リスト));
    }
  };
  加える(盤面._スキル情報一覧, スキルの重み);
  加える(盤面._アイテム情報一覧, アイテムの重み);
  加える(_宝箱の中身, その他の重み);
}

void 宝箱を発見した::詰める(int 番号) {
  // The draw does not shrink the pool, so two chests may hold the same thing.
  const Object 品 = random().pick(_宝箱の中身リスト);
  Object& 中身 = _中身.at(番号 - 1);
  std::string& 種類 = _種類.at(番号 - 1);
  // The holder that an entry came from tells its kind; anything from neither list counts as a
  // treasure.
  if (品.parent() == 盤面._スキル情報一覧) {
    種類 = "スキル";
    中身 = スキルを提示(盤面._スキル一覧.find(品.name()), 選択肢(番号));
  } else {
    種類 = 品.parent() == 盤面._アイテム情報一覧 ? "アイテム" : "その他";
    中身 = 品.spawn(選択肢(番号));
  }
  // The contents lie in the chest from the start, so they are made invisible unless the item's
  // counter lets them show through.
  中身.setOpacity(アイテムの処理::_スケスケメガネ >= 1 ? 0.75F : 0);
}

void 宝箱を発見した::開ける(int 番号) {
  if (!受け付ける(効果音::宝箱が開く)) return;
  大きく見せる(選択肢(番号), 2);
  const Object 画面 = _種類.at(番号 - 1) == "スキル" ? _スキル習得画面 : _選択後画面;
  // The contents are put in place between the two fades, so the screen is already filled when it
  // appears. It takes input only after the fade and a short wait.
  選択を消していく(0.5F).call([this, 番号] { 中身を出す(番号); }).then(fadeTo(画面, 1, 0.25F)).wait(0.25F).call([画面] {
    画面.setTakesInput(true);
  });
}

void 宝箱を発見した::中身を出す(int 番号) {
  const Object 中身 = _中身.at(番号 - 1);
  const std::string& 種類 = _種類.at(番号 - 1);
  選択を隠す();
  if (種類 == "その他") {
    // A treasure is shown by picture and text, so its display object is not moved to the result
    // screen.
    お宝を受け取る(中身.name());
    return;
  }
  中身.setParent(種類 == "スキル" ? _獲得スキル : _獲得品);
  中身.setOpacity(1);
  中身.setScale(取り出した倍率);
  if (種類 == "スキル") {
    // Remembers the template for _習得する; the skill is not learned yet.
    _習得スキル = 盤面._スキル一覧.find(中身.name());
  } else {
    一言で伝える({"アイテムが入っていた！", "You got a new item!"});
    アイテムを獲得(中身.name());
  }
}

void 宝箱を発見した::一言で伝える(Words 文) const {
  _獲得品説明->set(std::move(文));
  _獲得品説明->style.size = 180;
}

void 宝箱を発見した::お宝を受け取る(const std::string& 名前) const {
  if (名前 == "空っぽ") {
    _中身画像->sprite = "宝箱の中身/空の宝箱";
    一言で伝える({"中身は空っぽだった・・・", "The chest was empty..."});
    _選択後画面.find("後光").setActive(false);
    return;
  }
  // A name ending in " Lv3" is cut to the part before it and triples the amount. Without " Lv",
  // npos makes substr keep the whole name, and the factor is 1. Only the last character is read,
  // so a level must be a single digit.
  const std::size_t 区切り = 名前.find(" Lv");
  const std::string 品名 = 名前.substr(0, 区切り);
  const engine::Value& 品 = engine::content("宝箱の中身", 品名);
  // A name without an entry grants nothing.
  if (品.isNull()) return;
  const int 量 = 品["amount"].asInt() * (区切り == std::string::npos ? 1 : 名前.back() - '0');

  _中身画像->sprite = "宝箱の中身/" + 品名;
  _獲得品説明->set(置換(置換(品["text"].asWords(), "{n}", std::to_string(量)), "{s}", 量 == 1 ? "" : "s"));
  // Each name with an entry in the content table needs an effect here too, as at() throws
  // otherwise.
  お宝の効果.at(品名)(量);
}

void 宝箱を発見した::_スキップする() {
  if (カードの宝箱である()) {
    断る();
  } else {
    コインをもらって断る();
  }
}

}  // namespace game
