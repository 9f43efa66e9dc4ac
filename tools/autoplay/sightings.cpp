/*
 * Works out, frame by frame, which named pieces of content really took effect, and remembers each
 * as one bit. Spotter::look reads the game's flags and the board and hands names to
 * Sightings::add, which finds their bits through a list built once from the content tables; unseen
 * walks the same list. Skills, boss skills and items are compared with what earlier calls left
 * behind, so one Spotter has to follow successive frames.
 */
#include "tools/autoplay/sightings.h"

#include <unordered_map>

#include "engine/content.h"
#include "スクリプト/アイテム効果/アイテム効果.h"
#include "スクリプト/カードプレイ時の処理.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/対象.h"
#include "スクリプト/敵の処理.h"
#include "スクリプト/選択パネル.h"

namespace autoplay {

namespace {

using engine::Object;
using game::状態;
using game::盤面;

// A name's index here is its bit in Sightings. The order has to agree between processes whose
// sightings are merged, and the list must fit the 2048 bits, beyond which set and test throw.
const std::vector<std::string>& allNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> found;
    for (const char* table : {"カード", "敵", "スキル", "ボススキル", "アイテム"}) {
      for (const engine::Value& entry : engine::content(table)) found.push_back(entry["name"].asString());
    }
    for (const engine::Value& event : engine::content("イベント")) {
      // An event with panels goes by their names, since a closing panel is what lookAtClosingPanel
      // can see.
      if (event["panels"].asList().empty()) found.push_back(event["name"].asString());
      for (const engine::Value& panel : event["panels"].asList()) found.push_back(panel["name"].asString());
    }
    return found;
  }();
  return names;
}

void lookAtPlay(Sightings& sightings) {
  const auto row = 状態::_最後にプレイした列.get<game::カードプレイ時の処理>();
  if (!row) return;
  const auto facing = game::敵(row->列()).敵の中身();
  if (!facing || !facing->威圧する()) sightings.add(row->_対象カード名);
}

/// An enemy is lifted for its lunge.
void lookAtBattle(Sightings& sightings) {
  for (const Object place : 盤面._敵配置場所) {
    const Object enemy = place.child(0);
    if (enemy.lifted() && !enemy.get<game::敵の処理>()->_効果無効済み) sightings.add(enemy.name());
  }
}

void lookAtClosingPanel(Sightings& sightings) {
  for (int i = 0; i < 盤面._ゲーム画面.childCount(); ++i) {
    const auto panel = 盤面._ゲーム画面.child(i).get<game::選択パネル>();
    if (panel && panel->_選択終了) sightings.add(panel->name());
  }
}

bool actsByTurn(const std::string& item) {
  return game::効果表<game::ターン開始前効果>::探す(item) != nullptr ||
         game::効果表<game::ターン終了時効果>::探す(item) != nullptr;
}

}  // namespace

void Sightings::add(const std::string& name) {
  static const auto numbers = [] {
    std::unordered_map<std::string, std::size_t> byName;
    for (std::size_t i = 0; i < allNames().size(); ++i) byName.emplace(allNames()[i], i);
    return byName;
  }();
  // A name outside the tables is ignored, so callers need not filter.
  if (const auto number = numbers.find(name); number != numbers.end()) seen_.set(number->second);
}

std::vector<std::string> Sightings::unseen() const {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < allNames().size(); ++i) {
    if (!seen_.test(i)) names.push_back(allNames()[i]);
  }
  return names;
}

void Spotter::look(Sightings& sightings) {
  if (状態::_カードプレイ効果発動中) lookAtPlay(sightings);
  if (状態::_戦闘中) lookAtBattle(sightings);
  if (状態::_イベント終了中) lookAtClosingPanel(sightings);
  lookAtSkills(sightings);
  lookAtBossSkill(sightings);
  lookAtItems(sightings);
}

void Spotter::lookAtSkills(Sightings& sightings) {
  if (!状態::_スキル発動中) return;
  for (int i = 0; i < 盤面._スキルスロット.childCount(); ++i) {
    const auto skill = 盤面._スキルスロット.child(i).get<game::スキルの処理>();
    if (!skill->_このスキル発動中) continue;
    // Only as it starts does the counter tell a charging run from a real one.
    const bool starts = std::exchange(firingSkill_, skill.object()) != skill.object();
    // A charge skill that starts with _チャージポイント at 1 is left out; one that starts at 0 counts.
    if (starts && (!skill->チャージスキルである() || skill->_チャージポイント < 1)) sightings.add(skill->name());
    return;
  }
}

/// The card is shown, acts unless it is void by then, and is taken away.
void Spotter::lookAtBossSkill(Sightings& sightings) {
  // The name is stored while the card is up in battle, because it is added in the first frame
  // without the card. A card still there when the battle flag drops is forgotten uncounted.
  const Object card = 盤面._ボススキル.child(0);
  if (card && 状態::_戦闘中) {
    if (bossSkill_.empty()) bossSkill_ = card.name();
    bossSkillVoided_ |= 状態::_このターンのボススキル無効;
    return;
  }
  if (!card && !bossSkill_.empty() && !bossSkillVoided_) sightings.add(bossSkill_);
  bossSkill_.clear();
  // Starting from the current flag keeps a voiding that was already set in the frame before the
  // card appears.
  bossSkillVoided_ = 状態::_このターンのボススキル無効;
}

/// A passive item is at work from the moment it is held; the others are lifted when their turn comes.
void Spotter::lookAtItems(Sightings& sightings) {
  items_.resize(盤面._アイテムスロット.childCount());
  for (int i = 0; i < std::ssize(items_); ++i) {
    const Object item = 盤面._アイテムスロット.child(i);
    const bool isNew = std::exchange(items_[i], item) != item;
    if (item.lifted() || (isNew && !actsByTurn(item.name()))) sightings.add(item.name());
  }
}

}  // namespace autoplay
