// Lays out every text of every scene, template and panel, in both languages.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "engine/content.h"
#include "engine/json.h"
#include "engine/locale.h"
#include "engine/world.h"
#include "platform/phrases.h"
#include "platform/text_layout.h"
#include "platform/utf8.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "tools/harness/screen.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/スキル効果/スキル効果.h"
#include "スクリプト/ボススキル/ボススキル効果.h"
#include "スクリプト/ボススキルの処理.h"
#include "スクリプト/対象.h"
#include "スクリプト/選択パネル.h"

namespace harness {
namespace {

using game::含む;
using game::盤面;

constexpr float smallestText = 22;
constexpr float smallestTarget = 90;

bool hasJapanese(const std::string& text) {
  // In UTF-8, kana and kanji begin with these bytes. The wide brackets of the English texts do not.
  return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xe3 && byte <= 0xe9; });
}

bool rightlyJapanese(const std::string& text) {
  return 含む(text, "日本語") || 含む(text, "言語") || 含む(text, "五列勝負");
}

/// How large the player can get to see it: what lies in these holders is enlarged while it is held.
float largestScale(Object object) {
  static const std::map<std::string, float> zooms{
      {"カード一覧", 0.975F},   {"特殊カード一覧", 0.975F}, {"控え場所0", 0.975F}, {"控え場所1", 0.975F},
      {"控え場所2", 0.975F},    {"控え場所3", 0.975F},      {"控え場所4", 0.975F}, {"スキル一覧", 1.2F},
      {"スキルスロット", 1.2F}, {"ボススキル一覧", 1.25F},  {"ボススキル", 1.25F}};
  float scale = 1;
  for (; object; object = object.parent()) {
    if (const auto zoom = zooms.find(object.parent().name()); zoom != zooms.end()) return scale * zoom->second;
    if (object.parent().parent().name() == "カードビュー") return scale * 0.7F;
    if (object.scale() > 0.05F) scale *= object.scale();  // less than that is waiting to pop up
  }
  return scale;
}

bool isKatakana(char32_t c) { return c >= U'ァ' && c <= U'ヿ' && c != U'・'; }
bool isKana(char32_t c) { return (c >= U'ぁ' && c <= U'ゟ') || isKatakana(c); }
bool isKanji(char32_t c) { return (c >= U'\u3400' && c <= U'\u9fff') || c == U'々'; }
bool isDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９'); }
bool isLatin(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'ａ' && c <= U'ｚ') ||
         (c >= U'Ａ' && c <= U'Ｚ') || isDigit(c);
}
bool among(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

/// Where the lines of a Japanese text part what a reader keeps together: each wrap inside a katakana word, a Latin
/// word or a number, between a number and the word that counts it, or that leaves a mark at a line's start or end
/// that may not stand there; and each line break of the text's own inside a phrase, right after a wrap.
std::vector<std::string> misbreaks(const platform::TextLayout& layout) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i + 1 < layout.lines.size(); ++i) {
    const std::u32string line = platform::decodeUtf8(layout.lines[i]);
    const std::u32string next = platform::decodeUtf8(layout.lines[i + 1]);
    if (line.empty() || next.empty()) continue;
    const char32_t before = line.back();
    const char32_t after = next.front();
    const bool number = isDigit(before) || (line.size() > 1 && isDigit(line[line.size() - 2]) && among(before, U"%％"));
    const char* what = nullptr;
    if (!layout.wrapped[i]) {
      const bool lastOfText = i + 2 == layout.lines.size();
      const bool particle = after >= U'ぁ' && after <= U'ゟ';
      const bool within =
          (isKana(before) || isKanji(before)) && particle && !platform::phraseStarts(line + next)[line.size()];
      if (i > 0 && layout.wrapped[i - 1] && within && !lastOfText) what = "own line break inside a phrase after a wrap";
    } else if (isKatakana(before) && isKatakana(after)) {
      what = "inside a katakana word";
    } else if (isLatin(before) && isLatin(after)) {
      what = "inside a Latin word or a number";
    } else if (number && (isKana(after) || isKanji(after) || isLatin(after) || after == U'\uFFFC')) {
      what = "between a number and its word";
    } else if (among(after,
                     U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー〜～・…‥、。，．：；！？!?)"
                     U"）」』】〕〉》ゝゞヽヾ々") ||
               among(before, U"（「『【〔〈《(")) {
      what = "against kinsoku";
    }
    if (what != nullptr) found.push_back(std::string(what) + ": " + layout.lines[i] + " / " + layout.lines[i + 1]);
  }
  return found;
}

