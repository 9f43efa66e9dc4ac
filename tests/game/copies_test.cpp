// Every copy that the game makes of a thing to show it larger, to offer it in a panel, or to bring it back after a
// resume reads exactly as the thing itself does at that moment, in both languages.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>

#include "engine/content.h"
#include "engine/world.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "スクリプト/カードプレイ時の処理.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/メニュー/スキル辞典.h"
#include "スクリプト/対象.h"
#include "スクリプト/選択パネル.h"

namespace harness {
namespace {

using namespace game;

using Texts = std::map<std::string, Words>;

/// Every text at or below the object that says something, by its path from there.
Texts textsOf(Object root) {
  Texts texts;
  if (!root) return texts;
  const std::size_t from = root.path().size();
  forEachObject(root, [&](Object object) {
    const auto text = object.get<engine::Text>();
    if (!text || !text->enabled() || !object.active()) return;
    Words words = text->words();
    if (!words.ja.empty() || !words.en.empty()) texts[object.path().substr(from)] = std::move(words);
  });
  return texts;
}

/// What holding the object shows: the newest copy in the layer above the board, or in a layer within it.
Texts held(Object original, std::string_view layerPath = "詳細表示") {
  release();
  hold(original.worldPosition());
  wait(0.2);
  const Object layer = 盤面._ゲーム画面.find(layerPath);
  Object copy;
  for (const Object child : layer.children()) {
    if (!child.doomed() && child.name() != "敵の詳細") copy = child;
  }
  Texts texts = textsOf(copy);
  release();
  wait(0.2);
  return texts;
}

/// The skill's own texts, by name, which a panel's card of the skill takes over.
Texts ownSkillTexts(Object skill) {
  Texts texts;
  for (auto& [path, words] : textsOf(skill)) {
    const std::string name = path.substr(path.rfind('/') + 1);
    if (name == "テキスト（スキル名）" || name == "テキスト（スキル効果）" || name == "テキスト（チャージポイント）")
      texts[name] = std::move(words);
  }
  return texts;
}

/// Where a panel offers a skill: the card of the skill's name, with the skill's words of that moment.
Texts offered(Object skill) {
  const Object place = engine::Object::create("置き場", 盤面._ゲーム画面);
  Texts texts = ownSkillTexts(スキルを提示(skill, place));
  removeNow(place);
  return texts;
}

void resume(Program& program) {
  autosave(program);
  セーブとロードの処理::_ロードする = true;
  engine::loadScene("メインゲーム");
  wait(1);
  program.settle();
}

/// When the copies are made: at the start of a plain run, or late in a hard one, where every number that a text
/// follows has moved: the bonuses and reductions of items and skills, the counts of the turn, trust and lives.
class Copies : public testing::TestWithParam<bool> {
 protected:
  void begin(RunOptions options = {}) {
    const bool late = GetParam();
    if (late) {
      options.mode = "ハード";
      options.stage = 4;
      options.turn = 3;
    }
    startRun(program, options);
    if (!late) return;
    状態::_追加スキルダメージ = 2;
    状態::_追加スキルバフ = 1;
    状態::_追加ボルトダメージ = 1;
    状態::_ボススキルダメージ軽減数 = 1;
    状態::_ボススキルバフ軽減数 = 1;
    状態::_敵の効果ダメージ軽減数 = 1;
    状態::_敵の効果バフ軽減数 = 1;
    状態::_このターン発動したスキル数 = 1;
    状態::_このターンプレイしたインテリの数 = 1;
    状態::_このターンプレイしたカリスマの数 = 1;
    状態::_このターンプレイしたレジェンドカードの数 = 1;
    状態::_信用ポイント = 3;
    状態::_ライフポイント = 2;
    状態::_所持コイン = 7;
    putAlly(2, {.power = 6, .type = "インテリ"});
    putAlly(4, {.power = 9, .type = "オタク"});
    putHandCard(5, {.power = 4, .type = "ハンシャ"});
  }

