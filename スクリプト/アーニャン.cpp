/*
 * Gives the card a text that depends on how often it was played and on the amount in its content
 * entry.
 */
#include "スクリプト/アーニャン.h"

#include <fmt/format.h>

#include "engine/content.h"
#include "engine/table.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/共通.h"

namespace game {

COMPONENT_TABLE(アーニャン) { MEMBERS(_効果テキスト); }

void アーニャン::onSceneCreated() {
  _効果テキスト = テキスト(object(), "テキスト（効果）");
  _効果テキスト->follow([](Object) {
    static const std::array<Words, 4> 一行目{{
        {"コモンアイテムを", "Get a common item"},
        {"アンコモンアイテムを", "Get an uncommon item"},
        {"レアアイテムを", "Get a rare item"},
        {"レジェンドアイテムを", "Get a legendary item"},
    }};
    // No plays gives the common line, 1 the uncommon, 2 the rare, and 3 or more the legendary: the
    // clamp keeps higher counts inside the table.
    const Words& 行 = 一行目.at(std::clamp(状態::_アーニャンプレイ数, 0, 3));
    const int 数 = 項目の量(engine::content("カード", "レジェンド-アーニャン"));
    return Words{
        fmt::format("{}\n{}つの中から選び獲得する\nプレイするごとに\nレアリティが上がる", 行.ja, 数),
        fmt::format("{}\nfrom {} choices. Each time you play this, the rarity of the item increases.", 行.en, 数)};
  });
}

}  // namespace game