bool hasDigit(std::string_view word) {
  return std::ranges::any_of(word, [](char c) { return c >= '0' && c <= '9'; });
}
bool endsClause(std::string_view word) {
  return !word.empty() && std::string_view(".,;:!?)").find(word.back()) != std::string_view::npos;
}

std::vector<std::string> wordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream split(line);
  for (std::string word; split >> word;) words.push_back(word);
  return words;
}

/// Where the lines of an English text part a number or an ordinal from the word that it counts: the word after it, or
/// the one before it where it ends a clause or stands in a list ("the rows 3 and 1").
std::vector<std::string> englishMisbreaks(const platform::TextLayout& layout) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i + 1 < layout.lines.size(); ++i) {
    const std::vector<std::string> line = wordsOf(layout.lines[i]);
    const std::vector<std::string> next = wordsOf(layout.lines[i + 1]);
    if (!layout.wrapped[i] || line.empty() || next.empty() || endsClause(line.back())) continue;
    const bool lastInParagraph = next.size() == 1 && !layout.wrapped[i + 1];
    const bool listed = next.size() > 1 && (next[1] == "and" || next[1] == "or");
    const bool named = hasDigit(next.front()) && (endsClause(next.front()) || lastInParagraph || listed);
    if (hasDigit(line.back()) || named) {
      found.push_back("a number parted from its word: " + layout.lines[i] + " / " + layout.lines[i + 1]);
    }
  }
  return found;
}

void checkBreaks(const platform::TextLayout& layout, const std::string& where, bool japanese = true) {
  for (const std::string& misbreak : japanese ? misbreaks(layout) : englishMisbreaks(layout))
    ADD_FAILURE() << "breaks badly, " << misbreak << " in " << where;
}

void checkText(const engine::Text& text) {
  const engine::Words words = text.words();
  const std::string where = text.object().path() + ": " + text.get();
  EXPECT_EQ(words.ja.empty(), words.en.empty()) << "untranslated: " << where;
  if (text.get().empty()) return;

  const platform::TextLayout layout = platform::layOut(engine::textRunOf(text));
  EXPECT_EQ(layout.missing, "") << "no glyph: " << where;
  EXPECT_FALSE(layout.overflows) << "overflows: " << where;
  EXPECT_FALSE(含む(text.get(), "{") && !含む(text.get(), "{fmt}")) << "unfilled: " << where;
  EXPECT_FALSE(hasJapanese(words.en) && !rightlyJapanese(words.en)) << "Japanese: " << where;
  EXPECT_GE(std::round(layout.size * largestScale(text.object())), smallestText) << "small: " << where;
  checkBreaks(layout, where, hasJapanese(text.get()));
}

const engine::Value& bakedPictures() {
  static const engine::Value pictures = [] {
    std::ostringstream text;
    text << std::ifstream(engine::assetFolder() + "/pictures.json").rdbuf();
    return engine::json::parse(text.str());
  }();
  return pictures;
}

void checkAll(Object root) {
  forEachObject(root, [](Object object) {
    if (const auto text = object.get<engine::Text>()) checkText(*text);
    if (const auto image = object.get<engine::Image>(); image && !image->sprite.empty() && image->sprite != "blank") {
      EXPECT_TRUE(bakedPictures().has(image->sprite)) << "no picture: " << image->sprite << " at " << object.path();
    }
    if (object.get<engine::Control>()) {
      const float side = std::min(object.size().x, object.size().y) * largestScale(object);
      EXPECT_GE(std::round(side), smallestTarget) << "hard to hit: " << object.path();
    }
  });
}

class Texts : public testing::TestWithParam<const char*> {
 protected:
  Program program;
};

TEST_P(Texts, OfTheMenu) {
  program.launch();
  setLanguage(GetParam());
  checkAll(engine::sceneRoot());
}

TEST_P(Texts, OfTheTutorial) {
  program.launch();
  engine::loadScene("チュートリアル");
  program.settle();
  setLanguage(GetParam());
  checkAll(盤面._ゲーム画面);
}