  /// Notes the first text in which the copy says other than its original, once for each entry and place.
  void compare(const std::string& kind, const std::string& name, const std::string& place, const Texts& original,
               const Texts& copy) {
    ++compared[kind];
    if (original.empty()) {
      differences.push_back(fmt::format("{} {} ({}): the original shows no text", kind, name, place));
      ++differing[kind];
      return;
    }
    for (const auto& [path, words] : original) {
      const auto found = copy.find(path);
      const Words shown = found == copy.end() ? Words{"(none)", "(none)"} : found->second;
      if (shown == words) continue;
      differences.push_back(fmt::format("{} {} ({}), {}:\n  \"{}\" / \"{}\"\n  shown as \"{}\" / \"{}\"", kind, name,
                                        place, path, words.ja, words.en, shown.ja, shown.en));
      ++differing[kind];
      return;
    }
  }

  std::vector<std::string> names(const std::string& table) const {
    std::vector<std::string> all;
    for (const engine::Value& entry : engine::content(table)) {
      // The tutorial's skill is only on the tutorial's board.
      if (!entry["name"].asString().ends_with("チュートリアル")) all.push_back(entry["name"].asString());
    }
    return all;
  }

  /// The names in groups of five, which the board holds at once.
  std::vector<std::vector<std::string>> fives(const std::string& table) const {
    std::vector<std::vector<std::string>> groups;
    for (const std::string& name : names(table)) {
      if (groups.empty() || groups.back().size() == 5) groups.emplace_back();
      groups.back().push_back(name);
    }
    return groups;
  }

