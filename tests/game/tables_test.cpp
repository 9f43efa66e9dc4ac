// Every entry of a content table that acts has its row in the code, and every row has its entry.

#include <gtest/gtest.h>

#include <algorithm>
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
  const char* content;
  /// Whether the entry acts, and so needs a row.
  std::function<bool(const engine::Value&)> acts;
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

bool always(const engine::Value&) { return true; }

bool flagged(const engine::Value& entry, const char* flag) {
  return std::ranges::any_of(entry["flags"].asList(), [flag](const engine::Value& f) { return f.asString() == flag; });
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
  Names entries;
  for (const engine::Value& entry : engine::content(table.content)) {
    if (table.acts(entry)) entries.insert(entry["name"].asString());
  }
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
              "カード",
              [](const engine::Value& e) { return !e["noEffect"].asBool(); },
              rowsOf<効果表<カード効果>>,
              // Branches that also serve a card of another rarity.
              {"アンコ-タマちゃん", "レア-お局"}},
        Table{"EnemiesBeforeTheBattle", "敵", [](const engine::Value& e) { return flagged(e, "_戦闘前効果あり"); },
              rowsOf<効果表<敵の処理::効果, 敵の処理::戦闘前>>},
        Table{"EnemiesStrikingBack", "敵", [](const engine::Value& e) { return flagged(e, "_不意打ち"); },
              rowsOf<効果表<敵の処理::効果, 敵の処理::不意打ち>>},
        Table{"Skills", "スキル", always, rowsOf<効果表<スキル効果>>},
        Table{"BossSkills", "ボススキル", always, rowsOf<ボススキルの表>},
        Table{"Items",
              "アイテム",
              always,
              rowsOf<効果表<常時効果>, 効果表<獲得時効果>, 効果表<ターン開始前効果>, 効果表<ターン終了時効果>>,
              {"コモン-竜の玉"}},  // only counted, by a card
        Table{"Modes", "モード", always, [] { return Names(モードの種類.begin(), モードの種類.end()); }},
        Table{"Events", "イベント", always, eventClasses, {"タマちゃんの宝箱"}}),  // a card opens it
    [](const auto& test) { return std::string(test.param.title); });

}  // namespace
}  // namespace harness
