// A number that an entry states stands once, in its content entry. Raising it there must change what its texts say in
// both languages and what its effect does; a copy of the number left in a text or in a row fails here.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cctype>
#include <list>
#include <map>
#include <regex>
#include <set>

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
#include "スクリプト/選択パネル.h"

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
  std::string table;  // when it is not the entry's own: a wish that an event offers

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
  if (amount.panel < 0) return entry;
  const engine::Value& panel = entry["panels"].asList().at(amount.panel);
  return amount.offer.empty() ? panel : panel[amount.offer];
}

int valueOf(const std::string& table, const Amount& amount) {
  const engine::Value& holder = holderOf(table, amount);
  if (amount.index < 0) return holder[amount.field].asInt();
  const engine::Value& number = holder[amount.field].asList().at(amount.index);
  return number.isString() ? std::stoi(number.asString()) : number.asInt();
}

void setIn(engine::Value& holder, const Amount& amount, int value) {
  if (amount.index < 0) {
    holder.set(amount.field, value);
    return;
  }
  engine::Value::List numbers = holder[amount.field].asList();
  engine::Value& number = numbers.at(amount.index);
  // A card's level texts are strings; a panel's prices are numbers.
  number = number.isString() ? engine::Value(std::to_string(value)) : engine::Value(value);
  holder.set(amount.field, std::move(numbers));
}

void setValue(const std::string& table, const Amount& amount, int value) {
  engine::Value& entry = entryOf(table, amount.name);
  if (amount.panel < 0) {
    setIn(entry, amount, value);
    return;
  }
  engine::Value::List panels = entry["panels"].asList();
  engine::Value& panel = panels.at(amount.panel);
  if (amount.offer.empty()) {
    setIn(panel, amount, value);
  } else {
    engine::Value offer = panel[amount.offer];
    setIn(offer, amount, value);
    panel.set(amount.offer, std::move(offer));
  }
  entry.set("panels", std::move(panels));
}

/// Keeps a number as it was, and puts it back when it goes, however the case ends.
class Kept {
 public:
  Kept(std::string table, Amount amount)
      : table_(std::move(table)),
        amount_(std::move(amount)),
        original_(valueOf(table_, amount_)),
        exact_(holderOf(table_, amount_)[amount_.field]) {}
  Kept(const Kept&) = delete;
  Kept& operator=(const Kept&) = delete;
  ~Kept() {
    // A percentage may have a fraction, which the whole number would lose.
    if (amount_.index < 0 && amount_.panel < 0) {
      entryOf(table_, amount_.name).set(amount_.field, exact_);
    } else {
      setValue(table_, amount_, original_);
    }
  }

  int original() const { return original_; }
  void set(int value) const { setValue(table_, amount_, value); }

 private:
  std::string table_;
  Amount amount_;
  int original_;
  engine::Value exact_;
};

/// Keeps some fields of an entry as they were, and puts them back when it goes. Only the fields: the tables find an
/// entry by the name that it holds.
class KeptFields {
 public:
  KeptFields(const std::string& table, const std::string& name, std::vector<std::string> fields)
      : entry_(entryOf(table, name)), fields_(std::move(fields)) {
    for (const std::string& field : fields_) originals_.push_back(entry_[field]);
  }
  KeptFields(const KeptFields&) = delete;
  KeptFields& operator=(const KeptFields&) = delete;
  ~KeptFields() {
    for (std::size_t i = 0; i < fields_.size(); ++i) entry_.set(fields_[i], originals_[i]);
  }

  engine::Value& entry() const { return entry_; }

