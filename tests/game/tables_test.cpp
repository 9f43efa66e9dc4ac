// Every entry of a content table that acts has its row in the code, and every row has its entry.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "engine/content.h"
#include "engine/table.h"
#include "tools/harness/arranging.h"
#include "スクリプト/アイテム効果/アイテム効果.h"
#include "スクリプト/イベントスクリプト/イベント.h"
#include "スクリプト/カード効果/カード効果.h"
#include "スクリプト/スキル効果/スキル効果.h"
#include "スクリプト/ボススキル/ボススキル効果.h"
#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/敵の処理.h"
#include "スクリプト/盤面.h"

namespace harness {
namespace {

using namespace game;
using Names = std::set<std::string>;

struct Table {
  const char* title;
  /// The names of the entries that act, and so need a row.
  std::function<Names()> entries;
  std::function<Names()> rows;
  /// Entries without a row, and rows without an entry, that are so on purpose.
  Names apart = {};
};

template <class... Tables>
Names rowsOf() {
  Names names;
  (std::ranges::for_each(Tables::名前(), [&](const std::string& name) { names.insert(name); }), ...);
  return names;
}

/// The entries of a content table, or those that pass the test.
std::function<Names()> entriesOf(const char* table, bool (*acts)(const engine::Value&) = nullptr) {
  return [table, acts] {
    Names names;
    for (const engine::Value& entry : engine::content(table)) {
      if (acts == nullptr || acts(entry)) names.insert(entry["name"].asString());
    }
    return names;
  };
}

bool flagged(const engine::Value& entry, const char* flag) {
  return std::ranges::any_of(entry["flags"].asList(), [flag](const engine::Value& f) { return f.asString() == flag; });
}

/// The run sounds that the bake made of content/sounds/run.json, by number.
Names bakedRunSounds() {
  Names names;
  for (const auto& file : std::filesystem::directory_iterator(engine::assetFolder() + "/sounds/run")) {
    names.insert(file.path().stem().string());
  }
  return names;
}

Names namedRunSounds() {
  Names names;
  for (int number = 0; number < 効果音::数; ++number) names.insert(std::to_string(number));
  return names;
}

/// The classes that laid out the event panels of a run.
Names eventClasses() {
  Program program;
  startRun(program);
  Names names;
  for (const Object panel : 盤面._イベント一覧.children()) names.insert(panel.get<イベント>()->type().name);
  return names;
}

class EveryTable : public testing::TestWithParam<Table> {};

TEST_P(EveryTable, HasARowForEachEntryThatActsAndAnEntryForEachRow) {
  const Table& table = GetParam();
  const Names entries = table.entries();
  const Names rows = table.rows();
  for (const std::string& name : entries) {
    EXPECT_NE(rows.contains(name), table.apart.contains(name))
        << name << (rows.contains(name) ? " is set apart" : " has no row");
  }
  for (const std::string& name : rows) {
    EXPECT_NE(entries.contains(name), table.apart.contains(name))
        << "the row " << name << (entries.contains(name) ? " is set apart" : " has no entry");
  }
  for (const std::string& name : table.apart) EXPECT_TRUE(entries.contains(name) || rows.contains(name)) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Content, EveryTable,
    testing::Values(
        Table{"Cards",
              entriesOf("カード", [](const engine::Value& e) { return !e["noEffect"].asBool(); }),
              rowsOf<効果表<カード効果>>,
              // Branches that also serve a card of another rarity.
              {"アンコ-タマちゃん", "レア-お局"}},
        Table{"EnemiesBeforeTheBattle",
              entriesOf("敵", [](const engine::Value& e) { return flagged(e, "_戦闘前効果あり"); }),
              rowsOf<効果表<敵の処理::効果, 敵の処理::戦闘前>>},
        Table{"EnemiesStrikingBack", entriesOf("敵", [](const engine::Value& e) { return flagged(e, "_不意打ち"); }),
              rowsOf<効果表<敵の処理::効果, 敵の処理::不意打ち>>},
        Table{"Skills", entriesOf("スキル"), rowsOf<効果表<スキル効果>>},
        Table{"BossSkills", entriesOf("ボススキル"), rowsOf<ボススキルの表>},
        Table{"Items",
              entriesOf("アイテム"),
              rowsOf<効果表<常時効果>, 効果表<獲得時効果>, 効果表<ターン開始前効果>, 効果表<ターン終了時効果>>,
              {"コモン-竜の玉"}},  // only counted, by a card
        Table{"Modes", entriesOf("モード"), [] { return Names(モードの種類.begin(), モードの種類.end()); }},
        Table{"Events", entriesOf("イベント"), eventClasses, {"タマちゃんの宝箱"}},  // a card opens it
        Table{"RunSounds", bakedRunSounds, namedRunSounds}),
    [](const auto& test) { return std::string(test.param.title); });

}  // namespace
}  // namespace harness
