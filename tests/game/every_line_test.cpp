// Every text that the player reads, in its own box and style, set as a typesetter would set it: its own line breaks
// kept only where they end a sentence or part the items of a list, at its full size wherever it fits so, and no line
// that parts a number from its word, leaves a short word alone, or a gap before a stop. The layouts of each language
// are kept beside this file, english_layouts.tsv and japanese_layouts.tsv, with each text's size and narrowing: any
// that moves is shown, to be read before the snapshot is recorded again (RECORD_LAYOUTS=1).
//
// The layout is worked out in the box's own units, so it is the same in every window: 1920 x 1080 and 844 x 390 only
// letter it at other sizes in pixels.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "engine/content.h"
#include "engine/world.h"
#include "platform/fonts.h"
#include "platform/line_breaking.h"
#include "platform/text_layout.h"
#include "platform/utf8.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "tools/harness/screen.h"
#include "スクリプト/カードのグレード.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/共通.h"
#include "スクリプト/対象.h"
#include "スクリプト/盤面.h"
#include "スクリプト/選択パネル.h"

namespace harness {
namespace {

using game::盤面;

struct Setting {
  std::string where;
  engine::TextRun run;
  platform::TextLayout layout;
  std::set<std::string> places;  // in place, held, listed, offered, firing, or the screen that shows it
};

/// Each different text in each different box and style, by a key that names all three.
using Settings = std::map<std::string, Setting>;

std::string keyOf(const engine::TextRun& run) {
  const engine::TextStyle& style = run.style;
  std::string text = run.text;
  for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos;) text.replace(at, 1, "\\n");
  return fmt::format("{}\t{}x{} {}/{} {} {}{} {}", text, run.size.x, run.size.y, style.size, style.minSize,
                     style.narrowest, static_cast<int>(style.font), style.wraps ? "" : " unwrapped", style.lineSpacing);
}

void add(Settings& settings, const std::string& place, const std::string& where, const engine::TextRun& run) {
  const auto [at, added] = settings.try_emplace(keyOf(run), Setting{where, run, {}});
  if (added) at->second.layout = platform::layOut(run);
  at->second.places.insert(place);
}

/// Every text shown at or below that object, as it is set there.
void collect(Object root, Settings& settings, const std::string& place) {
  forEachObject(root, [&](Object object) {
    const auto text = object.get<engine::Text>();
    if (!text || text->get().empty()) return;
    const engine::TextRun run = engine::textRunOf(*text);
    if (run.style.size > 0) add(settings, place, object.path(), run);
  });
}

/// What the pointer shows while it holds that point: an enlarged copy, or the thing itself grown in its place.
void collectHeld(Vec2 point, Object shown, Settings& settings) {
  hold(point);
  wait(0.2);
  collect(shown, settings, "held");
  release();
  wait(0.2);
}

Object detailLayer() { return 盤面._ゲーム画面.find("詳細表示"); }

/// Each card in the hand, held, and on the stand of the ally that it became; every enemy on its row, and held, which
/// is the only place where its ability is told.
void cardsAndEnemies(Program& program, const std::string& language, bool levelled, Settings& settings) {
  startRun(program, {.leader = 4,
                     .language = language,
                     .levelled = levelled ? std::vector<std::string>{"all"} : std::vector<std::string>{}});
  for (const Object holder : {盤面._カード一覧, 盤面._特殊カード一覧}) {
    for (const Object original : holder.children()) {
      const Object card = putHandCard(1, {.name = original.name()});
      collect(card, settings, "in place");
      // A card held grows where it is: its texts stay in their boxes.
      collectHeld(card.worldPosition(), card, settings);
    }
  }
  if (levelled) return;
  for (const char* type : game::タイプの種類) {
    collect(putAlly(3, {.type = type}), settings, "in place");
    step();  // the type's label follows the card's
    collect(盤面._味方配置場所[3], settings, "in place");
  }
  for (const Object original : 盤面._敵一覧.children()) {
    const Object enemy = putEnemy(3, original.name(), 10);
    collect(enemy, settings, "in place");
    collectHeld(enemy.worldPosition(), detailLayer(), settings);
  }
}

/// Each skill in the slot, held, and swelling as it fires.
void skillsInTheSlot(Program& program, const std::string& language, Settings& settings) {
  startRun(program, {.leader = 4, .language = language});
  for (const Object original : 盤面._スキル一覧.children()) {
    if (original.name().ends_with("チュートリアル")) continue;
    removeChildren(盤面._スキルスロット);
    const Object skill = giveSkill(original.name(), 盤面._スキルスロット);
    program.settle();
    collect(skill, settings, "in place");
    collectHeld(skill.worldPosition(), detailLayer(), settings);
    skill.get<game::スキルの処理>()->発動させる();
    for (int frame = 0; frame < 12; ++frame) step();
    collect(skill, settings, "firing");
    // What it did is undone with a new run now and then, before it crowds the board.
    program.settle();
    if (!waitsForPlayer()) startRun(program, {.leader = 4, .language = language});
  }
}

/// Each boss skill in its place and held, and each item on the shelf and held.
void bossSkillsAndItems(Program& program, const std::string& language, Settings& settings) {
  startRun(program, {.leader = 4, .mode = "ハード", .language = language});
  for (const Object original : 盤面._ボススキル一覧.children()) {
    const Object skill = putBossSkill(original.name());
    program.settle();
    collect(skill, settings, "in place");
    collectHeld(skill.worldPosition(), detailLayer(), settings);
  }
  removeChildren(盤面._ボススキル);
  for (const Object original : 盤面._アイテム一覧.children()) {
    removeChildren(盤面._アイテムスロット);
    const Object item = giveItem(original.name());
    if (!item) continue;  // used up as it came
    program.settle();
    collect(item, settings, "in place");
    collectHeld(item.worldPosition(), detailLayer(), settings);
  }
}

/// The cards and skills of the menu's lists, and what a level does for each card, beside it in the offer after a run,
/// in the card list and in the celebration. Each stand tells it for the card that it holds last.
void listed(Program& program, const std::string& language, Settings& settings) {
  engine::loadScene("メニュー");
  program.settle();
  setLanguage(language);
  collect(engine::sceneRoot(), settings, "listed");
  std::vector<Object> stands;
  forEachObject(engine::sceneRoot(), [&](Object object) {
    if (object.name() == "台" && object.find("効果")) stands.push_back(object);
  });
  EXPECT_GE(stands.size(), 6) << "the menu has no stands for the cards that level up";
  for (const std::string& card : game::カードのグレード::対象のカード()) {
    for (const Object stand : stands) {
      Object::create(card, stand.child(0));
      collect(stand.find("効果"), settings, "listed");
    }
  }
}

/// The skills and items that the panels offer are copies of their cards of information, as the shop's and the
/// events' are; and each panel of each event.
void offered(Program& program, const std::string& language, Settings& settings) {
  startRun(program, {.leader = 4, .language = language});
  collect(盤面._スキル情報一覧, settings, "offered");
  collect(盤面._アイテム情報一覧, settings, "offered");
  for (const engine::Value& event : engine::content("イベント")) {
    for (const engine::Value& panel : event["panels"].asList()) {
      startRun(program, {.leader = 4, .language = language});
      giveSkill("Aレア-鯰の加護", 盤面._スキルスロット);
      giveItem("コモン-竜の玉");
      game::状態::_信用ポイント = 100;
      openPanel(program, panel["name"].asString());
      collect(topPanel(), settings, "offered");
    }
  }
}

/// The title tells what became of the save, a notice to a line, in its own box: each notice, and two together.
void saveNotices(Program& program, const std::string& language, Settings& settings) {
  engine::loadScene("メニュー");
  program.settle();
  setLanguage(language);
  const Object notice = findByPath("セーブの知らせ/テキスト");
  ASSERT_TRUE(notice) << "the title has no notice";
  engine::TextRun run = engine::textRunOf(*notice.get<engine::Text>());
  std::string previous;
  for (const engine::Value& entry : engine::content("セーブの知らせ")) {
    const engine::Words words = entry["text"].asWords();
    const std::string one =
        fmt::format(fmt::runtime(language == "ja" ? words.ja : words.en), "save.damaged-1.json", "save.json", "3", "1");
    for (const std::string& text : {one, previous.empty() ? one : previous + "\n" + one}) {
      run.text = text;
      add(settings, "notice", "セーブの知らせ/" + entry["name"].asString(), run);
    }
    previous = one;
  }
}

/// The cards, skills, boss skills, items, enemies, events, the tutorial, the menus and the title's notices of the save,
/// in every place that the player can get to see them in one language.
Settings everyText(const std::string& language) {
  Settings settings;
  Program program;
  program.launch();
  setLanguage(language);
  collect(engine::sceneRoot(), settings, "title");

  engine::loadScene("チュートリアル");
  program.settle();
  setLanguage(language);
  collect(engine::sceneRoot(), settings, "tutorial");

  // The board and every template that it holds, with every card levelled.
  startRun(program, {.leader = 4, .language = language, .levelled = {"all"}});
  collect(engine::sceneRoot(), settings, "run");

  cardsAndEnemies(program, language, false, settings);
  cardsAndEnemies(program, language, true, settings);
  skillsInTheSlot(program, language, settings);
  bossSkillsAndItems(program, language, settings);
  listed(program, language, settings);
  offered(program, language, settings);
  saveNotices(program, language, settings);
  return settings;
}

// ---- What the lines of a text may not do ----

bool hasDigit(std::string_view word) {
  return std::ranges::any_of(word, [](char c) { return c >= '0' && c <= '9'; });
}
bool endsClause(std::string_view word) {
  return !word.empty() && std::string_view(".,;:!?)").find(word.back()) != std::string_view::npos;
}
bool hasJapanese(const std::string& text) {
  return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xe3 && byte <= 0xe9; });
}