 private:
  engine::Value& entry_;
  std::vector<std::string> fields_;
  std::vector<engine::Value> originals_;
};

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
  // How much a panel that the effect opened offers.
  if (const Object panel = topPanel(); panel && panel.get<選択パネル>()) {
    for (const Object place : panel.get<選択パネル>()->_選択肢)
      state.emplace_back(place ? static_cast<int>(place.childCount()) : -1);
  }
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
    // The board of one type also has lives to spare, for the numbers that only a player with them meets.
    if (board == 1 && table() != "イベント") 状態::_ライフポイント = 3;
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
        if (engine::content("カード", name)["noEffect"].asBool()) {
          // A card without a row acts from the hand, as the turn ends; lives enough to see the next turn.
          状態::_ライフポイント = 99;
          endTurn();
        } else {
          play(1, 3);
        }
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

  /// The texts that speak for the entry itself, by where they are: an event's panel is more than one, and what the
  /// panel shows of other entries, its title and its story are left out.
  std::vector<std::pair<std::string, Words>> ownTexts(const Amount& amount) {
    if (table() != "イベント") return {{"", shown(amount)}};
    状態::_所持コイン = 1000;  // a raised price is still paid, so that the panel stays as it was
    // An ally, an item to trade or sell, a curse to lift and a skill to forget, or some events give way to others.
    putAlly(3, {});
    giveItem("コモン-竜の玉");
    giveItem("特殊-呪われし魔剣");
    giveSkill("Aレア-鯰の加護", 盤面._スキルスロット);
    openPanel(program, panelOf(amount));
    std::vector<std::pair<std::string, Words>> texts;
    if (!topPanel().name().starts_with(panelOf(amount))) return texts;  // it gave way to another event
    for (const char* language : {"ja", "en"}) {
      setLanguage(language);
      program.settle();
      std::size_t at = 0;
      forEachObject(topPanel(), [&](Object object) {
        const auto text = object.get<engine::Text>();
        if (!text || !text->enabled() || !isOnStage(object) || text->get().empty() || !ownsText(object)) return;
        // A plate of a change shows a value of the script itself, not a text that could keep a copy of it.
        if (std::ranges::all_of(text->get(), [](unsigned char c) { return std::isdigit(c) != 0; })) return;
        if (text->words() == engine::content("イベント", amount.name)["title"].asWords()) return;
        if (at == texts.size()) texts.emplace_back(object.path(), Words{});
        (std::string(language) == "ja" ? texts.at(at).second.ja : texts.at(at).second.en) = text->get();
        ++at;
      });
    }
    return texts;
  }

  /// Within the event's window, and neither its story nor a card, item or skill that it offers.
  static bool ownsText(Object object) {
    static const std::set<std::string> shownEntries = [] {
      std::set<std::string> names;
      for (const char* table : {"カード", "アイテム", "スキル"}) {
        for (const engine::Value& entry : engine::content(table)) names.insert(entry["name"].asString());
      }
      return names;
    }();
    bool inWindow = false;
    for (; object; object = object.parent()) {
      // The story, and the consolation for a lost wish, are told rather than stated.
      if (object.name() == "物語" || object.name() == "慰め" || shownEntries.contains(object.name())) return false;
      inWindow = inWindow || object.name() == "ウィンドウ";
    }
    return inWindow;
  }

  static std::string panelOf(const Amount& amount) {
    const engine::Value::List& panels = engine::content("イベント", amount.name)["panels"].asList();
    return panels.empty() ? amount.name : panels.at(std::max(0, amount.panel))["name"].asString();
  }

  Program program;
};

