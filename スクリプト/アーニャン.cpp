#include "スクリプト/アーニャン.h"

#include "engine/table.h"
#include "スクリプト/ゲームマネジャー.h"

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
    const Words& 行 = 一行目.at(std::clamp(状態::_アーニャンプレイ数, 0, 3));
    return Words{行.ja + "\n4つの中から選び獲得する\nプレイするごとに\nレアリティが上がる",
                 行.en + "\nfrom 4 choices. Each time you play this, the rarity of the item increases."};
  });
}

}  // namespace game
