/*
 * Answers dotted queries such as "enemy.2.name". Path hands out the parts from the left, resolve
 * chooses a helper by the first part, and the helper takes as many more as it understands. What
 * remains comes back to ask, which accepts a final "count" on answers that carry one and refuses
 * anything else. Answers that stand for a stored value also carry a function to write it. Helpers
 * that look at the board call requireBoard before touching it.
 */
#include "tools/scenario/queries.h"

#include <algorithm>
#include <numeric>

#include "engine/content.h"
#include "engine/drawing.h"
#include "engine/table.h"
#include "platform/text_layout.h"
#include "tools/harness/arranging.h"
#include "tools/scenario/fields.h"
#include "スクリプト/カードの処理.h"
#include "スクリプト/カードプレイ時の処理.h"
#include "スクリプト/パネル.h"
#include "スクリプト/対象.h"
#include "スクリプト/敵の処理.h"

namespace scenario {

namespace {

using engine::Object;
using game::対象;
using game::盤面;
using game::陣;
using harness::fail;
using Strings = std::vector<std::string>;

/// The parts of a query between its dots, taken from the left.
class Path {
 public:
  // Keeps views, not copies, so the query's characters must outlive the Path.
  explicit Path(std::string_view query) : query_(query), rest_(query) {}

  /// Empty at the end.
  std::string next() {
    std::string part(rest_.substr(0, rest_.find('.')));
    // The extra 1 is the dot, and the last part has none, hence the min: "a.b" loses 2 characters,
    // then 1.
    rest_.remove_prefix(std::min(rest_.size(), part.size() + 1));
    return part;
  }
  // For names that may hold dots themselves. It empties the path, so ask finds nothing left over.
  std::string rest() { return std::string(std::exchange(rest_, {})); }
  [[noreturn]] void unknown() const { fail("unknown query \"{}\"", query_); }

