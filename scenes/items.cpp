/*
 * Builds a board piece and a display card for each item in the content, and the notice of a lost
 * item. Piece and card come from the same entry.
 */
#include "scenes/items.h"

#include "engine/content.h"
#include "スクリプト/アイテムの処理.h"
#include "スクリプト/アイテム消去.h"

namespace scenes {

void buildItemTemplates(Object items, Object displayCards) {
  for (const Entry& entry : engine::content("アイテム")) {
    const std::string& name = entry["name"].asString();
    const Object item = hitArea(items, name, square(0, 0, itemSide));
    picture(item, "台", "盤/アイテム台", square(0, 0, itemSide - 4), rarityColour(rarityOf(name)));
    // Ten smaller than the stand, which leaves a rim of 5 in the rarity's colour on each side.
    picture(item, "絵", "アイテム/" + name, square(0, 0, itemSide - 14));
    item.add<game::アイテムの処理>();

    displayCard(displayCards, "アイテム", entry, "テキスト（アイテム名）", "テキスト（アイテム効果）");
  }
}

void buildItemLostNotice(Object holder) {
  const Object panel = group(holder, "アイテム消去");
  const auto notice = panel.add<game::アイテム消去>();
  picture(panel, "暗幕", "", wholeScreen, rgb(0x0b0618, 0.55F));
  const Object frame = window(panel, "背景", {"アイテムを失った", "Item lost"}, {0, 0, 760, 800});
  // The text is found by its path inside the frame, so the window has to be made first.
  notice->見出し = game::テキスト(frame, "見出し/テキスト");
  notice->_生成場所 = group(frame, "生成場所", {0, -24});
  notice->_生成場所.setScale(1.2F);
}

}  // namespace scenes
