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
#include "スクリプト/セーブとロードの処理.h"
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

class Copies : public testing::Test {
 protected:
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

TEST_F(Copies, ReadAsTheirOriginalsWhereverTheyAreShown) {
  for (const std::string& name : names("ボススキル")) {
    startRun(program);
    const Texts board = textsOf(putBossSkill(name));
    compare("boss skill", name, "held", board, held(盤面._ボススキル.child(0)));
    resume(program);
    compare("boss skill", name, "resumed", board, textsOf(盤面._ボススキル.child(0)));
    compare("boss skill", name, "held after a resume", board, held(盤面._ボススキル.child(0)));
  }

  for (const auto& group : fives("スキル")) {
    startRun(program, {.leader = 4});  // who may learn from every pool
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
    startRun(program);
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
      startRun(program,
               {.leader = 4, .levelled = levelled ? std::vector<std::string>{"all"} : std::vector<std::string>{}});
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
    startRun(program);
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

}  // namespace
}  // namespace harness