std::vector<std::string> wordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream split(line);
  for (std::string word; split >> word;) words.push_back(word);
  return words;
}

std::string trimmed(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

/// A line that ends a sentence, or one that names what follows: "[Fear]", "<Sneak Attack>", "Ability:".
bool endsSentence(const std::string& line) {
  static const std::vector<std::string> endings{".",  "!",  "?", ":",  ")", "）", "”", "\"",
                                                "』", "」", ">", "＞", "…", "]",  "】"};
  return std::ranges::any_of(endings, [&](const std::string& ending) { return line.ends_with(ending); });
}

/// An item of a list starts with a bullet, a number and its mark, or a picture.
bool startsListItem(const std::string& line) {
  static const std::vector<std::string> marks{"・", "•", "- ", "* ", "\uFFFC"};
  const bool numbered = line.size() > 1 && hasDigit(line.substr(0, 1)) && (line[1] == '.' || line[1] == ')');
  return numbered || std::ranges::any_of(marks, [&](const std::string& mark) { return line.starts_with(mark); });
}

/// Whether a line names a value and its change: "Power 1 → 2".
bool namesChange(const std::string& line) {
  const std::size_t arrow = line.find("→");
  return arrow != std::string::npos && hasDigit(line.substr(0, arrow)) && hasDigit(line.substr(arrow));
}

/// Wherever a line, by a wrap or by a break of the text's own, parts a number or an ordinal from the word that it
/// counts, or "and" and "or" from the number after them.
std::vector<std::string> partedNumbers(const platform::TextLayout& layout, bool itemised) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i + 1 < layout.lines.size(); ++i) {
    if (itemised && !layout.wrapped[i]) continue;  // the end of an item
    if (!layout.wrapped[i] && namesChange(layout.lines[i]) && namesChange(layout.lines[i + 1])) continue;
    const std::vector<std::string> line = wordsOf(layout.lines[i]);
    const std::vector<std::string> next = wordsOf(layout.lines[i + 1]);
    if (line.empty() || next.empty() || endsClause(line.back())) continue;
    const bool lastInParagraph = next.size() == 1 && !layout.wrapped[i + 1];
    const bool listed = next.size() > 1 && (next[1] == "and" || next[1] == "or");
    const bool named = hasDigit(next.front()) && (endsClause(next.front()) || lastInParagraph || listed);
    const bool joins = (line.back() == "and" || line.back() == "or") && hasDigit(next.front());
    if (hasDigit(line.back()) || named || joins) found.push_back(layout.lines[i] + " / " + layout.lines[i + 1]);
  }
  return found;
}

