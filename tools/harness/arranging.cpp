/*
 * Arranges single pieces of a running game's board for a test: cards in hand, allies, enemies,
 * items, skills and panels. Most pieces follow one path: look up the game's own template by name,
 * clear the place, spawn a copy there, run its start steps, then overwrite what the test wants
 * different. The pieces are written into the shared board state directly, so rows, piles and power
 * texts have to be kept in agreement here. Removals and start steps are carried out at once, so a
 * caller can go on to the next piece without running a frame.
 */
#include "tools/harness/arranging.h"

#include "engine/archive.h"
#include "engine/content.h"
#include "engine/world.h"
#include "スクリプト/カードの処理.h"
#include "スクリプト/カードコントローラー.h"
#include "スクリプト/カードプレイ時の処理.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/対象.h"
#include "スクリプト/控えの操作.h"
#include "スクリプト/敵の処理.h"

namespace harness {

namespace {

using game::盤面;

// An empty name fails even if an object was found.
Object required(Object found, std::string_view kind, std::string_view name) {
  requireBoard();
  if (!found || name.empty()) fail("there is no {} \"{}\"", kind, name);
  return found;
}

// Start steps run now so that values set afterwards are not overwritten by them. This runs all
// pending steps, not just this object's.
Object started(Object object) {
  engine::runPendingStartSteps();
  checkFaults();
  return object;
}

/// On a card or an ally slot.
void showFruits(Object holder, const std::vector<std::string>& fruits) {
  const Object icons = holder.find("果物");
  if (std::ssize(fruits) > 5) fail("there is room for five fruits only");
  for (std::size_t i = 0; i < 5; ++i) {
    // Slots beyond the given fruits turn blank, so an empty list clears all five.
    const std::string fruit = i < fruits.size() ? fruits[i] : "blank";
    const bool wild = fruit == "ロボット" || fruit == "カミサマ";
    if (fruit != "blank" && !wild && std::ranges::count(game::果物の種類, fruit) == 0) {
      fail("there is no fruit \"{}\"", fruit);
    }
    game::画像(icons, std::to_string(i))->sprite = game::果物の画像(fruit);
  }
}

void showType(Object object, std::string_view textPath, const std::string& type) {
  if (engine::content("タイプ", type).isNull()) fail("there is no type \"{}\"", type);
  object.setTag(type);
  game::テキスト(object, textPath)->set(engine::Words{type, game::タイプの英語名(type)});
}

// Only the fields given are changed; the others stay as the template has them.
void dress(Object card, const CardSetup& setup) {
  if (setup.power) game::カードのパワーを(card, *setup.power);
  if (setup.type) showType(card, "テキスト（タイプ）", *setup.type);
  if (setup.fruits) {
    showFruits(card, *setup.fruits);
    const auto count = static_cast<float>(game::見えている果物(card).size());
    card.find("果物").setTag(count == 1 ? "果物1つ" : "");
    for (const Object icon : card.find("果物").children()) {
      // Centres the visible fruits: with three, the first icons sit at -1, 0 and 1 icon widths,
      // with two at -0.5 and 0.5. The float count keeps that half.
      icon.setPosition({(static_cast<float>(icon.siblingIndex()) - (count - 1) / 2) * icon.size().x, 0});
    }
  }
}

/// The skills of other leaders have left the catalogue; one that a test asks for is put back.
Object skillTemplate(const std::string& name) {
  const Object catalogue = 盤面._スキル一覧;
  if (catalogue && !catalogue.find(name)) {
    // Taking the name off the stored "gone" list and restoring the catalogue brings the skill
    // back. An unknown name is still not found below, and the caller's check reports it.
    engine::Value stored = engine::archive::store(catalogue);
    engine::Value::List gone = stored["gone"].asList();
    std::erase(gone, engine::Value(name));
    stored.set("gone", std::move(gone));
    engine::archive::restore({{catalogue, &stored}});
  }
  return started(catalogue.find(name));
}

Object plainEnemy() {
  for (const Object enemy : 盤面._敵一覧.children()) {
    if (!enemy.find("効果あり").active() && enemy.name() != "シャドウ") return enemy;
  }
  return {};
}

}  // namespace

void requireBoard() {
  if (!盤面._ゲーム画面) fail("there is no board in the scene \"{}\"", engine::sceneName());
}

Object cardTemplate(const std::string& name) { return required(game::カードのテンプレート(name), "card", name); }

void removeNow(Object object) {
  object.destroy();
  engine::runPendingRemovals();
  checkFaults();
}

void removeChildren(Object holder) {
  requireBoard();
  for (const Object child : holder.children()) removeNow(child);
}

Object putHandCard(int slot, const CardSetup& card) {
  // Looked up before the slot is cleared, so a wrong name fails with the hand untouched.
  const Object original = cardTemplate(card.name);
  removeChildren(盤面._控え場所[slot]);
  const Object copy = original.spawn(盤面._控え場所[slot]);
  const auto controller = copy.get<game::カードコントローラー>();
  controller->控えの姿にする();
  controller->setEnabled(true);
  dress(started(copy), card);
  return copy;
}

void removeAlly(int row) {
  const Object slot = 盤面._味方配置場所[row];
  removeChildren(slot.child(0));
  showFruits(slot, {});
  盤面._味方の列[row]->_味方のパワー = 0;
  盤面._味方の列[row]->_ターン開始時ダウン = false;
}

Object putAlly(int row, const CardSetup& card) {
  const Object original = cardTemplate(card.name);
  removeAlly(row);
  const Object slot = 盤面._味方配置場所[row];
  const Object pile = 盤面._列ごとのプレイ済みカード[row];
  for (const Object older : pile.children()) {
    // The child count is read anew each time, so the pile never empties: of three old cards, none
    // of them the last played, two go and one stays.
    if (pile.childCount() > 1 && older != game::状態::_最後にプレイしたカード) removeNow(older);
  }
  const Object played = original.spawn(pile);
  const Object ally = started(盤面._味方一覧.child(0).spawn(slot.child(0)));

  CardSetup setup = card;
  // The ally's label needs a type even if the test names none.
  setup.type = card.type.value_or("ノウキン");
  dress(played, setup);
  showType(ally, "タイプ/テキスト（タイプ）", *setup.type);
  game::画像(ally, "マスク/味方画像")->sprite = game::画像(played, "キャラ画像")->sprite;
  // As after a play: blank icons are hidden, and a row whose first icon is hidden takes any card.
  showFruits(slot, card.fruits.value_or(std::vector<std::string>()));
  for (const Object icon : slot.find("果物").children()) icon.setActive(icon.get<engine::Image>()->sprite != "blank");

  const auto state = 盤面._味方の列[row];
  state->_最後にプレイしたカード = played;
  // Read from the card after dressing, so it holds the test's power or else the template's.
  state->_味方のパワー = game::カードのパワー(played);
  state->_味方のパワーテキスト = game::テキスト(ally, "テキスト（パワー）");
  state->_味方のパワーテキスト->setNumber(state->_味方のパワー);
  return slot;
}

Object putEnemy(int row, const std::string& name, int power) {
  const Object original = name.empty() ? required(plainEnemy(), "enemy", "without an effect")
                                       : required(盤面._敵一覧.find(name), "enemy", name);
  removeChildren(盤面._敵配置場所[row]);
  const Object enemy = started(original.spawn(盤面._敵配置場所[row]));
  const auto state = enemy.get<game::敵の処理>();
  // All three powers start equal, so the enemy counts as neither weakened nor strengthened.
  state->_敵のパワー = state->_元のパワー = state->_生成時のパワー = power;
  state->_敵のパワーテキスト->setNumber(power);
  return enemy;
}

// The object returned may already be removed, if the item used itself up.
Object giveItem(const std::string& name) {
  required(盤面._アイテム一覧.find(name), "item", name);
  const Object item = started(game::アイテムを獲得(name));
  engine::hurryTweensOf(item);   // its fade would count towards the next action's time
  engine::runPendingRemovals();  // an item may use itself up on arrival
  return item;
}

Object giveSkill(const std::string& name, Object pile) {
  const Object skill = started(required(skillTemplate(name), "skill", name).spawn(pile));
  if (pile == 盤面._スキルスロット) skill.get<game::スキルの処理>()->_果物の生成();
  return skill;
}

Object putBossSkill(const std::string& name) {
  const Object original = required(盤面._ボススキル一覧.find(name), "boss skill", name);
  removeChildren(盤面._ボススキル);
  return started(original.spawn(盤面._ボススキル));
}

void openPanel(Program& program, const std::string& name) {
  Object original;
  // The first holder with the name wins, in this order.
  for (const Object holder : {盤面._イベント一覧, 盤面._特殊イベント一覧, 盤面._進行パネル一覧}) {
    if (!original) original = holder.find(name);
  }
  const Object panel = game::パネルを出す(required(original, "panel", name));
  // These two tell their variants apart by the name that a plain copy has.
  if (name.starts_with("補充") || name.starts_with("博打")) panel.setName(name + "(Clone)");
  game::状態::_処理中 = false;
  program.settle();
}

}  // namespace harness