TEST_P(Texts, OfEveryTemplateOfARun) {
  startRun(program, {.leader = 4, .language = GetParam(), .levelled = {"all"}});
  checkAll(engine::sceneRoot());
}

TEST_P(Texts, OfCardsAndSkillsLateInAFirstRun) {
  startRun(program, {.leader = 4, .language = GetParam()});
  game::状態::_追加スキルバフ = game::状態::_追加スキルダメージ = game::状態::_追加ボルトダメージ = 1000;
  game::状態::_このターン発動したスキル数 = 20;
  for (const Object holder : {盤面._カード一覧, 盤面._特殊カード一覧, 盤面._スキル一覧}) checkAll(holder);
}

TEST_P(Texts, OfTheCardsThatAreFilledInOnTheBoard) {
  startRun(program, {.leader = 4, .mode = "ハード", .language = GetParam()});
  for (const Object skill : 盤面._ボススキル一覧.children()) checkAll(putBossSkill(skill.name()));
  for (const Object enemy : 盤面._敵一覧.children()) {
    hold(putEnemy(3, enemy.name(), 10).worldPosition());
    wait(0.2);
    checkAll(findByPath("敵の詳細"));
    release();
  }
}

TEST_P(Texts, OfEveryOpenEvent) {
  for (const engine::Value& event : engine::content("イベント")) {
    for (const engine::Value& panel : event["panels"].asList()) {
      startRun(program, {.leader = 4, .language = GetParam()});
      giveSkill("Aレア-鯰の加護", 盤面._スキルスロット);
      giveItem("コモン-竜の玉");
      game::状態::_信用ポイント = 100;
      openPanel(program, panel["name"].asString());
      checkAll(topPanel());
    }
  }
}

// The scripts take over the texts that they write, and a language switch shows at once in every one of them.
TEST(TextsOfSkills, AreTakenOverWhereWrittenAndSwitchLanguageAtOnce) {
  Program program;
  startRun(program, {.leader = 4});
  std::vector<engine::Ref<engine::Text>> texts;
  for (const Object skill : 盤面._スキル一覧.children()) {
    const auto text = skill.get<game::スキルの処理>()->_スキル効果テキスト;
    const game::スキル効果* row = game::効果表<game::スキル効果>::探す(skill.name());
    const bool written = row != nullptr && row->文;
    EXPECT_EQ(game::翻訳が書いている(text), !written || skill.name() == "Cコモン-説教") << skill.name();
    texts.push_back(text);
  }
  for (const Object bossSkill : 盤面._ボススキル一覧.children()) {
    const auto text = bossSkill.get<game::ボススキルの処理>()->_スキル効果テキスト;
    const game::ボススキル効果* row = game::ボススキルの表::探す(bossSkill.name());
    EXPECT_EQ(game::翻訳が書いている(text), row == nullptr || !row->文) << bossSkill.name();
    texts.push_back(text);
  }

  for (const char* language : {"en", "ja"}) {
    setLanguage(language);
    for (const auto& text : texts) {
      EXPECT_FALSE(text->get().empty()) << text.object().path();
      EXPECT_EQ(hasJapanese(text->get()), language == std::string_view("ja")) << text.object().path();
    }
  }
}

// At 844 x 390 points, a phone's screen in landscape, the board is letterboxed by its height: a design unit is
// 390 / 1080 = 0.36 points. What the player reads while playing must be 8 points there, 22 units, and what the boss
// card and every hand card says 9 points, 25 units: its size at rest, once it has shrunk to fit.
constexpr float boardText = 22;
constexpr float cardText = 25;

void checkAtRest(Object root) {
  forEachObject(root, [](Object object) {
    const auto text = object.get<engine::Text>();
    if (!text || !text->enabled() || text->get().empty() || !isOnStage(object)) return;
    const bool onCard = isWithin(object, 盤面._ボススキル) ||
                        std::ranges::any_of(盤面._控え場所, [&](Object slot) { return isWithin(object, slot); });
    EXPECT_GE(drawnTextSize(*text), onCard ? cardText : boardText)
        << "small at rest: " << object.path() << ": " << text->get();
    const platform::TextLayout layout = platform::layOut(engine::textRunOf(*text));
    EXPECT_FALSE(layout.overflows) << "overflows at rest: " << object.path() << ": " << text->get();
    checkBreaks(layout, object.path() + ": " + text->get(), hasJapanese(text->get()));
  });
}

