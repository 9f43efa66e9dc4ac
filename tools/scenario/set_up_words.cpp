/*
 * Arranges a scenario: each word of the script maps to a function in the table at the end, which
 * takes its arguments in order and changes the simulated program or the game's board. Required
 * arguments come first, by position; options and field assignments follow by name. Words that
 * place an object pass it to setFields, so a script can adjust the new object's fields in the same
 * command. An input that a word rejects goes to fail with a message that quotes it. What a word
 * changes is kept in the Context or in the game's own static state, so later words in a case build
 * on earlier ones.
 */
#include <cmath>

#include "engine/random.h"
#include "platform/files.h"
#include "tools/harness/arranging.h"
#include "tools/scenario/fields.h"
#include "tools/scenario/queries.h"
#include "tools/scenario/script.h"
#include "tools/scenario/words.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/盤面.h"

namespace scenario {

namespace {

using namespace harness;
using game::盤面;

// The seed is read as a number and rounded to the nearest integer, so 2.6 seeds with 3.
void seed(Context&, Arguments& arguments) { engine::seedRandom(std::llround(toNumber(arguments.next("a seed")))); }

void platform(Context& context, Arguments& arguments) {
  static const std::map<std::string, engine::Platform> platforms{
      {"desktop", engine::Platform::desktop}, {"android", engine::Platform::android}, {"ios", engine::Platform::ios}};
  const std::string name = arguments.next("a platform");
  // Checked before the lookup, so an unknown name fails with a message that quotes it instead of
  // the exception that at() would throw.
  if (!platforms.contains(name)) fail("there is no platform \"{}\"", name);
  context.program.device.runsOn = platforms.at(name);
}

void launch(Context& context, Arguments&) {
  // The action begins before the launch, because beginAction drops the recordings: the other way
  // round, the sounds of the launch itself would be lost.
  context.beginAction();
  context.program.launch();
}

void restart(Context& context, Arguments&) {
  context.program.restart();
  context.actionBegan = 0;  // the clock has started again
}

void run(Context& context, Arguments& arguments) {
  // An option that is left out keeps the default of RunOptions, except the levelled list, which
  // becomes empty.
  RunOptions options;
  if (const auto leader = arguments.option("leader")) options.leader = toInt(*leader);
  if (const auto stage = arguments.option("stage")) options.stage = toInt(*stage);
  if (const auto turn = arguments.option("turn")) options.turn = toInt(*turn);
  options.mode = arguments.option("mode").value_or(options.mode);
  options.boss = arguments.option("boss").value_or(options.boss);
  options.language = arguments.option("language").value_or(options.language);
  options.levelled = splitList(arguments.option("levelled").value_or(""));
  startRun(context.program, options);
  // After startRun, unlike in launch: what was recorded while the run was set up is dropped, and
  // the case starts with a clean slate at this frame.
  context.beginAction();
}

void set(Context& context, Arguments& arguments) {
  const std::string query = arguments.next("a query");
  // The answer carries a write function only when the query names something stored. A computed
  // query can be read but not set, and is turned down before anything changes.
  const Answer answer = ask(context, query);
  if (!answer.write) fail("{} is not a stored value", query);
  // Taken before the write, to tell whether this very write takes the turn from the player. If the
  // player could not act already, or still can afterwards, the flag stays as it was.
  const bool couldAct = waitsForPlayer();
  answer.write(arguments.rest("a value"));
  if (couldAct && !waitsForPlayer()) context.program.lockedOnPurpose = true;
}

// Resolves each assigned name on the object itself and writes the text through that field. Without
// assignments it does nothing, so callers can use it unconditionally.
void setFields(Object object, Arguments& arguments) {
  for (const auto& [name, value] : arguments.assignments()) fieldOf(object, name).write(value);
}

void readTypeAndFruits(CardSetup& card, Arguments& arguments) {
  card.type = arguments.option("type");
  // Leaving the option out keeps the card's own setting, while "-" sets an explicitly empty list.
  // "a,b" gives two fruits.
  if (const auto fruits = arguments.option("fruits")) card.fruits = splitList(*fruits == "-" ? "" : *fruits);
}

void hand(Context&, Arguments& arguments) {
  const int slot = arguments.row();
  CardSetup card{.name = arguments.next("a card")};
  // A lone "-" empties the slot. It returns before the power and the options are read.
  if (card.name == "-") return removeChildren(盤面._控え場所[slot]);
  if (const auto power = arguments.maybeNext()) card.power = toInt(*power);
  readTypeAndFruits(card, arguments);
  setFields(putHandCard(slot, card), arguments);
}

void ally(Context&, Arguments& arguments) {
  // The row is followed by the power, not by a name as in hand and enemy. The card is optional,
  // and without it the default name of CardSetup stays.
  const int row = arguments.row();
  const std::string power = arguments.next("a power");
  if (power == "-") return removeAlly(row);
  CardSetup card{.power = toInt(power)};
  card.name = arguments.option("card").value_or(card.name);
  readTypeAndFruits(card, arguments);
  setFields(putAlly(row, card), arguments);
}

void enemy(Context&, Arguments& arguments) {
  const int row = arguments.row();
  const std::string name = arguments.next("an enemy");
  const auto power = arguments.maybeNext();
  // "-" means two things here. Alone it clears the place; followed by a power, as in "- 30", it
  // puts an enemy of power 30 without naming one. A name without a power is a mistake.
  if (name == "-" && !power) return removeChildren(盤面._敵配置場所[row]);
  if (!power) fail("a power is missing");
  setFields(putEnemy(row, name == "-" ? "" : name, toInt(*power)), arguments);
}

// Shared by the words that fill a whole line at once. Put receives a row and its power, Remove
// only the row. With "10,-,20,-,5", rows 1, 3 and 5 are filled and rows 2 and 4 are cleared.
template <class Put, class Remove>
void allFive(Arguments& arguments, Put put, Remove remove) {
  const std::vector<std::string> powers = splitList(arguments.next("a list of five powers"));
  // Checked before the loop, so a list of the wrong length leaves the board untouched.
  if (powers.size() != game::全列.size()) fail("five powers are needed, not {}", powers.size());
  for (const int row : game::全列) {
    // Rows count from 1 and the list from 0.
    if (powers[row - 1] == "-") {
      remove(row);
    } else {
      put(row, toInt(powers[row - 1]));
    }
  }
}

void allies(Context&, Arguments& arguments) {
  allFive(arguments, [](int row, int power) { putAlly(row, {.power = power}); }, removeAlly);
}

void enemies(Context&, Arguments& arguments) {
  allFive(
      arguments, [](int row, int power) { putEnemy(row, "", power); },
      [](int row) { removeChildren(盤面._敵配置場所[row]); });
}

void hands(Context&, Arguments& arguments) {
  // A list gives only powers, so the type is fixed for all the cards dealt this way. The word
  // "hand" can set another.
  allFive(
      arguments, [](int slot, int power) { putHandCard(slot, {.power = power, .type = "ノウキン"}); },
      [](int slot) { removeChildren(盤面._控え場所[slot]); });
}

void loseItem(Context&, Arguments& arguments) {
  const std::string name = arguments.next("an item");
  const Object item = 盤面._アイテムスロット.find(name);
  if (!item) fail("no item \"{}\" is held", name);
  removeNow(item);
}

void skill(Context&, Arguments& arguments) {
  const std::string name = arguments.next("a skill");
  const std::string pile = arguments.maybeNext().value_or("slot");
  // Checked before giveSkill runs, so a misspelt pile does not leave a skill behind.
  if (pile != "slot" && pile != "draw" && pile != "used") fail("there is no pile \"{}\"", pile);
  setFields(giveSkill(name, holderNamed(pile)), arguments);
}

void bossSkill(Context&, Arguments& arguments) {
  const std::string name = arguments.next("a boss skill");
  if (name == "-") return removeChildren(盤面._ボススキル);
  setFields(putBossSkill(name), arguments);
}

void panel(Context& context, Arguments& arguments) {
  // Begun before the panel opens, so that what its opening plays counts as part of this action.
  context.beginAction();
  openPanel(context.program, arguments.next("a panel"));
}

void show(Context&, Arguments& arguments) {
  // Works on a copy under the scene root, so the scale and position set below do not alter the
  // template.
  const Object copy = findByPath(arguments.next("a template")).spawn(engine::sceneRoot());
  // Switched on explicitly, so that the copy shows even when its template is inactive.
  copy.setActive(true);
  copy.setScale(static_cast<float>(toNumber(arguments.option("scale").value_or("1"))));
  copy.setPosition({static_cast<float>(toNumber(arguments.option("x").value_or("0"))),
                    static_cast<float>(toNumber(arguments.option("y").value_or("0")))});
}

// Edits the save file on disk, through the real file system, to let a case load a broken save. A
// file that cannot be read counts as empty, so looking for some text in it fails the command. The
// file is written only after the text has been found.
void damageSave(Context& context, Arguments& arguments) {
  std::string bytes = platform::SystemFiles::real().read(context.program.savePath()).value_or("");
  const std::string before = arguments.next("the text to replace");
  if (bytes.find(before) == std::string::npos) fail("the save file does not hold \"{}\"", before);
  platform::SystemFiles::real().write(context.program.savePath(),
                                      game::置換(bytes, before, arguments.next("a new text")));
}

}  // namespace

const Words& setUpWords() {
  // Built at the first call and shared from then on. The keys are views of string literals, which
  // live as long as the program. Word is a plain function pointer, so a lambda in this table must
  // not capture anything.
  static const Words words{
      {"seed", seed},
      {"platform", platform},
      {"system-language",
       [](Context& context, Arguments& arguments) { context.program.device.language = arguments.next("a code"); }},
      {"language", [](Context&, Arguments& arguments) { setLanguage(arguments.next("ja or en")); }},
      {"launch", launch},
      {"restart", restart},
      {"run", run},
      {"set", set},
      {"hand", hand},
      {"ally", ally},
      {"enemy", enemy},
      {"hands", hands},
      {"allies", allies},
      {"enemies", enemies},
      {"item", [](Context&, Arguments& arguments) { setFields(giveItem(arguments.next("an item")), arguments); }},
      {"lose-item", loseItem},
      {"skill", skill},
      {"fruit-trigger",
       [](Context&, Arguments& arguments) {
         // A static of the game class, not a part of the Context.
         game::スキルの処理::_果物で発動する = toBool(arguments.next("on or off"));
       }},
      {"boss-skill", bossSkill},
      {"panel", panel},
      {"show", show},
      {"damage-save", damageSave},
  };
  return words;
}

}  // namespace scenario
