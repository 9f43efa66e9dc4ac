#include "スクリプト/ランの検査.h"

#include <fmt/format.h>

#include "engine/archive.h"
#include "engine/content.h"
#include "engine/graphics.h"
#include "engine/table.h"
#include "スクリプト/エージェント削除処理.h"
#include "スクリプト/カードリスト.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/スキルの生成.h"
#include "スクリプト/盤面.h"

namespace game {

namespace {

using engine::archive::Damaged;
using engine::archive::originalOf;

/// Far above what a run can count up to one by one. Some effects repeat that many times.
constexpr int 回数の上限 = 9999;

/// Amounts, as opposed to counts, can double again and again.
bool 上限がない(std::string_view 名前) { return 含む(名前, "追加") || 含む(名前, "毒数"); }

/// The holders of the templates whose copies belong in that place. None when it is no place.
std::vector<Object> 置けるもの(Object 物) {
  if (何列目(盤面._控え場所, 物) != 0 || 何列目(盤面._列ごとのプレイ済みカード, 物) != 0 ||
      物 == 盤面._プレイ済みカード) {
    return {盤面._カード一覧, 盤面._特殊カード一覧};
  }
  if (物 == 盤面._スキルスロット || 物 == 盤面._未使用スキル一覧 || 物 == 盤面._使用済みスキル一覧) {
    return {盤面._スキル一覧};
  }
  if (何列目(盤面._敵配置場所, 物) != 0) return {盤面._敵一覧};
  if (物.name() == "味方ロケーション") return {盤面._味方一覧};
  if (物 == 盤面._アイテムスロット) return {盤面._アイテム一覧};
  if (物 == 盤面._ボススキル) return {盤面._ボススキル一覧};
  return {};
}

/// A run drops the templates that its leader has no use for.
bool 無くてもよい(Object 親, const std::string& 名前) {
  if (親 == 盤面._スキル一覧) return 盤面.係<スキルの生成>()->無くてもよい(名前);
  return 名前 == "特殊アンコ-エージェント" && !エージェント削除処理::リーダーが使う();
}

void 部品を検査(Object 物) {
  int 数 = 0;
  for (const std::string& 名前 : originalOf(物).children) {
    if (const Object 部品 = 物.child(数); 部品.name() == 名前 && originalOf(部品).name == 名前) {
      ++数;
    } else if (!無くてもよい(物, 名前)) {
      throw Damaged(fmt::format("{} lacks \"{}\"", 物.path(), 名前));
    }
  }
  if (const Object 余り = 物.child(数)) throw Damaged(余り.path() + " does not belong there");
}

void 置いた物を検査(Object 物, const std::vector<Object>& 一覧) {
  const auto 元 = originalOf(物);
  if (std::ranges::count(一覧, 元.parent) == 0 || 物.originalName() != 元.name) {
    throw Damaged(物.path() + " does not belong there");
  }
  if (!物.activeInTree()) throw Damaged(物.path() + " is hidden");
}

/// A picture's name becomes a file's path, so it must be one of the game's own.
void 絵を検査(Object 物) {
  for (int i = 0; i < 物.componentCount(); ++i) {
    const auto* 絵 = dynamic_cast<const engine::Image*>(物.component(i));
    if (絵 != nullptr && !engine::isPicture(絵->sprite)) {
      throw Damaged(fmt::format("{} shows \"{}\", which is none of the game's pictures", 物.path(), 絵->sprite));
    }
  }
}

}  // namespace

void 入れ物を検査(Object 入れ物) {
  絵を検査(入れ物);
  const std::vector<Object> 一覧 = 置けるもの(入れ物);
  if (一覧.empty()) {
    部品を検査(入れ物);
  } else if (!入れ物.activeInTree()) {
    throw Damaged(入れ物.path() + " is hidden");
  }
  for (const Object 子 : 入れ物.children()) {
    if (!一覧.empty()) 置いた物を検査(子, 一覧);
    入れ物を検査(子);
  }
}

bool あり得るステージとターン(int ステージ, int ターン) {
  return ステージ >= 1 && ステージ <= 6 && ターン >= 1 && ターン <= (ステージ == 6 ? 3 : 5);
}

void 進み具合を検査() {
  if (!あり得るステージとターン(状態::_ステージ番号, 状態::_ターン数)) throw Damaged("there is no such stage or turn");
  if (engine::content("ボス", 状態::_現在のボス名).isNull()) {
    throw Damaged(fmt::format("there is no boss \"{}\"", 状態::_現在のボス名));
  }
}

void 割合を検査() {
  if (カードリスト::_カード割合リストのリスト.size() != カードリスト::信用の上限 + 1) {
    throw Damaged("the odds of the cards are not whole");
  }
}

void 数を検査(const engine::ComponentType& クラス) {
  for (const engine::Field& 項目 : クラス.fields) {
    if (!項目.saved || !項目.classWide || 項目.type != &engine::fieldTypeOf<int>) continue;
    const int 値 = 項目.read(nullptr).asInt();
    if (値 < -回数の上限 || (値 > 回数の上限 && !上限がない(項目.name))) {
      throw Damaged(fmt::format("{} cannot be {}", 項目.name, 値));
    }
  }
}

}  // namespace game