/// Every card, skill and boss skill in its place on a full board, five cards and five skills at a time.
TEST_P(Texts, OfTheBoardAtPhoneSize) {
  startRun(program, {.leader = 4, .mode = "ハード", .language = GetParam()});
  for (int row = 1; row <= 5; ++row) {
    putAlly(row, {.name = "コモン-にわか", .power = 88888});
    putEnemy(row, "", 99999);
  }
  for (const Object item : 盤面._アイテム一覧.children()) giveItem(item.name());
  std::vector<std::string> skills;
  for (const Object skill : 盤面._スキル一覧.children()) skills.push_back(skill.name());
  std::vector<std::string> bosses;
  for (const Object boss : 盤面._ボススキル一覧.children()) bosses.push_back(boss.name());
  std::vector<std::string> cards;
  for (const Object holder : {盤面._カード一覧, 盤面._特殊カード一覧}) {
    for (const Object card : holder.children()) cards.push_back(card.name());
  }
  for (std::size_t round = 0; round < std::max({skills.size(), bosses.size() * 5, cards.size()}); round += 5) {
    removeChildren(盤面._スキルスロット);
    for (std::size_t i = round; i < std::min(round + 5, skills.size()); ++i) giveSkill(skills[i], 盤面._スキルスロット);
    for (std::size_t i = round; i < std::min(round + 5, cards.size()); ++i) {
      putHandCard(static_cast<int>(i - round) + 1, {.name = cards[i]});
    }
    if (round / 5 < bosses.size()) putBossSkill(bosses[round / 5]);
    checkAtRest(engine::sceneRoot());
  }
}

// The tails of the boss card's last line (of "p" and "y", or of a bracket) reach a quarter of an em below its
// baseline; they stay on the paper, clear of the tab that says whose side is whose.
TEST_P(Texts, OfEveryBossSkillEndAboveTheTab) {
  startRun(program, {.leader = 4, .mode = "ハード", .language = GetParam()});
  for (const Object bossSkill : 盤面._ボススキル一覧.children()) {
    const Object card = putBossSkill(bossSkill.name());
    const Object effect = card.find("テキスト（スキル効果）");
    const platform::TextLayout layout = platform::layOut(engine::textRunOf(*effect.get<engine::Text>()));
    ASSERT_FALSE(layout.glyphs.empty()) << bossSkill.name();
    const float baseline = std::ranges::min(layout.glyphs, {}, [](const auto& glyph) { return glyph.pen.y; }).pen.y;
    const Object tab = card.find("注");
    constexpr float margin = 2;
    EXPECT_GE(effect.position().y + baseline - 0.25F * layout.size, tab.position().y + tab.size().y / 2 + margin)
        << bossSkill.name() << ": " << effect.get<engine::Text>()->get();
  }
}

/// The largest size, in steps of 1 %, at which the text fits in its box with every word whole, when wrapping costs
/// nothing.
float largestFittingSize(engine::TextRun run) {
  const float largest = run.style.size;
  for (float size = largest;; size -= largest / 100) {
    run.style.size = run.style.minSize = size;
    const platform::TextLayout layout = platform::layOut(run);
    if ((!layout.overflows && !layout.splitsWords) || size <= largest / 2) return size;
  }
}

// A skill's text on an offer takes more lines before it is set much smaller than its neighbours: not much smaller
// than the largest size at which its lines, as written, fit when wrapped (a little, and a step of shrinking, less).
TEST_P(Texts, OfEverySkillOnOfferWrapBeforeTheyShrink) {
  startRun(program, {.leader = 4, .language = GetParam()});
  openPanel(program, "コモンイベント1");
  const Object place = findByPath("選択肢1");
  ASSERT_TRUE(place);
  for (const Object skill : 盤面._スキル一覧.children()) {
    const Object shown = game::スキルを提示(skill, place);
    const auto& text = *shown.find("テキスト（スキル効果）").get<engine::Text>();
    const engine::TextRun run = engine::textRunOf(text);
    const platform::TextLayout layout = platform::layOut(run);
    EXPECT_GE(layout.size, largestFittingSize(run) * 0.82F) << skill.name() << ": " << text.get();
    checkBreaks(layout, skill.name() + ": " + text.get(), hasJapanese(text.get()));
    removeNow(shown);
  }
}