/// The line breaks of an English text's own that it keeps inside a sentence.
std::vector<std::string> keptOwnBreaks(const platform::TextLayout& layout) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i + 1 < layout.lines.size(); ++i) {
    const std::string line = trimmed(layout.lines[i]);
    const std::string& next = layout.lines[i + 1];
    if (layout.wrapped[i] || line.empty() || next.empty() || endsSentence(line) || startsListItem(next)) continue;
    if (line.find(": ") != std::string::npos && next.find(": ") != std::string::npos) continue;  // a list of names
    if (namesChange(line) && namesChange(next)) continue;                                        // and of changes
    if (wordsOf(line).size() <= 3 && line.back() != ',' && std::isupper(static_cast<unsigned char>(next[0])))
      continue;  // a title over what it names
    found.push_back(line + " / " + next);
  }
  return found;
}

/// The text's own line breaks between two lines that each name a value and its change, that the layout did not keep.
std::vector<std::string> joinedChanges(const Setting& setting) {
  std::vector<std::string> own;
  std::istringstream split(setting.run.text);
  for (std::string line; std::getline(split, line);) own.push_back(trimmed(line));
  std::vector<std::string> found;
  for (std::size_t i = 0; i + 1 < own.size(); ++i) {
    if (!namesChange(own[i]) || !namesChange(own[i + 1])) continue;
    const platform::TextLayout& layout = setting.layout;
    bool kept = false;
    for (std::size_t k = 0; k < layout.lines.size(); ++k) {
      kept = kept || (!layout.wrapped[k] && trimmed(layout.lines[k]).ends_with(own[i]));
    }
    if (!kept) found.push_back(own[i] + " / " + own[i + 1]);
  }
  return found;
}

