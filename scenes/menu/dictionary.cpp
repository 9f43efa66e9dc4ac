/*
 * Builds the skill dictionary: a column of leader buttons and, for each leader, a scrolling list
 * of skill cards, handed to the script under the same index.
 */
#include "engine/content.h"
#include "scenes/menu/menu.h"
#include "scenes/skills.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/メニュー/スキル辞典.h"

namespace scenes {

void buildDictionary(Object parent, Menu menu) {
  const Object screen = menu->_スキル辞典 = hidden(group(parent, "スキル辞典"));
  const auto dictionary = screen.add<game::スキル辞典>();
  dictionary->見本 = hidden(group(screen, "見本")).add<game::スキルの処理>();
  screenHeader(screen, menu, {"スキル辞典", "Skills"});
  picture(screen, "一覧の台", "ui/plate", {136, -56, 1608, 936});

  for (int leader = 0; leader < std::ssize(dictionary->_スキル一覧); ++leader) {
    // The minus puts the first leader on top: spread gives -357 for index 0, so y is 301.
    dictionary->_未選択時画像.at(leader) =
        leaderButton(screen, leader, {-812, -56 - spread(leader, 4, 238), 236, 218}, dictionary);
    const std::string name = game::リーダーの呼び名.at(leader) + std::string("のスキル一覧");
    const Object list = scrollList(screen, name, {140, -56, 1588, 920}, 4, {394, 560});
    // The script gets the whole view, so the scroll bar goes with the list.
    dictionary->_スキル一覧.at(leader) = list.parent();

    // One pass over the skills per rarity groups the cards by rarity; keys ending in "チュートリアル" are
    // left out.
    for (const char* rarity : game::レアリティの種類) {
      const std::string prefix = skillPool(leader) + rarity;
      for (const Entry& skill : engine::content("スキル")) {
        const std::string& key = skill["name"].asString();
        if (key.starts_with(prefix) && !key.ends_with("チュートリアル")) buildSkillDisplayCard(list, skill);
      }
    }
  }
}

}  // namespace scenes
