/*
 * Turns each entry of the table "敵" into an enemy object under the holder, with its script,
 * picture, ability badge and power. The entry's numbers and flags go into the script first,
 * because the badge and the power are then made from the script's fields. The badge's icon goes on
 * being picked from those fields later, so it follows an ability gained in play.
 */
#include "scenes/enemies.h"

#include <algorithm>

#include "engine/content.h"
#include "scenes/motion.h"
#include "スクリプト/敵の処理.h"

namespace scenes {

namespace {

void setValues(game::敵の処理& enemy, const Entry& entry) {
  enemy._敵のパワー = entry["power"].asInt();
  enemy._効果ダメージ = entry["damage"].asInt();
  enemy._効果バフ = entry["buff"].asInt();
  enemy._トゥルーモードバリュー = entry["trueValue"].asInt();
  enemy._ハードモードバリュー = entry["hardValue"].asInt();
  enemy._トゥルーモード強化率 = entry["trueRate"].asFloat(1);
  enemy._ハードモード強化率 = entry["hardRate"].asFloat(1);

  // A flag is the name of the field it sets, compared whole, so a misspelt one in the table is
  // passed over without an error.
  const auto has = [&entry](const char* flag) { return std::ranges::count(entry["flags"].asList(), Entry(flag)) > 0; };
  enemy._効果あり = has("_効果あり");
  enemy._戦闘前効果あり = has("_戦闘前効果あり");
  enemy._プロテクション = has("_プロテクション");
  enemy._追撃 = has("_追撃");
  enemy._道連れ = has("_道連れ");
  enemy._不意打ち = has("_不意打ち");
  enemy._威圧 = has("_威圧");
}

/// Tells the kind of ability without a look at the details.
const char* abilityIcon(const game::敵の処理& enemy) {
  // The order decides when several flags are set: _プロテクション with _追撃 shows the shield.
  if (enemy._プロテクション) return "アイコン/shield";
  if (enemy._追撃) return "アイコン/swords";
  if (enemy._道連れ) return "アイコン/skull";
  if (enemy._不意打ち) return "アイコン/eye";
  if (enemy._威圧) return "アイコン/anger";
  return enemy._戦闘前効果あり ? "アイコン/hourglass" : "アイコン/alert";
}

/// A boss can grant an ability.
void followAbility(Object icon, float /*seconds*/) {
  // Icon, badge, enemy: the script sits two levels up, so moving the icon to another parent breaks
  // this.
  const auto enemy = icon.parent().parent().get<game::敵の処理>();
  if (enemy->_効果あり) icon.get<Image>()->sprite = abilityIcon(*enemy);
}

}  // namespace

void buildEnemyTemplates(Object holder) {
  for (const Entry& entry : engine::content("敵")) {
    const std::string& name = entry["name"].asString();
    const Object enemy = hitArea(holder, name, {0, 0, 448, 540});
    const auto script = enemy.add<game::敵の処理>();
    setValues(*script, entry);

    // The boss card's caption runs just above the row, so nothing here reaches higher than 232.
    picture(enemy, "敵画像", "敵/" + name, square(0, 22, 420));
    const auto badge = picture(enemy, "効果あり", "盤/効果あり", square(150, 150, 156));  // must be child 1
    animate(picture(badge, "種類", abilityIcon(*script), square(0, 0, 90)), followAbility);
    disabled(picture(badge, "効果無効", "盤/無効", square(0, 0, 160)));
    // Built for an enemy without an ability too, just inactive, so it can be shown if one is
    // granted.
    badge.object().setActive(script->_効果あり);

    const Object awe = hidden(hitArea(enemy, "畏怖", square(-156, 160, 180)));
    picture(awe, "台", "盤/畏怖", square(0, 0, 140));
    picture(awe, "絵", "アイコン/awe", square(0, 0, 96));
    powerBadge(enemy, "敵", {0, -216}, 240, script->_敵のパワー);
  }
}

}  // namespace scenes