/// An English text with its own line breaks joined where the rules above do not keep them.
std::string joinedAsTheRulesAsk(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream split(text);
  for (std::string line; std::getline(split, line);) lines.push_back(line);
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    joined += lines[i];
    if (i + 1 == lines.size()) break;
    const std::string line = trimmed(lines[i]);
    const bool named = line.find(": ") != std::string::npos && lines[i + 1].find(": ") != std::string::npos;
    const bool title = wordsOf(line).size() <= 3 && !line.empty() && line.back() != ',' &&
                       std::isupper(static_cast<unsigned char>(lines[i + 1].front()));
    const bool changes = namesChange(line) && namesChange(lines[i + 1]);
    const bool kept = line.empty() || lines[i + 1].empty() || endsSentence(line) || startsListItem(lines[i + 1]) ||
                      named || title || changes;
    joined += kept ? "\n" : line.size() == lines[i].size() ? " " : "";
  }
  return joined;
}

/// A Japanese text with its own line breaks after a particle joined: they end no sentence.
std::string joinedAfterParticles(const std::string& text) {
  static const std::vector<std::string> particles{"に", "を", "が", "は", "と", "の", "で", "へ", "も", "や", "×"};
  std::string joined;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool within = text[i] == '\n' && i + 1 < text.size() && text[i + 1] != ' ' && text[i + 1] != '\n' &&
                        std::ranges::any_of(particles, [&](const std::string& particle) {
                          return std::string_view(text).substr(0, i).ends_with(particle);
                        });
    if (!within) joined += text[i];
  }
  return joined;
}

/// Whether a text set smaller than its size would fit its box at the full size with every word whole.
bool shrunkThoughItFits(const Setting& setting) {
  const engine::TextRun& run = setting.run;
  if (setting.layout.size >= run.style.size * 0.999F) return false;
  engine::TextRun full = run;
  if (!hasJapanese(run.text) && !run.style.itemised) full.text = joinedAsTheRulesAsk(run.text);
  full.style.minSize = full.style.size;
  const platform::TextLayout layout = platform::layOut(full);
  if (!layout.overflows && !layout.splitsWords) return true;
  if (!hasJapanese(run.text) || run.style.itemised) return false;
  full.text = joinedAfterParticles(run.text);
  const platform::TextLayout joined = platform::layOut(full);
  return !joined.overflows && !joined.splitsWords;
}

float widthOf(const std::string& text, const engine::TextRun& run, const platform::TextLayout& layout) {
  float ems = 0;
  for (const char32_t c : platform::decodeUtf8(text))
    ems += c == platform::inlayMark ? 1.4F : platform::fonts::advance(run.style.font, c);
  return ems * layout.size * layout.narrowing;
}