// Every skill in each place where a panel offers one, or shows one to forget.
TEST(TextsOfSkills, BreakTheirLinesBetweenPhrasesInEveryPanelThatShowsThem) {
  Program program;
  for (const char* panel : {"コモンイベント1", "コモンイベント2"}) {
    startRun(program, {.leader = 4, .language = "ja"});
    giveSkill("Aコモン-ボルト", 盤面._スキルスロット);
    openPanel(program, panel);
    for (int n = 1; n <= 4; ++n) {
      const Object place = findByPath("選択肢" + std::to_string(n));
      if (!place) continue;
      for (const Object skill : 盤面._スキル一覧.children()) {
        const Object shown = game::スキルを提示(skill, place);
        const auto& text = *shown.find("テキスト（スキル効果）").get<engine::Text>();
        checkBreaks(platform::layOut(engine::textRunOf(text)), place.path() + ": " + text.get());
        removeNow(shown);
      }
    }
  }
}

/// The characters that a line shows, without its blanks.
std::size_t shownCount(const std::string& line) {
  return std::ranges::count_if(platform::decodeUtf8(line), [](char32_t c) { return c != U' ' && c != U'\u3000'; });
}

/// Whether a line of the text's own closes a sentence, which never runs on into the next line: with a full stop or a
/// closing mark, or with a polite ending, as every save notice does.
bool endsSentence(const std::string& line) {
  static const std::vector<std::string> endings{"。",   "！",     "？",     "」",   "』",    "）",
                                                "ます", "ません", "ました", "です", "でした"};
  return std::ranges::any_of(endings, [&](const std::string& ending) { return line.ends_with(ending); });
}

/// The lines of the text's own that end a sentence but run on into the next line in its layout.
std::vector<std::string> runOnSentences(const engine::TextRun& run) {
  const platform::TextLayout layout = platform::layOut(run);
  std::set<std::size_t> ends;  // where the layout ends a line that it did not wrap, in characters shown
  std::size_t shown = 0;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    shown += shownCount(layout.lines[i]);
    if (!layout.wrapped[i]) ends.insert(shown);
  }
  std::vector<std::string> runOn;
  shown = 0;
  std::istringstream lines(run.text);
  for (std::string line; std::getline(lines, line);) {
    shown += shownCount(line);
    if (!lines.eof() && endsSentence(line) && !ends.contains(shown)) runOn.push_back(line);
  }
  return runOn;
}

/// The wraps of a layout that start a line with a particle, parted from the file name or path that it follows.
std::vector<std::string> particlesParted(const platform::TextLayout& layout) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i + 1 < layout.lines.size(); ++i) {
    const std::u32string line = platform::decodeUtf8(layout.lines[i]);
    const std::u32string next = platform::decodeUtf8(layout.lines[i + 1]);
    if (!layout.wrapped[i] || line.empty() || next.empty()) continue;
    const char32_t before = line.back();
    if (among(next.front(), U"はがをにのとへでもや") && (isLatin(before) || among(before, U"./-_ \u00a0")))
      found.push_back(layout.lines[i] + " / " + layout.lines[i + 1]);
  }
  return found;
}

// Save notices on the title are one to a line, whichever follows which: a line break after a sentence is kept. Two
// of them fit the plate unwrapped, so they are also set in a plate half as wide, as four of them would be wrapped.
// However they wrap, a file's name or a link's path keeps the particle after it.
TEST(TextsOfTheTitle, KeepEverySaveNoticeOnALineOfItsOwn) {
  Program program;
  program.launch();
  setLanguage("ja");
  engine::TextRun plate =
      engine::textRunOf(*engine::sceneRoot().search("セーブの知らせ").find("テキスト").get<engine::Text>());
  const auto filled = [](const std::string& notice, const std::string& name) {
    return 含む(notice, "{1}") ? fmt::format(fmt::runtime(notice), 5, 4, 2, 3)
                               : fmt::format(fmt::runtime(notice), name);
  };
  std::vector<std::string> notices;
  for (const engine::Value& notice : engine::content("セーブの知らせ"))
    notices.push_back(filled(notice["text"]["ja"].asString(), "save.damaged-1.json"));
  for (const std::string& name : {"save.newer-12.json", "/home/player/.local/share/synced/five-rows/save.json"}) {
    for (const engine::Value& notice : engine::content("セーブの知らせ")) {
      plate.text = filled(notice["text"]["ja"].asString(), name);
      for (float width : {plate.size.x, plate.size.x * 0.75F, plate.size.x / 2}) {
        engine::TextRun narrow = plate;
        narrow.size = {width, plate.size.y * 2};
        EXPECT_THAT(particlesParted(platform::layOut(narrow)), testing::IsEmpty()) << width << ": " << plate.text;
      }
    }
  }
  for (const std::string& first : notices) {
    for (const std::string& second : notices) {
      plate.text = first + "\n" + second;
      EXPECT_THAT(runOnSentences(plate), testing::IsEmpty()) << plate.text;
      engine::TextRun narrow = plate;
      narrow.size = {plate.size.x / 2, plate.size.y * 2};
      EXPECT_THAT(runOnSentences(narrow), testing::IsEmpty()) << "half as wide: " << plate.text;
    }
  }
}

