// A number that an entry states stands once, in its content entry. Raising it there must change what its texts say in
// both languages and what its effect does; a copy of the number left in a text or in a row fails here.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <regex>

#include "engine/archive.h"
#include "engine/content.h"
#include "engine/random.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "スクリプト/アイテムの処理.h"
#include "スクリプト/イベントスクリプト/特殊/博打.h"
#include "スクリプト/カードの処理.h"
#include "スクリプト/カードリスト.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/ターンごとのアイテムの処理.h"
#include "スクリプト/ボススキルの処理.h"
#include "スクリプト/対象.h"
#include "スクリプト/敵の処理.h"

namespace harness {
namespace {

using namespace game;

/// One stated number: a field of an entry, one of a card's two level texts, or a field of an offer on an event's panel.
struct Amount {
  std::string name;
  std::string field;
  int index = -1;
  int panel = -1;
  std::string offer;

  bool levelled() const { return index == 1; }
};

/// What takes an offer of an event, by the offer's key, or by the event's name for a number of the event's own.
const std::map<std::string, std::string> takers{
    {"angel", "_天使の提案を受ける"}, {"devil", "_悪魔の提案を受ける"}, {"凄腕の医者が現れた", "_ライフ増加"}};

engine::Value& entryOf(const std::string& table, const std::string& name) {
  // The tables are read once and kept; a test may change an entry and put it back.
  return const_cast<engine::Value&>(engine::content(table, name));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

std::vector<Amount> amountsOf(const std::string& table) {
  std::vector<Amount> amounts;
  for (const engine::Value& entry : engine::content(table)) {
    const std::string& name = entry["name"].asString();
    // The tutorial's skill is only on the tutorial's board, where its scenario plays the lesson.
    if (name.ends_with("チュートリアル")) continue;
    for (const char* field : {"amount", "amount2", "amount3", "amount4"}) {
      if (entry.has(field)) amounts.push_back({name, field});
    }
    if (table == "イベント" && entry.has("heart")) amounts.push_back({name, "heart"});
    for (int panel = 0; const engine::Value& variant : entry["panels"].asList()) {
      for (const char* offer : {"angel", "devil"}) {
        for (const char* field : {"amount", "coin", "trust", "heart"}) {
          if (variant[offer].has(field)) amounts.push_back({name, field, -1, panel, offer});
        }
      }
      ++panel;
    }
    if (!entry["levelText"].asList().empty()) {
      amounts.push_back({name, "levelText", 0});
      amounts.push_back({name, "levelText", 1});
    }
  }
  return amounts;
}

const engine::Value& holderOf(const std::string& table, const Amount& amount) {
  const engine::Value& entry = engine::content(table, amount.name);
  return amount.panel < 0 ? entry : entry["panels"].asList().at(amount.panel)[amount.offer];
}

int valueOf(const std::string& table, const Amount& amount) {
  const engine::Value& entry = holderOf(table, amount);
  if (amount.index < 0) return entry[amount.field].asInt();
  return std::stoi(entry[amount.field].asList().at(amount.index).asString());
}

void setValue(const std::string& table, const Amount& amount, int value) {
  engine::Value& entry = entryOf(table, amount.name);
  if (amount.panel >= 0) {
    engine::Value::List panels = entry["panels"].asList();
    engine::Value offer = panels.at(amount.panel)[amount.offer];
    offer.set(amount.field, value);
    panels.at(amount.panel).set(amount.offer, std::move(offer));
    entry.set("panels", std::move(panels));
    return;
  }
  if (amount.index < 0) {
    entry.set(amount.field, value);
    return;
  }
  engine::Value::List numbers = entry[amount.field].asList();
  numbers.at(amount.index) = std::to_string(value);
  entry.set(amount.field, std::move(numbers));
}

/// Everything that an effect may change, texts left out.
engine::Value::List boardState() {
  engine::Value::List state{engine::archive::storeFields(ゲームマネジャー::classType()),
                            engine::archive::storeFields(アイテムの処理::classType()),
                            engine::archive::storeFields(カードリスト::classType())};
  for (const 対象たち& side : {味方(), 控え()}) {
    for (const 対象 one : side) state.emplace_back(fmt::format("{}:{}", one.列, one.パワー()));
  }
  for (const 対象 enemy : 敵())
    state.push_back(engine::archive::storeFields(敵の処理::classType(), enemy.敵の中身().get()));
  for (const Object skill : 盤面._スキルスロット.children()) {
    state.push_back(engine::archive::storeFields(スキルの処理::classType(), skill.get<スキルの処理>().get()));
  }
  for (const Object holder : {盤面._カード一覧, 盤面._特殊カード一覧}) {
    for (const Object card : holder.children()) state.emplace_back(カードのパワー(card));
  }
  for (const Object item : 盤面._アイテムスロット.children()) state.emplace_back(item.name());
  return state;
}

bool mentions(const std::string& text, int number) {
  return std::regex_search(text, std::regex("(^|[^0-9])" + std::to_string(number) + "([^0-9]|$)"));
}

/// How each kind is set up, shown and set off.
class Amounts : public testing::TestWithParam<const char*> {
 protected:
  std::string table() const { return GetParam(); }

  void start(const Amount& amount) {
    engine::seedRandom(5);  // the same boss and the same draws every time
    startRun(program, {.leader = 4,
                       .turn = 2,
                       .levelled = amount.levelled() ? std::vector{amount.name} : std::vector<std::string>{}});
    状態::_所持コイン = 30;
    状態::_信用ポイント = 90;
    // For the cards that want a last stand; the events that take a life need more.
    状態::_ライフポイント = table() == "イベント" ? 3 : 1;
    const std::array<std::string, 5> handTypes{"ハンシャ", "オタク", "メンヘラ", "ロボット", "インテリ"};
    for (const int row : 全列) {
      putEnemy(row, "", 30 + row);
      // Plain cards of each power parity, with and without an effect, and a legend last.
      const char* card = row == 5       ? "レジェンド-ウルフトラマン"
                         : row % 2 == 0 ? "コモン-ドンビキガエル"
                                        : "コモン-にわか";
      putHandCard(row, {.name = card, .power = 3 + row, .type = handTypes.at(row - 1)});
    }
  }

  /// The boards that the effects are tried on, between them meeting every condition that a text names: allies of
  /// every type that the rows single out, the middle one a robot to go on top of; five of one type; none at all.
  void setBoard(int board, const std::string& ownType) {
    if (board == 0) {
      const std::array<std::string, 5> types{ownType, "カリスマ", "ロボット", "ヘンタイ", "インテリ"};
      for (const int row : 全列) putAlly(row, {.power = 10 + row, .type = types.at(row - 1)});
      状態::_このターン発動したスキル数 = 1;
      状態::_このターンプレイしたインテリの数 = 1;
      状態::_このターンプレイしたカリスマの数 = 1;
      状態::_このターンプレイしたレジェンドカードの数 = 1;
    } else if (board == 1) {
      for (const int row : 全列) putAlly(row, {.power = 20 - row, .type = ownType});
    }
    if (board < 2) 状態::_最後にプレイした列 = 盤面._味方配置場所[2];
    // The empty board is also one with lives to spare, for the numbers that a last stand changes.
    if (board == 2 && table() != "イベント") 状態::_ライフポイント = 2;
  }

  /// What the skills look at beyond the board: items and trash, fruits, a celebrity at the end of the hand, an enemy
  /// at a round power, extra turrets, more skills learnt than a few.
  static void setSkillBoard(int board) {
    if (board == 0) {
      for (int i = 0; i < 2; ++i) giveItem("特殊-ゴミ");
      putEnemy(1, "", 40);
    } else if (board == 1) {
      for (const int row : 全列) putAlly(row, {.power = 20 - row, .type = "メンヘラ", .fruits = {{"もも", "バナナ"}}});
      putHandCard(5, {.power = 8, .type = "カリスマ"});
      状態::_砲台増設 = true;
      for (int i = 0; i < 6; ++i) giveSkill("Aコモン-鷹の息吹", 盤面._未使用スキル一覧);
      for (int i = 0; i < 11; ++i) giveItem("特殊-ゴミ");
    }
  }

  Words shown(const Amount& amount) {
    const std::string& name = amount.name;
    if (table() == "カード") return テキスト(cardTemplate(name), "テキスト（効果）")->words();
    if (table() == "アイテム") return テキスト(盤面._アイテム情報一覧.find(name), "テキスト（アイテム効果）")->words();
    if (table() == "スキル") return テキスト(盤面._スキル一覧.find(name), "フレーム/テキスト（スキル効果）")->words();
    if (table() == "ボススキル") {
      const Object skill = putBossSkill(name);
      program.settle();
      return テキスト(skill, "テキスト（スキル効果）")->words();
    }
    openPanel(program, panelOf(amount));
    Words texts;
    texts.ja = visibleText(topPanel());
    setLanguage("en");
    program.settle();
    texts.en = visibleText(topPanel());
    return texts;
  }

  engine::Value::List effect(const Amount& amount) {
    const std::string& name = amount.name;
    engine::Value::List state;
    for (const int board : {0, 1, 2}) {
      start(amount);
      if (table() == "カード") {
        // The card goes on the middle row, so its own type is the one that other allies of its type need.
        setBoard(board, engine::content("カード", name)["type"].asString());
        putHandCard(1, {.name = name, .power = 5});
        engine::seedRandom(5);
        play(1, 3);
      } else {
        setBoard(board, board == 0 ? "ノウキン" : "メンヘラ");
        engine::seedRandom(5);
        if (table() == "イベント") {
          openPanel(program, panelOf(amount));
          press(takers.at(amount.offer.empty() ? amount.name : amount.offer));
        } else if (table() == "スキル") {
          setSkillBoard(board);
          const auto skill = giveSkill(name, 盤面._スキルスロット).get<スキルの処理>();
          // The next one: a stated buff to strengthen, a charge of two to advance, a cannon to load. A blessing after.
          giveSkill(std::array{"Aコモン-鷹の息吹", "Bコモン-AED", "Bコモン-Xキャノン"}.at(board), 盤面._スキルスロット);
          giveSkill("Aコモン-馬の加護", 盤面._スキルスロット);
          if (skill->チャージスキルである()) skill->チャージを(0);
          状態::_処理中 = true;
          skill->_スキル発動([] { 状態::_処理中 = false; });
          program.settle();
          // A gamble is won on the first board and lost on the others.
          if (const Object panel = topPanel(); panel && panel.get<博打>()) {
            panel.get<博打>()->_当たり.fill(board == 0);
            press("_1つ目を選択");
          }
          // For the numbers that act when the skill is unlearnt.
          if (const Object used = 盤面._使用済みスキル一覧.find(name); board == 2 && used) {
            program.settle();
            used.get<スキルの処理>()->_忘却();
          }
        } else if (table() == "アイテム") {
          giveItem(name);
          const auto items = 盤面.係<ターンごとのアイテムの処理>();
          // Three times with draws of their own, for the items that act by chance.
          for (int turn = 0; turn < 3; ++turn) {
            engine::seedRandom((board * 3) + turn);
            items->_ターン終了時のアイテムの処理([] {});
            program.settle();
          }
          items->_ターン開始前のアイテムの処理([] {});
          program.settle();
          // The counted items act on a play: here a celebrity that goes on top of the same card, with a hand to refill.
          putAlly(3, {.name = "コモン-にわか", .type = "カリスマ"});
          putHandCard(2, {.name = "コモン-にわか", .type = "カリスマ"});
          状態::_最初に補充するカード = true;
          play(2, 3);
          program.settle();
          std::ranges::move(boardState(), std::back_inserter(state));
          // The other moments that a counted item acts on: a play of each type that one singles out, a swap, a skill.
          for (const auto& [slot, type] : {std::pair{1, "トリックスター"}, {4, "ロボット"}, {5, "ヘンタイ"}}) {
            putHandCard(slot, {.name = "コモン-にわか", .type = type});
            play(slot, slot);
            program.settle();
          }
          swap(1);
          program.settle();
          状態::_処理中 = true;
          giveSkill("Aコモン-鷹の息吹", 盤面._スキルスロット).get<スキルの処理>()->_スキル発動([] {
            状態::_処理中 = false;
          });
        } else {
          putBossSkill(name).get<ボススキルの処理>()->_ボススキル発動();
        }
      }
      program.settle();
      std::ranges::move(boardState(), std::back_inserter(state));
    }
    return state;
  }

  static std::string panelOf(const Amount& amount) {
    const engine::Value& panels = engine::content("イベント", amount.name)["panels"];
    return panels.asList().at(std::max(0, amount.panel))["name"].asString();
  }

  Program program;
};

TEST_P(Amounts, FollowTheirOnePlaceInTextsAndEffects) {
  const std::vector<Amount> amounts = amountsOf(table());
  ASSERT_FALSE(amounts.empty());
  for (const Amount& amount : amounts) {
    SCOPED_TRACE(amount.name + " " + amount.field + (amount.index < 0 ? "" : std::to_string(amount.index)));
    const int original = valueOf(table(), amount);
    const engine::Value kept = holderOf(table(), amount)[amount.field];  // a percentage may have a fraction

    start(amount);
    const Words before = shown(amount);
    const engine::Value::List acted = effect(amount);

    const int raised = original + 37;
    setValue(table(), amount, raised);
    start(amount);
    const Words after = shown(amount);
    // Some numbers only matter up to a point, such as a count of targets on five rows, or a count that negates a boss
    // skill: none at all must tell.
    bool changed = false;
    for (const int other : {raised, 0}) {
      setValue(table(), amount, other);
      changed = changed || !(effect(amount) == acted);
    }
    if (amount.index < 0 && amount.panel < 0) {
      entryOf(table(), amount.name).set(amount.field, kept);
    } else {
      setValue(table(), amount, original);
    }

    EXPECT_TRUE(changed) << "the effect does not read it";
    // Where another of the entry's numbers is the same, that one may be what a language states.
    const bool twin = std::ranges::any_of(amounts, [&](const Amount& other) {
      return other.name == amount.name && other.field != amount.field && other.index == amount.index &&
             other.panel == amount.panel && valueOf(table(), other) == original;
    });
    for (const auto& [old, now] : {std::pair{before.ja, after.ja}, {before.en, after.en}}) {
      if (!mentions(old, original) || twin) continue;  // this language does not state it
      EXPECT_TRUE(mentions(now, raised)) << "the text keeps its own number: " << now;
    }
    EXPECT_TRUE(mentions(after.ja, raised) || mentions(after.en, raised)) << "no text shows it";
  }
}

std::string kindName(const testing::TestParamInfo<const char*>& test) {
  static const std::map<std::string, std::string> names{{"カード", "Cards"},
                                                        {"アイテム", "Items"},
                                                        {"ボススキル", "BossSkills"},
                                                        {"スキル", "Skills"},
                                                        {"イベント", "Events"}};
  return names.at(test.param);
}

INSTANTIATE_TEST_SUITE_P(OfEachKind, Amounts, testing::Values("カード", "アイテム", "スキル", "ボススキル", "イベント"),
                         kindName);

}  // namespace
}  // namespace harness