bool isWord(const std::string& token) {
  return std::ranges::any_of(token, [](unsigned char c) { return std::isalnum(c) || c >= 0x80; }) && token != "\uFFFC";
}

/// The last lines of an English sentence that hold one short word, where taking the word before it down as well would
/// fit and leave no number at the end of the line before.
std::vector<std::string> loneLastWords(const Setting& setting) {
  const platform::TextLayout& layout = setting.layout;
  std::vector<std::string> found;
  for (std::size_t i = 1; i < layout.lines.size(); ++i) {
    const bool joined = layout.wrapped[i - 1] || !endsSentence(trimmed(layout.lines[i - 1]));
    if (!joined || (i + 1 < layout.lines.size() && layout.wrapped[i])) continue;
    const std::vector<std::string> line = wordsOf(layout.lines[i]);
    const std::vector<std::string> before = wordsOf(layout.lines[i - 1]);
    if (std::ranges::count_if(line, isWord) != 1 || before.size() < 3) continue;
    const float box = setting.run.size.x > 0 ? setting.run.size.x : 1e9F;
    if (widthOf(layout.lines[i], setting.run, layout) >= 0.65F * box) continue;
    const bool fits = widthOf(before.back() + " " + layout.lines[i], setting.run, layout) <= box;
    const std::string& newEnd = before[before.size() - 2];
    if (fits && !hasDigit(newEnd) && newEnd != "and" && newEnd != "or") {
      found.push_back(layout.lines[i - 1] + " / " + layout.lines[i]);
    }
  }
  return found;
}

/// The first lines of an English paragraph that hold one short word and end no sentence, where taking the next word up
/// as well would fit, part no number from its word and leave more than one word behind.
std::vector<std::string> loneFirstWords(const Setting& setting) {
  const platform::TextLayout& layout = setting.layout;
  std::vector<std::string> found;
  for (std::size_t i = 0; i + 1 < layout.lines.size(); ++i) {
    const bool first = i == 0 || !layout.wrapped[i - 1];
    if (!first || !layout.wrapped[i]) continue;
    const std::vector<std::string> line = wordsOf(layout.lines[i]);
    const std::vector<std::string> next = wordsOf(layout.lines[i + 1]);
    const bool leavesOneBehind = next.size() == 2;
    if (line.size() != 1 || !isWord(line[0]) || endsClause(line[0]) || next.size() < 2 || leavesOneBehind) continue;
    const float box = setting.run.size.x > 0 ? setting.run.size.x : 1e9F;
    if (widthOf(layout.lines[i], setting.run, layout) >= 0.65F * box) continue;
    const bool fits = widthOf(layout.lines[i] + " " + next[0], setting.run, layout) <= box;
    if (fits && !hasDigit(next[0]) && !hasDigit(next[1]))
      found.push_back(layout.lines[i] + " / " + layout.lines[i + 1]);
  }
  return found;
}

/// Where a line ends with a number and the next starts with the arrow or sign beside it, or the other way round.
std::vector<std::string> partedSigns(const platform::TextLayout& layout) {
  const auto isSign = [](char32_t c) {
    return std::u32string_view(U"→←+-−×÷=＋－＝%％").find(c) != std::u32string_view::npos;
  };
  std::vector<std::string> found;
  for (std::size_t i = 0; i + 1 < layout.lines.size(); ++i) {
    const std::u32string line = platform::decodeUtf8(trimmed(layout.lines[i]));
    const std::u32string next = platform::decodeUtf8(layout.lines[i + 1]);
    if (line.empty() || next.empty()) continue;
    const char32_t end = line.back();
    const char32_t start = next.front();
    if ((isSign(end) && platform::isDigit(start)) || (platform::isDigit(end) && isSign(start)))
      found.push_back(layout.lines[i] + " / " + layout.lines[i + 1]);
  }
  return found;
}

