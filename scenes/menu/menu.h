#pragma once

// The scene "メニュー", a file for each screen. Every builder hands what it made to the menu manager.

#include "scenes/kit.h"
#include "スクリプト/メニュー/メニューマネジャー.h"

namespace scenes {

void buildMenuScene(Object root);

/// Its object also carries the volumes and the menu's save.
using Menu = Ref<game::メニューマネジャー>;

void buildMainMenu(Object parent, Menu menu);
/// The card list, the level-up choice and its celebration.
void buildCardScreens(Object parent, Menu menu);
void buildDictionary(Object parent, Menu menu);
void buildNotices(Object parent, Menu menu);
/// The title, and the language choice that follows it at the first launch.
Object buildTitle(Object parent, Menu menu);
void buildLoadingScreens(Object parent, Menu menu);

/// Covers the screen, and keeps the pointer from all that lies behind.
void backdrop(Parent parent);
/// A backdrop with a row of hopping fruit.
Object loadingScreen(Object parent, std::string name);
/// A back button and a heading, above y = 420.
void screenHeader(Parent screen, Menu menu, Words heading);
/// A figure in front of a glow and rays of light.
Object spotlight(Parent parent, std::string name, std::string sprite, Box box, Colour light = palette::gold);
/// A button with a leader's face. Returns the veil that dims it while another leader is chosen.
Ref<Image> leaderButton(Parent parent, int leader, Box box, const engine::ComponentRef& target);
Colour leaderColour(int leader);
/// The letter that the names of a leader's skills begin with.
inline std::string skillPool(int leader) { return {static_cast<char>('A' + leader)}; }

}  // namespace scenes
