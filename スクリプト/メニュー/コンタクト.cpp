/*
 * Opens the contact links, looking each address up by name in the 設定 content, and turns the mail
 * entry into a mailto link with an empty subject and body.
 */
#include "スクリプト/メニュー/コンタクト.h"

#include "engine/content.h"
#include "engine/services.h"
#include "engine/table.h"

namespace game {

COMPONENT_TABLE(コンタクト) { MEMBERS(メール, _Instagram, _X, _YouTube, _TikTok, _Steam, _ニコニコ動画); }

void コンタクト::メール() {
  engine::device().openLink("mailto:" + engine::content("設定", "メール")["value"].asString() + "?subject=&body=");
}

void コンタクト::ページを開く(std::string_view 名前) {
  engine::device().openLink(engine::content("設定", 名前)["value"].asString());
}

}  // namespace game
