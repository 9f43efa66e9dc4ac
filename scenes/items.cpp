#include "scenes/items.h"

#include "engine/content.h"
#include "スクリプト/アイテムの処理.h"

namespace scenes {

void buildItemTemplates(Object items, Object displayCards) {
  for (const Entry& entry : engine::content("アイテム")) {
    const std::string& name = entry["name"].asString();
    const Object item = hitArea(items, name, square(0, 0, itemSide));
    picture(item, "台", "盤/アイテム台", square(0, 0, itemSide - 4), rarityColour(rarityOf(name)));
    picture(item, "絵", "アイテム/" + name, square(0, 0, itemSide - 14));
    item.add<game::アイテムの処理>();

    displayCard(displayCards, "アイテム", entry, "テキスト（アイテム名）", "テキスト（アイテム効果）");
  }
}

}  // namespace scenes