TEST_P(Amounts, FollowTheirOnePlaceInTextsAndEffects) {
  const std::vector<Amount> amounts = amountsOf(table());
  ASSERT_FALSE(amounts.empty());
  for (const Amount& amount : amounts) {
    SCOPED_TRACE(amount.name + " " + amount.field + (amount.index < 0 ? "" : std::to_string(amount.index)));
    const Kept kept(table(), amount);
    const int original = kept.original();

    start(amount);
    const Words before = shown(amount);
    const engine::Value::List acted = effect(amount);

    const int raised = original + 37;
    kept.set(raised);
    start(amount);
    const Words after = shown(amount);
    // Some numbers only matter up to a point, such as a count of targets on five rows, or a count that negates a boss
    // skill: none at all must tell.
    bool changed = false;
    for (const int other : {raised, 0}) {
      kept.set(other);
      changed = changed || !(effect(amount) == acted);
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

/// Every number that an entry keeps, stated or not: its amounts, a card's cost, the amount of the card that an item
/// tells of, a boss skill's damage and buff, a skill's charge, and on an event's panels the price, the payment and the
/// prices by rarity that a rarity is sold at.
std::vector<Amount> numbersOf(const std::string& table, const std::string& name) {
  std::vector<Amount> numbers;
  for (Amount& amount : amountsOf(table)) {
    if (amount.name == name) numbers.push_back(std::move(amount));
  }
  const engine::Value& entry = engine::content(table, name);
  for (const char* field : {"damage", "buff", "charge", "cost"}) {
    if (entry.has(field)) numbers.push_back({name, field});
  }
  for (int index = 0; index < static_cast<int>(entry["stakes"].asList().size()); ++index) {
    numbers.push_back({name, "stakes", index});  // the slot machine's
  }
  if (entry.has("amountOf")) {
    numbers.push_back({.name = entry["amountOf"].asString(), .field = "amount", .table = "カード"});
  }
  for (int panel = 0; const engine::Value& variant : entry["panels"].asList()) {
    for (const char* field : {"price", "pays"}) {
      if (variant.has(field)) numbers.push_back({name, field, -1, panel});
    }
    for (int index = 0; const engine::Value& price : variant["prices"].asList()) {
      if (price.asInt() > 0) numbers.push_back({name, "prices", index, panel});  // a rarity that is not sold stays so
      ++index;
    }
    ++panel;
  }
  // The shooting star offers wishes, each with its own amount.
  if (name == "流れ星を発見した") {
    for (const engine::Value& wish : engine::content("願い")) {
      if (wish.has("amount")) numbers.push_back({.name = wish["name"].asString(), .field = "amount", .table = "願い"});
    }
  }
  return numbers;
}

/// What a text may state of itself, being the shape of the game rather than an amount of its entry. Each is taken out
/// of a text before its digits are looked at.
const std::vector<std::pair<const char*, std::regex>>& structuralWords() {
  // Only a number that no other digit stands beside: "41体" is not "1体", nor "ライフポイントが12" the last life.
  const auto alone = [](const std::string& words) { return std::regex("(^|[^0-9.])(" + words + ")(?![0-9])"); };
  static const std::vector<std::pair<const char*, std::regex>> words{
      {"a row of the board, or all five",
       alone("[1-5](・[1-5])*列目|[1-5]+列目|[1-5](st|nd|rd|th)(\\s+and\\s+[1-5](st|nd|rd|th))?\\s+(rows?|cards?)|"
             "[1-5](st|nd|rd|th), [1-5](st|nd|rd|th),? and [1-5](st|nd|rd|th)|"
             "rows [1-5](, [1-5])* and [1-5]|5列全て|all 5 (rows|allies)|敵が5体|5 enemies")},
      {"the four places of a choice panel", alone("4つから1つ|1 of 4")},
      {"one of a thing", alone("1(体|枚|つ|度|段階)|1 fruit|only 1 health")},
      {"one for each of a count", alone("1 [A-Za-z ]+ (for each|per) |by 1 (for )?each|1少なく")},
      {"the last life", alone("ライフポイントが1|health is 1|exactly 1 health")},
      {"free to play", alone("コスト0")},
      {"twice and double", alone("2(回|倍)")},
      {"the least power that a card keeps", std::regex("（0以下にはならない）|\\(minimum 1\\)")},
      {"odds", alone("[0-9]+/[0-9]+|[0-9]+%")},
      {"brought to nothing", alone("0に(なる|する)|drops to 0|to 0|既に0|already 0")},
      {"the ones digit, and its example", std::regex("1の位|（例 .*?）|\\(e\\.g\\. .*?\\)")},
      {"a place in the skill slots, and a level in a name",
       alone("スキルスロット[0-9]+番目|[0-9]+(st|nd|rd|th) in the skill slot|Skill Slot [0-9]+|Lv[0-9]+")},
      {"a swap, which is of two", alone("2体の\\s*パワーを入れ替え|[Ss]wap the power of 2 ")},
      // The regular expressions read bytes: a wide bracket is three of them, and cannot stand in a character class.
      {"what the board holds now", std::regex("（現在 ?[0-9]+.*?）|(?:\\(|（)current [0-9]+.*?(?:\\)|）)")},
  };
  return words;
}

std::vector<std::string> numbersIn(std::string text) {
  // Again until nothing changes, as two words side by side share the character between them: "2列目4列目".
  for (std::string before; before != text;) {
    before = text;
    for (const auto& [why, words] : structuralWords()) text = std::regex_replace(text, words, "$1");
  }
  std::vector<std::string> numbers;
  static const std::regex number("[0-9]+(\\.[0-9]+)?");
  for (auto found = std::sregex_iterator(text.begin(), text.end(), number); found != std::sregex_iterator(); ++found)
    numbers.push_back(found->str());
  return numbers;
}

/// The numbers of the raised text that its entry's numbers did not move: those in the same place as before, or, where
/// the count differs, any that the text also stated before.
std::vector<std::string> unmoved(const std::string& before, const std::string& after) {
  const std::vector<std::string> old = numbersIn(before);
  const std::vector<std::string> now = numbersIn(after);
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (old.size() == now.size() ? old[i] == now[i] : std::ranges::find(old, now[i]) != old.end())
      kept.push_back(now[i]);
  }
  return kept;
}

TEST_P(Amounts, AreTheOnlyNumbersThatTextsState) {
  std::vector<std::string> found;
  for (const engine::Value& entry : engine::content(table())) {
    const std::string& name = entry["name"].asString();
    if (name.ends_with("チュートリアル")) continue;  // the tutorial's own skill, which no run offers
    int shownPanels = 0;
    // An event without panels is opened by a card, under its own name.
    const int panels = table() == "イベント" ? std::max(1, static_cast<int>(entry["panels"].asList().size())) : 1;
    for (int panel = 0; panel < panels; ++panel) {
      const Amount shownAt{.name = name, .panel = table() == "イベント" ? panel : -1};
      start(shownAt);
      const std::vector<std::pair<std::string, Words>> before = ownTexts(shownAt);
      shownPanels += before.empty() ? 0 : 1;
      std::list<Kept> raised;
      for (int step = 0; const Amount& number : numbersOf(table(), name)) {
        if (number.panel >= 0 && number.panel != panel) continue;
        const Kept& kept = raised.emplace_back(number.table.empty() ? table() : number.table, number);
        kept.set(kept.original() + 37 + (100 * step++));  // apart from each other and from what the texts state
      }
      start(shownAt);
      const std::vector<std::pair<std::string, Words>> after = ownTexts(shownAt);
      ASSERT_EQ(before.size(), after.size()) << name;
      for (std::size_t i = 0; i < after.size(); ++i) {
        for (const auto& [language, old, now] : {std::tuple{"ja", before[i].second.ja, after[i].second.ja},
                                                 std::tuple{"en", before[i].second.en, after[i].second.en}}) {
          for (const std::string& digit : unmoved(old, now)) {
            found.push_back(fmt::format("{} ({}{}): {} in \"{}\"", name, language,
                                        after[i].first.empty() ? "" : ", " + after[i].first, digit, now));
          }
        }
      }
    }
    EXPECT_GT(shownPanels, 0) << name << " was not seen";
  }
  EXPECT_TRUE(found.empty()) << "A text states a number that its entry does not hold:\n"
                             << fmt::format("{}", fmt::join(found, "\n"));
}

// A play mode states the stage that it ends on and its boss-skill rate, both from its entry.
TEST(ModeTexts, StateOnlyTheirEntrysNumbers) {
  Program program;
  const auto described = [&program] {
    program.launch();
    std::map<std::string, Words> texts;
    for (const engine::Value& mode : engine::content("モード")) {
      const std::string& name = mode["name"].asString();
      texts[name] = findByPath(name + "説明").get<engine::Text>()->words();
    }
    return texts;
  };
  const std::map<std::string, Words> before = described();
  std::map<std::string, Words> after;
  {
    std::list<KeptFields> kept;
    for (const engine::Value& mode : engine::content("モード")) {
      engine::Value& entry =
          kept.emplace_back("モード", mode["name"].asString(), std::vector<std::string>{"lastStage", "bossRate"})
              .entry();
      entry.set("lastStage", entry["lastStage"].asInt() + 37);
      entry.set("bossRate", entry["bossRate"].asDouble() + 137);
    }
    after = described();
  }
  for (const auto& [name, words] : after) {
    EXPECT_EQ(unmoved(before.at(name).ja, words.ja), std::vector<std::string>{}) << name << " (ja): " << words.ja;
    EXPECT_EQ(unmoved(before.at(name).en, words.en), std::vector<std::string>{}) << name << " (en): " << words.en;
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
