/*
 * Builds the menu scene as a tree of objects and links the scripts that run it. The menu manager,
 * the save and the volumes sit on one object. The screen builders get the manager and store what
 * they made in its fields, where later builders pick it up. Their order therefore matters twice: a
 * field has to be filled before it is read, and what is built later is drawn in front. Below that
 * are the pieces such screens are put together from.
 */
#include "scenes/menu/menu.h"

#include "engine/content.h"
#include "scenes/menu/options.h"
#include "scenes/motion.h"
#include "scenes/pieces.h"
#include "scenes/popups.h"
#include "スクリプト/メニュー/カードのレベルアップ.h"
#include "スクリプト/メニュー/メニューのセーブとロードの処理.h"

namespace scenes {

void buildMenuScene(Object root) {
  const Object managers = group(root, "メニューマネジャー");
  const auto save = managers.add<game::メニューのセーブとロードの処理>();
  const Menu menu = managers.add<game::メニューマネジャー>();
  menu->_メニューのセーブとロードの処理 = save;
  // The title's language choice looks the volumes up on the menu manager's own object, so they
  // have to be there before buildTitle runs.
  save->_音量調整 = managers.add<game::音量調整>();

  // From back to front.
  const Object stage = group(root, "画面");
  backdrop(stage);
  const Object screens = group(stage, "ページ");
  buildMainMenu(screens, menu);
  buildDictionary(screens, menu);
  menu->_オプション = hidden(buildOptions(screens, save->_音量調整, {menu, "_メニュー画面を表示"}));
  buildCardScreens(screens, menu);
  // Works only after buildCardScreens, which fills the menu's field.
  save->_カードのレベルアップ = menu->_カードのレベルアップ.get<game::カードのレベルアップ>();
  buildNotices(screens, menu);
  // The screens that the menu goes between have their pictures at hand: in the first frame of each, and of the menu
  // on the way back.
  for (const Object screen : {menu->_メニュー画面, menu->_カード確認, menu->_スキル辞典}) screen.setForeseen(true);
  // Has to follow buildCardScreens, because the title takes its own reference to menu->_カード確認.
  const Object title = buildTitle(root, menu);
  buildLoadingScreens(root, menu);
  buildSaveFailureNotice(root);

  // Nothing is drawn under the title until that fades, and at the first launch it fades into the backdrop alone.
  showWhile(stage, [title] { return !title.active() || title.opacity() < 1; });
  // The language choice is found by name, so buildTitle must have made it by now. While the title
  // is still active, the screens show behind its fade only if the tutorial is done; after that
  // they wait for the language choice to close.
  showWhile(screens, [title, language = root.find("言語の選択")] {
    return title.active() ? game::メニューマネジャー::_チュートリアル済み : !language.active();
  });
}

void backdrop(Parent parent) { picture(parent, "背景", "メニュー/背景", wholeScreen)->catchesPointer = true; }

void screenHeader(Parent screen, Menu menu, Words heading) {
  wayBack(
      button(screen, "戻る", {"もどる", "Back"}, {-800, 474, 264, 100}, {menu, "_メニュー画面を表示"}, Tone::plain));
  label(screen, "見出し", std::move(heading), {-330, 476, 600, 90}, style::left(style::title(60, palette::gold)));
}

// Sizes come from the box's width alone: at 380 the rays are 532 across and the glow 456. Only the
// figure bobs; its light stays still.
Object spotlight(Parent parent, std::string name, std::string sprite, Box box, Colour light) {
  const Object place = group(parent, std::move(name), box);
  light.a = 0.3F;
  picture(place, "後光", "ui/rays", square(0, 0, box.width * 1.4F), light);
  light.a = 0.6F;
  picture(place, "光", "ui/glow", square(0, 0, box.width * 1.2F), light);
  bob(picture(place, "絵", std::move(sprite), square(0, 0, box.width)), 8, 3);
  return place;
}

Colour leaderColour(int leader) {
  static constexpr std::array colours{rgb(0x6fa8ff), rgb(0xffa64d), rgb(0xff6b7d), rgb(0x5fd89a), rgb(0xd9a6ff)};
  // Throws for a leader outside 0 to 4.
  return colours.at(leader);
}

Ref<Image> leaderButton(Parent parent, int leader, Box box, const engine::ComponentRef& target) {
  const Entry& entry = engine::content("リーダー").at(leader);
  const std::string key = game::リーダーの呼び名.at(leader);
  // The handler's name is put together from the leader's name, so the target needs one for each
  // name in that list.
  const Object made = pictureButton(parent, key, "blank", box, {target, "_" + key + "を選択"}).object();
  const Box whole{0, 0, box.width, box.height};
  const auto halo = picture(made, "光", "ui/halo", {0, 0, box.width + 80, box.height + 80}, palette::gold);
  picture(made, "縁", "ui/round", whole, palette::cream);
  picture(made, "地", "ui/round", {0, 0, box.width - 12, box.height - 12}, leaderColour(leader));
  picture(made, "絵", "リーダー/" + entry["name"].asString(), square(0, 18, box.height - 44));
  const auto veil = picture(made, "未選択時画像", "ui/round", whole, rgb(0x1b1033, 0.42F));
  label(made, "名前", displayName(entry), {0, 30 - box.height / 2, box.width - 20, 44}, style::title(28));
  // The veil's enabled state is the one record of the choice: whoever switches the veil off lights
  // the halo with it.
  showWhile(halo, [veil] { return !veil->enabled(); });
  return veil;
}

}  // namespace scenes