/// Whether a line that the layout wrapped leaves a word, or little more, on a line of its own: the first or a middle
/// line of an English paragraph that ends no clause, its last line after a wrap, or the last few characters of a
/// Japanese one, or a short middle line of a Japanese one that ends with "の".
bool leavesAWordAlone(const Setting& setting) {
  const platform::TextLayout& layout = setting.layout;
  const float box = setting.run.size.x > 0 ? setting.run.size.x : 1e9F;
  const bool japanese = hasJapanese(setting.run.text);
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const bool last = !layout.wrapped[i];
    if (last && (i == 0 || !layout.wrapped[i - 1])) continue;  // a line that was not wrapped at all
    const std::string line = trimmed(layout.lines[i]);
    const float width = widthOf(line, setting.run, layout);
    if (japanese) {
      if (last && width < 2.05F * layout.size * layout.narrowing) return true;
      // "スキルの" between two lines, cut off from what it qualifies.
      const bool between = i > 0 && i + 1 < layout.lines.size();
      if (!last && between && line.ends_with("の") && width < 0.45F * box) return true;
      continue;
    }
    const std::size_t words = wordsOf(line).size();
    if (line.empty() || width >= 0.65F * box) continue;
    const bool first = i == 0 || !layout.wrapped[i - 1];
    const float cutOff = first ? 0.3F : 0.45F;
    if (last ? words == 1 : (words == 1 || width < cutOff * box) && !endsClause(line) && !endsSentence(line))
      return true;
  }
  return false;
}

/// Where an English sentence starts within a line and goes on past its end, though the text set with a line break
/// before each such sentence would fit at the same size and width, with every word whole, no word alone on a line, no
/// line before the last cut short at less than half the box, and no sentence run on.
std::vector<std::string> runOnSentences(const Setting& setting) {
  if (setting.layout.lines.empty()) return {};
  const platform::TextLayout& layout = setting.layout;
  std::string broken = setting.run.text;
  std::vector<std::string> found;
  for (std::size_t i = 0; i + 1 < layout.lines.size(); ++i) {
    const std::string& line = layout.lines[i];
    if (!layout.wrapped[i] || endsSentence(trimmed(line))) continue;
    std::size_t start = std::string::npos;  // of the last sentence that starts within the line
    for (std::size_t at = 1; at + 1 < line.size(); ++at) {
      const bool stop = std::string_view(".!?").find(line[at - 1]) != std::string_view::npos && line[at] == ' ';
      if (stop && std::isupper(static_cast<unsigned char>(line[at + 1]))) start = at + 1;
    }
    if (start == std::string::npos) continue;
    const std::string sentence = line.substr(start);
    const std::size_t place = broken.find(sentence);
    if (place == std::string::npos || place == 0 || broken[place - 1] != ' ') continue;
    broken[place - 1] = '\n';
    found.push_back(line + " / " + layout.lines[i + 1]);
  }
  if (found.empty()) return found;
  engine::TextRun apart = setting.run;
  apart.text = broken;
  apart.style.size = apart.style.minSize = layout.size;
  apart.style.narrowest = layout.narrowing;
  const Setting started{setting.where, apart, platform::layOut(apart)};
  const float box = setting.run.size.x > 0 ? setting.run.size.x : 1e9F;
  for (std::size_t i = 0; i + 1 < started.layout.lines.size(); ++i) {
    const std::string line = trimmed(started.layout.lines[i]);
    if (!started.layout.wrapped[i] || line.empty() || endsClause(line) || endsSentence(line)) continue;
    if (widthOf(line, apart, started.layout) < 0.5F * box) return {};
  }
  const bool fits = !started.layout.overflows && !started.layout.splitsWords && started.layout.size >= layout.size;
  // Nor is a range parted to keep a sentence whole: "Choose 1 of / 4 items".
  bool partsRange = false;
  for (std::size_t i = 0; i + 1 < started.layout.lines.size(); ++i) {
    const std::vector<std::string> line = wordsOf(started.layout.lines[i]);
    const std::vector<std::string> next = wordsOf(started.layout.lines[i + 1]);
    partsRange = partsRange || (started.layout.wrapped[i] && line.size() > 1 && !next.empty() &&
                                hasDigit(line[line.size() - 2]) && line.back().size() <= 3 && hasDigit(next[0]));
  }
  const bool whole = fits && !partsRange && !leavesAWordAlone(started) && partedNumbers(started.layout, false).empty();
  return whole && runOnSentences(started).empty() ? found : std::vector<std::string>();
}