// Each licence in the game's licences folder is of a work that the credits name, in both languages: a licence that
// ships without its work named there, or one that this table has no name for, fails.
TEST(TextsOfTheCredits, NameTheWorkOfEveryLicenceThatShips) {
  const std::map<std::string, std::string> works{
      {"budoux.txt", "BudouX"},
      {"fluent-emoji.txt", "Fluent Emoji"},
      {"fmt.txt", "{fmt}"},
      {"freetype.txt", "FreeType"},
      {"libunibreak.txt", "libunibreak"},
      {"m-plus.txt", "M PLUS 2"},
      {"musescore-general.txt", "MuseScore General SoundFont"},
      {"nlohmann-json.txt", "JSON for Modern C++"},
      {"rocknroll-one.txt", "RocknRoll One"},
      {"sdl2-image.txt", "SDL2_image"},
      {"sdl2-mixer.txt", "SDL2_mixer"},
      {"sdl2.txt", "SDL2"},
      {"vorbis.txt", "Vorbis"},
  };
  std::string ja;
  std::string en;
  for (const engine::Value& entry : engine::content("クレジット")) {
    ja += entry["text"].asWords().ja + "\n";
    en += entry["text"].asWords().en + "\n";
  }
  int licences = 0;
  for (const auto& file : std::filesystem::directory_iterator(engine::assetFolder() + "/licences")) {
    const std::string name = file.path().filename().string();
    ++licences;
    const auto work = works.find(name);
    if (work == works.end()) {
      ADD_FAILURE() << name << " ships: name its work in the credits, and here";
      continue;
    }
    EXPECT_TRUE(含む(ja, work->second) && 含む(en, work->second))
        << name << ": the credits never name " << work->second;
  }
  EXPECT_EQ(licences, std::ssize(works)) << "every licence named here ships";
}

/// Every Japanese text in the content, at any depth of its table.
void forEachJapaneseText(const engine::Value& value, const std::function<void(const std::string&)>& visit) {
  if (value.isList()) {
    for (const engine::Value& element : value.asList()) forEachJapaneseText(element, visit);
  } else if (value.isRecord()) {
    for (const auto& [key, element] : value.asRecord()) {
      if (key == "ja" && element.isString()) visit(element.asString());
      forEachJapaneseText(element, visit);
    }
  }
}

// Event stories, the tutorial's lines, the mayor's and any text to come: a sentence that ends a line of the text's
// own ends it in every box, wrapped or shrunk.
TEST(TextsOfTheContent, EndTheirLineWhereASentenceEndsIt) {
  const engine::TextStyle style{.size = 32, .minSize = 24};
  std::size_t checked = 0;
  for (const auto& file : std::filesystem::directory_iterator(engine::assetFolder() + "/content")) {
    if (file.path().extension() != ".json") continue;
    std::ifstream read(file.path());
    const engine::Value table = engine::json::parse(std::string(std::istreambuf_iterator<char>(read), {}));
    forEachJapaneseText(table, [&](const std::string& text) {
      if (!含む(text, "\n")) return;
      for (const engine::Vec2 box : {engine::Vec2{360, 0}, engine::Vec2{640, 0}, engine::Vec2{900, 160}}) {
        EXPECT_THAT(runOnSentences({.text = text, .style = style, .size = box}), testing::IsEmpty())
            << file.path().filename() << " at " << box.x << ": " << text;
      }
      ++checked;
    });
  }
  EXPECT_GT(checked, 100);
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, Texts, testing::Values("ja", "en"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace harness