  Program program;
  std::map<std::string, int> compared, differing;
  std::vector<std::string> differences;
};

TEST_P(Copies, ReadAsTheirOriginalsWhereverTheyAreShown) {
  // The menu, outside any run: a card of its list held up, and each skill of its dictionary against the skill that a
  // plain run starts with.
  if (!GetParam()) {
    startRun(program);  // the first launch would go to the tutorial
    program.restart();
    press("タイトル画面::_クリック");
    program.settle();
    press("_カード確認を表示");
    program.settle();
    const Object list = findByPath("カードビュー").find("Content");
    for (const Object card : list.children()) {
      scrollTo(card);
      if (const auto point = reachablePoint(card)) click(*point);
      program.settle();
      const Object zoom = findByPath("カード拡大場所");
      compare("card", card.name(), "held in the menu's list", textsOf(card),
              zoom.childCount() == 1 ? textsOf(zoom.child(0)) : Texts{});
    }
    press("_メニュー画面を表示");
    program.settle();
    press("_スキル辞典を表示");
    program.settle();
    std::map<std::string, Texts> dictionary;
    for (const Object pool : findByPath("スキル辞典").get<スキル辞典>()->_スキル一覧) {
      for (const Object card : pool.find("Content").children()) dictionary[card.name()] = ownSkillTexts(card);
    }
    begin({.leader = 4});
    for (const auto& [name, texts] : dictionary) {
      // Outside a run, a skill whose target row changes each turn shows the first row.
      const Object skill = 盤面._スキル一覧.find(name);
      skill.get<スキルの処理>()->_このターンの対象列 = 1;
      compare("skill", name, "in the menu's dictionary", ownSkillTexts(skill), texts);
    }
  }

  for (const std::string& name : names("ボススキル")) {
    begin();
    const Texts board = textsOf(putBossSkill(name));
    compare("boss skill", name, "held", board, held(盤面._ボススキル.child(0)));
    resume(program);
    compare("boss skill", name, "resumed", board, textsOf(盤面._ボススキル.child(0)));
    compare("boss skill", name, "held after a resume", board, held(盤面._ボススキル.child(0)));
  }

  for (const auto& group : fives("スキル")) {
    begin({.leader = 4});  // who may learn from every pool
    std::vector<Texts> slots;
    for (const std::string& name : group) giveSkill(name, 盤面._スキルスロット);
    program.settle();
    for (std::size_t i = 0; i < group.size(); ++i) {
      const Object skill = 盤面._スキルスロット.child(static_cast<int>(i));
      slots.push_back(textsOf(skill));
      compare("skill", group[i], "held", slots[i], held(skill));
      compare("skill", group[i], "offered", ownSkillTexts(skill), offered(skill));
      compare("skill", group[i], "offered from the catalogue", ownSkillTexts(盤面._スキル一覧.find(group[i])),
              offered(盤面._スキル一覧.find(group[i])));
    }
    // The list of the skills that the player has.
    press("_スキル情報表示");
    program.settle();
    const Object list = topPanel().find("フレーム/Scroll View/Viewport/Content");
    for (std::size_t i = 0; i < group.size(); ++i) {
      compare("skill", group[i], "in the list of skills",
              ownSkillTexts(盤面._スキルスロット.child(static_cast<int>(i))), ownSkillTexts(list.find(group[i])));
    }
    press("_閉じる");
    program.settle();
    resume(program);
    for (std::size_t i = 0; i < group.size(); ++i) {
      const Object skill = 盤面._スキルスロット.child(static_cast<int>(i));
      compare("skill", group[i], "resumed", slots[i], textsOf(skill));
      compare("skill", group[i], "held after a resume", slots[i], held(skill));
    }
  }

  for (const auto& group : fives("アイテム")) {
    begin();
    for (const std::string& name : group) giveItem(name);
    program.settle();
    std::map<std::string, Texts> cards;
    for (const std::string& name : group) {
      cards[name] = textsOf(盤面._アイテム情報一覧.find(name));
      const Object place = engine::Object::create("置き場", 盤面._ゲーム画面);
      compare("item", name, "offered", cards[name], textsOf(アイテムを提示(name, place)));
      removeNow(place);
      if (const Object item = 盤面._アイテムスロット.find(name)) compare("item", name, "held", cards[name], held(item));
    }
    resume(program);
    for (const std::string& name : group) {
      if (const Object item = 盤面._アイテムスロット.find(name))
        compare("item", name, "held after a resume", cards[name], held(item));
    }
  }

  for (const bool levelled : {false, true}) {
    for (const auto& group : fives("カード")) {
      begin({.leader = 4, .levelled = levelled ? std::vector<std::string>{"all"} : std::vector<std::string>{}});
      std::vector<Texts> played;
      for (int row = 1; row <= std::ssize(group); ++row) {
        putAlly(row, {.name = group[row - 1]});
        played.push_back(textsOf(盤面._味方の列[row]->_最後にプレイしたカード));
      }
      program.settle();
      const std::string kind = levelled ? "levelled card" : "card";
      for (int row = 1; row <= std::ssize(group); ++row) {
        const std::string& name = group[row - 1];
        const Object ally = 盤面._味方配置場所[row].child(0).child(0);
        compare(kind, name, "held ally", played[row - 1], held(ally));
        const Object place = engine::Object::create("置き場", 盤面._ゲーム画面);
        compare(kind, name, "offered", textsOf(cardTemplate(name)), textsOf(カードを提示(cardTemplate(name), place)));
        removeNow(place);
      }
      resume(program);
      for (int row = 1; row <= std::ssize(group); ++row) {
        const Object ally = 盤面._味方配置場所[row].child(0).child(0);
        compare(kind, group[row - 1], "held ally after a resume", played[row - 1], held(ally));
      }
    }
  }

  for (const auto& group : fives("敵")) {
    begin();
    for (int row = 1; row <= std::ssize(group); ++row) putEnemy(row, group[row - 1], 10 + row);
    program.settle();
    std::vector<Texts> shown;
    for (int row = 1; row <= std::ssize(group); ++row)
      shown.push_back(held(盤面._敵配置場所[row].child(0), "詳細表示/敵の詳細"));
    resume(program);
    for (int row = 1; row <= std::ssize(group); ++row) {
      compare("enemy", group[row - 1], "held after a resume", shown[row - 1],
              held(盤面._敵配置場所[row].child(0), "詳細表示/敵の詳細"));
    }
  }

  std::string counts;
  for (const auto& [kind, n] : compared) counts += fmt::format("{}: {} of {} differ\n", kind, differing[kind], n);
  EXPECT_TRUE(differences.empty()) << counts << fmt::format("{}", fmt::join(differences, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Runs, Copies, testing::Bool(), [](const testing::TestParamInfo<bool>& moment) {
  return moment.param ? "LateInAHardRun" : "AtTheStart";
});

}  // namespace
}  // namespace harness