 private:
  std::string_view query_;
  std::string_view rest_;
};

Answer nothing() { return {"-"}; }
Answer number(std::int64_t value) { return {std::to_string(value)}; }

// Without a write function the answer can be read but not set.
Answer flag(bool value, const std::function<void(bool)>& write = {}) {
  Answer answer{value ? "true" : "false"};
  if (write) answer.write = [write](const std::string& text) { write(toBool(text)); };
  return answer;
}

Answer list(const Strings& elements) {
  // The count comes from the elements and not from the commas, so it stays right when an element
  // holds a comma.
  return {fmt::format("{}", fmt::join(elements, ",")), Answer::Kind::list, std::ssize(elements)};
}

template <class Range, class Show>
Answer list(const Range& range, Show show) {
  Strings elements;
  for (const auto& element : range) elements.emplace_back(show(element));
  return list(elements);
}

Answer namesIn(Object holder) {
  return list(holder.children(), [](Object child) { return child.name(); });
}

Answer powers(陣 side, Path& path) {
  harness::requireBoard();
  std::vector<int> present;
  Strings all;
  for (const int row : game::全列) {
    const 対象 place(side, row);
    if (place) present.push_back(place.パワー());
    // An empty place keeps its position in the full list but is left out of the figures below.
    // Powers of 3 and 5 with an empty place between them read "3,-,5", with a count of 2 and a sum
    // of 8.
    all.push_back(place ? std::to_string(place.パワー()) : "-");
  }
  const std::string part = path.next();
  if (part.empty()) return list(all);
  // Handled here and not in ask, whose count would include the empty places.
  if (part == "count") return number(std::ssize(present));
  if (part == "sum") return number(std::accumulate(present.begin(), present.end(), std::int64_t{0}));
  if (part != "sorted") path.unknown();
  std::ranges::sort(present);
  return list(present, [](int power) { return std::to_string(power); });
}

Answer cardPower(Object card) {
  return {.text = std::to_string(game::カードのパワー(card)),
          .write = [card](const std::string& text) { game::カードのパワーを(card, toInt(text)); }};
}

Answer power(対象 place) {
  // The three sides keep their power in different places: on the card, on the enemy's object and
  // on the ally's place.
  if (place.側 == 陣::控え) return cardPower(place.物());
  return place.側 == 陣::敵 ? fieldOf(place.物(), "_敵のパワー") : fieldOf(place.場所(), "_味方のパワー");
}

/// An ally goes by the card whose picture it shows.
std::string nameOf(対象 place) {
  if (place.側 != 陣::味方) return place.名前();
  return std::string(game::画像(place.場所().child(0).lastChild(), "マスク/味方画像")->spriteName());
}

Answer enemyMark(対象 place, const std::string& mark) {
  const Object awe = place.物().find("畏怖");
  if (mark == "awed") return flag(awe.active(), [awe](bool on) { awe.setActive(on); });
  // The caller lets through just "awed" and "voided", so this is the latter. It reads true when
  // the badge is enabled and its object is active in the tree; writing changes only the enabling.
  const auto badge = place.敵の中身()->_効果無効;
  return flag(badge->enabled() && badge.object().activeInTree(), [badge](bool on) { badge->setEnabled(on); });
}

/// The drawn height of a card's effect text, in screen units.
/// "text-size", or "text-narrowing": how much narrower than its font the text is drawn, 1 where it is not.
Answer textSize(Object card, const char* text, const std::string& part) {
  const auto found = card.search(text).get<engine::Text>();
  if (!found) fail("{} has no text {}", card.name(), text);
  if (part == "text-narrowing") {
    // Kind::real gives the comparison a margin, which a value rounded to four digits needs.
    return {fmt::format("{:.4g}", platform::layOut(engine::textRunOf(*found)).narrowing), Answer::Kind::real};
  }
  return {fmt::format("{:.4g}", harness::drawnTextSize(*found)), Answer::Kind::real};
}

bool measuresText(const std::string& part) { return part == "text-size" || part == "text-narrowing"; }

Answer onePlace(陣 side, Path& path) {
  harness::requireBoard();
  const 対象 place(side, toRow(path.next()));
  const std::string part = path.next();
  if (part.starts_with('_')) {
    // An ally's fields sit on the place itself and can be read while it is empty. Those of the
    // other sides sit on the occupant, so an empty place fails.
    if (side == 陣::味方) return fieldOf(place.場所(), part);
    if (!place) fail("place {} is empty, and so has no field {}", place.列, part);
    return fieldOf(place.物(), part);
  }
  if (part == "fruits") {
    const Strings fruits = game::見えている果物(side == 陣::味方 ? place.場所() : place.物());
    // An empty place that shows no fruits answers "-", while an occupied one without fruits
    // answers an empty list.
    return !place && fruits.empty() ? nothing() : list(fruits);
  }
  const bool isMark = side == 陣::敵 && (part == "awed" || part == "voided");
  const bool isSize = side == 陣::控え && measuresText(part);
  // Checked before emptiness, so that a misspelt part fails even on an empty place instead of
  // passing as "-".
  if (!part.empty() && part != "name" && part != "type" && !isMark && !isSize) path.unknown();
  if (!place) return nothing();
  if (part.empty()) return power(place);
  if (isSize) return textSize(place.物(), "テキスト（効果）", part);
  if (part == "name") return {nameOf(place)};
  if (isMark) return enemyMark(place, part);
  // What is left is "type", which is stored as the object's tag.
  return {.text = place.タイプ(), .write = [place](const std::string& type) { place.物().setTag(type); }};
}

/// For a skill or a boss skill.
Answer textOrField(Object card, const std::string& part) {
  if (measuresText(part)) return textSize(card, "テキスト（スキル効果）", part);
  return part == "text" ? textOf(card.search("テキスト（スキル効果）")) : fieldOf(card, part);
}

Answer ownedSkill(Path& path) {
  const std::string name = path.next();
  for (const Object skill : game::所持スキル()) {
    // The first owned skill of that name answers, should there be several.
    if (skill.name() == name) return textOrField(skill, path.next());
  }
  fail("no skill \"{}\" is owned", name);
}

Answer bossSkill(Path& path) {
  harness::requireBoard();
  const Object card = 盤面._ボススキル.child(0);
  const std::string part = path.next();
  // A missing boss skill can be asked for by name and gives "-"; its texts and fields fail
  // instead.
  if (part.empty() || part == "name") return card ? Answer{card.name()} : nothing();
  if (!card) fail("there is no boss skill");
  return textOrField(card, part);
}

Answer panel(Path& path) {
  const Object top = harness::topPanel();
  const std::string part = path.next();
  // With no panel open, the bare query and "class" answer "-", so a scenario can check that a
  // panel has closed. Its text and fields need a panel.
  if (part.empty()) return top ? Answer{top.name()} : nothing();
  if (part == "class") return top ? Answer{top.get<game::パネル>()->type().name} : nothing();
  if (!top) fail("no panel is open");
  return part == "text" ? Answer{harness::visibleText(top)} : fieldOf(top, part);
}

Answer saved(const Context& context, Path& path) {
  const engine::Value values = context.program.savedValues();
  const engine::Value* value = &values;
  // Goes one level deeper for each part, pointing into values, which must therefore stay alive
  // until the answer's text is made.
  for (std::string key = path.next(); !key.empty(); key = path.next()) value = &(*value)[key];
  // Still at the root, so no key was given.
  if (value == &values) path.unknown();
  Answer answer{engine::showValue(*value)};
  if (value->isNumber() && !value->isInt()) answer.kind = Answer::Kind::real;
  return answer;
}

// Without a "/" rfind gives npos, and adding 1 wraps to 0, so the whole text is kept.
std::string lastPart(const std::string& clip) { return clip.substr(clip.rfind('/') + 1); }

std::string achievementConstant(const std::string& identifier) {
  for (const engine::Value& entry : engine::content("実績")) {
    if (entry["identifier"] == identifier) return entry["name"].asString();
  }
  // An identifier the content does not list is shown as it is, so it still appears in the answer.
  return identifier;
}

/// A list of long texts, in which `has` finds any part.
Answer lines(const Strings& elements) {
  Answer answer = list(elements);
  // Only the kind changes: the count from list stays, so "links.count" works.
  answer.kind = Answer::Kind::text;
  return answer;
}

/// What the last action asked of the services.
std::optional<Answer> recorded(const Context& context, std::string_view name) {
  const harness::Program& program = context.program;
  if (name == "sounds") return list(program.mixer.sounds, lastPart);
  if (name == "music") return list(program.mixer.music, lastPart);
  if (name == "effects") return list(program.effects);
  if (name == "achievements") return list(program.gameService.achievements, achievementConstant);
  if (name == "links") return lines(program.device.links);
  if (name == "log") return lines(program.device.logged);
  if (name == "vibrations") return number(std::ssize(program.device.vibrations));
  if (name == "quit") return flag(program.device.hasQuit);
  // No value means the name is not one of these, and resolve goes on to component types.
  if (name != "elapsed") return std::nullopt;
  // Counts frames since the last action began, so it is the program's own time and not that of the
  // clock.
  const double seconds = static_cast<double>(engine::frameCount() - context.actionBegan) * engine::stepSeconds;
  return Answer{fmt::format("{:.6g}", seconds), Answer::Kind::real};
}

Answer resolve(Context& context, Path& path) {
  static const std::map<std::string, const char*> runState{{"coins", "_所持コイン"},
                                                           {"trust", "_信用ポイント"},
                                                           {"life", "_ライフポイント"},
                                                           {"stage", "_ステージ番号"},
                                                           {"turn", "_ターン数"}};
  static const std::map<std::string, 陣> sides{{"allies", 陣::味方}, {"enemies", 陣::敵}, {"hands", 陣::控え}};
  static const std::map<std::string, 陣> places{{"ally", 陣::味方}, {"enemy", 陣::敵}, {"hand", 陣::控え}};

  // The order of the tests below gives the fixed words precedence; a component type with the same
  // name as one of them cannot be reached by its name here.
  const std::string head = path.next();
  if (runState.contains(head)) return fieldOf(game::状態::classType(), runState.at(head));
  if (sides.contains(head)) return powers(sides.at(head), path);
  if (places.contains(head)) return onePlace(places.at(head), path);
  if (head == "items" || head == "slot" || head == "draw" || head == "used") return namesIn(holderNamed(head));
  if (head == "skill") return ownedSkill(path);
  if (head == "boss-skill") return bossSkill(path);
  if (head == "template") return cardPower(harness::cardTemplate(path.rest()));
  if (head == "panel") return panel(path);
  if (head == "saved") return saved(context, path);
  if (head == "scene") return {engine::sceneName()};
  if (head == "language") return {engine::locale()};
  if (head == "screen") {
    const std::string what = path.next();
    if (what == "text" || what == "lines") return {harness::visibleText(engine::sceneRoot(), what == "lines")};
    path.unknown();
  }
  if (head == "text") return textOf(harness::findByPath(path.rest()));
  if (head == "shown") return flag(harness::isOnStage(harness::findByPath(path.rest())));
  // Takes one part, unlike the two above, so that "children.NAME.count" leaves "count" for ask.
  // The path given here can therefore hold no dot.
  if (head == "children") return namesIn(harness::findByPath(path.next()));
  if (auto answer = recorded(context, head)) return *std::move(answer);
  if (const engine::ComponentType* type = engine::componentType(head)) return fieldOf(*type, path.next());
  path.unknown();
}

}  // namespace

Answer ask(Context& context, std::string_view query) {
  Path path(query);
  Answer answer = resolve(context, path);
  const std::string rest = path.rest();
  // An answer without a count, such as a single number, falls through and makes the query unknown.
  if (rest == "count" && answer.count) return number(*answer.count);
  if (!rest.empty()) path.unknown();
  return answer;
}

Object holderNamed(std::string_view name) {
  harness::requireBoard();
  if (name == "items") return 盤面._アイテムスロット;
  if (name == "slot") return 盤面._スキルスロット;
  // A name other than the first three gives the used skills, so callers must pass one of the four.
  return name == "draw" ? 盤面._未使用スキル一覧 : 盤面._使用済みスキル一覧;
}

}  // namespace scenario
