/*
 * Keeps a levelled flag for each card whose name does not begin with 特殊, tying flag to card by the
 * position in one name list that saving, asking and recording all share.
 */
#include "スクリプト/カードのグレード.h"

#include "engine/content.h"
#include "engine/table.h"

namespace game {

namespace {

/// "レア-G-3PO" is saved as "_G3PO".
std::string 旗の名前(const std::string& カード名) {
  // A name without a hyphen is kept whole, since npos + 1 wraps to 0.
  return "_" + 置換(置換(カード名.substr(カード名.find('-') + 1), "-", ""), "・", "");
}

// An unlisted name gives the size of the list, which callers must rule out before they index the
// flags.
std::size_t 旗の位置(std::string_view カード名) {
  const auto& カード = カードのグレード::対象のカード();
  return static_cast<std::size_t>(std::ranges::find(カード, カード名) - カード.begin());
}

}  // namespace

COMPONENT_TABLE(カードのグレード) {
  MEMBERS(_レベルアップしたカード数);
  TRANSIENT(_全カードレベルアップテスト);
  for (const std::string& カード名 : 対象のカード()) table.element<&旗, bool>(旗の名前(カード名), 旗の位置(カード名));
}

const std::vector<std::string>& カードのグレード::対象のカード() {
  static const std::vector<std::string> 名前 = [] {
    std::vector<std::string> 全部;
    for (const engine::Value& 項目 : engine::content("カード")) {
      if (!項目["name"].asString().starts_with("特殊")) 全部.push_back(項目["name"].asString());
    }
    return 全部;
  }();
  return 名前;
}

bool カードのグレード::レベルアップ済み(std::string_view カード名) {
  const engine::Value& 連動 = engine::content("カード", カード名)["levelledWith"];
  const std::size_t 位置 = 旗の位置(連動.isString() ? 連動.asString() : カード名);
  return 位置 < 対象のカード().size() && 旗.at(位置);
}

bool カードのグレード::レベルを記録(std::string_view カード名, bool 済み) {
  const std::size_t 位置 = 旗の位置(カード名);
  if (位置 == 対象のカード().size()) return false;
  旗.at(位置) = 済み;
  return true;
}

}  // namespace game