/// Whether a text drawn narrower than its font would fit at its full width and size, on any number of lines its box
/// has room for, with every word whole, no short word alone on a line and every line break of its own that the
/// narrower setting keeps. One that has to shrink does so at its narrowest.
bool narrowedThoughItFits(const Setting& setting) {
  if (setting.layout.narrowing >= 0.999F || setting.layout.size < setting.run.style.size * 0.999F) return false;
  engine::TextRun full = setting.run;
  full.style.narrowest = 1;
  full.style.size = setting.layout.size;
  full.style.minSize = setting.layout.size;
  const Setting wide{setting.where, full, platform::layOut(full)};
  const auto ownBreaks = [](const platform::TextLayout& layout) { return std::ranges::count(layout.wrapped, false); };
  return !wide.layout.overflows && !wide.layout.splitsWords && !leavesAWordAlone(wide) &&
         ownBreaks(wide.layout) >= ownBreaks(setting.layout);
}

/// A blank or a picture's room between the last word of a line and the stop after it.
std::vector<std::string> gapsBeforeAStop(const platform::TextLayout& layout) {
  std::vector<std::string> found;
  for (const std::string& line : layout.lines) {
    const std::string end = trimmed(line);
    if (end.size() > 1 && std::string_view(".,;:!?").find(end.back()) != std::string_view::npos &&
        end[end.size() - 2] == ' ') {
      found.push_back(line);
    }
  }
  for (const engine::Vec2 inlay : layout.inlays) {
    for (const platform::TextLayout::Glyph& glyph : layout.glyphs) {
      const bool stop = std::u32string_view(U".,;:!?").find(glyph.character) != std::u32string_view::npos;
      const bool after = glyph.pen.x > inlay.x && glyph.pen.x - inlay.x < layout.inlaySize * 1.5F;
      const bool sameLine = std::abs(glyph.pen.y - (inlay.y - 0.38F * layout.size)) < layout.size * 0.5F;
      if (stop && after && sameLine && glyph.pen.x - (inlay.x + layout.inlaySize / 2) > 0.1F * layout.size) {
        found.push_back(fmt::format("a gap of {:.2f} ems between a picture and a stop",
                                    (glyph.pen.x - inlay.x - layout.inlaySize / 2) / layout.size));
      }
    }
  }
  return found;
}

std::string summary(const platform::TextLayout& layout) {
  std::string lines;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    lines += (i > 0 ? " | " : "") + layout.lines[i] + (layout.wrapped[i] ? "~" : "");
  }
  return fmt::format("{:.2f}\t{:.3f}\t{}", layout.size, layout.narrowing, lines);
}

/// Beside this file in the checkout that the test was built from. Not found by __FILE__: checkouts share compiled
/// objects, which may name another's path. The build folder links to the test's sources for its includes.
std::filesystem::path recordedLayouts(const std::string& language) {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return program / "../include/game-tests/tests/game" /
         (language == "ja" ? "japanese_layouts.tsv" : "english_layouts.tsv");
}

std::string whereOf(const Setting& setting) {
  std::string places;
  for (const std::string& place : setting.places) places += (places.empty() ? "" : ", ") + place;
  return places + ": " + setting.where;
}

struct Recorded {
  std::string where;
  std::string summary;
};

/// By key: where it was found, and its summary.
std::map<std::string, Recorded> readRecord(const std::string& language) {
  std::map<std::string, Recorded> record;
  std::ifstream file(recordedLayouts(language));
  for (std::string row; std::getline(file, row);) {
    // where, text, box and style, then the summary
    const std::size_t where = row.find('\t');
    const std::size_t text = row.find('\t', where + 1);
    const std::size_t style = row.find('\t', text + 1);
    if (style == std::string::npos) continue;
    record[row.substr(where + 1, style - where - 1)] = {row.substr(0, where), row.substr(style + 1)};
  }
  return record;
}

/// Every text set as the snapshot of its language has it, or the snapshot rewritten with RECORD_LAYOUTS set. A change
/// of the rules shows here every text that it moves, and the snapshot is recorded again with it once each is read.
void compareWithRecord(const Settings& settings, const std::string& language) {
  if (std::getenv("RECORD_LAYOUTS") != nullptr) {
    std::ofstream file(recordedLayouts(language));
    for (const auto& [key, setting] : settings)
      file << whereOf(setting) << '\t' << key << '\t' << summary(setting.layout) << '\n';
    std::cout << fmt::format("{}: recorded {} layouts in {}\n", language, settings.size(),
                             recordedLayouts(language).string());
    return;
  }
  const std::map<std::string, Recorded> record = readRecord(language);
  ASSERT_FALSE(record.empty()) << recordedLayouts(language) << " holds no layouts";
  std::size_t moved = 0;
  std::size_t added = 0;
  for (const auto& [key, setting] : settings) {
    const auto old = record.find(key);
    const std::string now = summary(setting.layout);
    if (old == record.end()) {
      ++added;
      std::cout << fmt::format("new: {}\n  {}\n  now {}\n", whereOf(setting), key, now);
    } else if (old->second.summary != now) {
      ++moved;
      std::cout << fmt::format("moved: {}\n  {}\n  was {}\n  now {}\n", whereOf(setting), key, old->second.summary,
                               now);
    }
  }
  std::size_t gone = 0;
  for (const auto& [key, old] : record) {
    if (settings.contains(key)) continue;
    ++gone;
    std::cout << fmt::format("gone: {}\n  {}\n  was {}\n", old.where, key, old.summary);
  }
  std::cout << fmt::format("{}: {} texts, {} moved, {} new, {} gone\n", language, settings.size(), moved, added, gone);
  EXPECT_EQ(moved + added + gone, 0U) << language << ": " << moved << " moved, " << added << " new, " << gone
                                      << " gone since " << recordedLayouts(language).filename()
                                      << " was recorded; read each, then record it again with RECORD_LAYOUTS=1";
}

struct Findings {
  std::map<std::string, std::vector<std::string>> byRule;
  std::size_t texts = 0;
  std::size_t wraps = 0;
};

Findings check(const Settings& settings, bool english) {
  Findings findings;
  for (const auto& [key, setting] : settings) {
    ++findings.texts;
    findings.wraps += std::ranges::count(setting.layout.wrapped, true);
    const std::string where = setting.where + ": " + setting.run.text;
    const auto note = [&](const std::string& rule, const std::vector<std::string>& found) {
      for (const std::string& what : found) findings.byRule[rule].push_back(what + "  in " + where);
    };
    if (shrunkThoughItFits(setting)) {
      note("shrunk though it fits at its full size",
           {fmt::format("{:.1f} for {}", setting.layout.size, setting.run.style.size)});
    }
    if (narrowedThoughItFits(setting)) {
      note("narrowed though it fits at its full width", {fmt::format("{:.3f}", setting.layout.narrowing)});
    }
    note("a number parted from the arrow or sign beside it", partedSigns(setting.layout));
    note("an own break between two changes joined", joinedChanges(setting));
    if (!english) continue;
    note("a number parted from its word", partedNumbers(setting.layout, setting.run.style.itemised));
    note("a short word alone on the first line", loneFirstWords(setting));
    if (!setting.run.style.itemised) note("a sentence run on where it could start a line", runOnSentences(setting));
    if (!setting.run.style.itemised) note("an own break kept inside a sentence", keptOwnBreaks(setting.layout));
    note("a short word alone on the last line", loneLastWords(setting));
    note("a gap before a stop", gapsBeforeAStop(setting.layout));
  }
  return findings;
}

void report(const Findings& findings, const std::string& language) {
  std::cout << fmt::format("{}: {} texts, {} wraps\n", language, findings.texts, findings.wraps);
  for (const auto& [rule, found] : findings.byRule) {
    std::cout << fmt::format("  {}: {}\n", rule, found.size());
    for (const std::string& what : found) ADD_FAILURE() << rule << ": " << what;
  }
}

TEST(EveryLine, OfEnglishTextsIsSetAsATypesetterWouldAndAsRecorded) {
  const Settings settings = everyText("en");
  report(check(settings, true), "en");
  compareWithRecord(settings, "en");
}

TEST(EveryLine, OfJapaneseTextsIsSetAsATypesetterWouldAndAsRecorded) {
  const Settings settings = everyText("ja");
  report(check(settings, false), "ja");
  compareWithRecord(settings, "ja");
}

}  // namespace
}  // namespace harness
