/*
 * Builds the main menu: the leaders and their descriptions on the left, the modes and the start
 * button on the right, and a row of buttons at the bottom. The texts double as the state of the
 * selection: portraits, halos and check marks watch whether a name or mode text is enabled and
 * show themselves accordingly. Leaders and modes are stored in the menu's arrays by index, so
 * names, content and arrays have to agree in order.
 */
#include <fmt/format.h>

#include "engine/content.h"
#include "scenes/menu/menu.h"
#include "scenes/motion.h"
#include "scenes/pieces.h"
#include "スクリプト/アチーブメントマネジャー.h"
#include "スクリプト/ボタン振動.h"
#include "スクリプト/メニュー/COMPLETEDの表示.h"
#include "スクリプト/メニュー/メニューのセーブとロードの処理.h"

namespace scenes {

namespace {

// A strip 1240 wide around this middle spans -930 to 310, and the 580 of the right side span 350
// to 930. That leaves 40 between them and 30 to each edge of the screen.
constexpr float leftMiddle = -310;  // the leaders take the left two thirds of the screen
constexpr float rightMiddle = 640;

/// The legendary skills of the pool of one of the first four leaders.
std::vector<std::string> legendarySkills(int leader) {
  std::vector<std::string> names;
  for (const Entry& skill : engine::content("スキル")) {
    const std::string& name = skill["name"].asString();
    // Matches keep the order of the content, which decides the skills shown as examples.
    if (name.starts_with(skillPool(leader) + "レジェンド")) names.push_back(name);
  }
  return names;
}

/// A taste of what a leader can learn. The last leader shows one skill of each of the others.
void showSignatureSkills(Object parent, int leader) {
  const Object row = grid(parent, "スキルの例", {-10, 10, 560, 120}, 0, {132, 120});
  // Leaders 0 to 3 show the first four of their own pool, so each pool needs at least four
  // legendary skills or at() throws. Leader 4 takes the skill at index i from pool i: its third
  // picture is the third skill of pool 2.
  for (int i = 0; i < 4; ++i) {
    const std::string skill = legendarySkills(leader == 4 ? i : leader).at(i);
    picture(picture(row, "台", "ui/circle", square(0, 0, 116), palette::dusk), "絵", "スキル/" + skill,
            square(0, 0, 100));
  }
}

void buildLeaders(Object screen, Menu menu) {
  const auto plate = picture(screen, "リーダーの説明", "ui/plate", {-10, 160, 620, 470});
  const Object buttons = grid(screen, "リーダー", {leftMiddle, -236, 1240, 220}, 0, {246, 220});
  for (int i = 0; i < std::ssize(game::リーダーの呼び名); ++i) {
    const Entry& entry = engine::content("リーダー").at(i);
    // The names of all leaders share one spot, as do their descriptions, so only one of each may
    // be enabled at a time.
    const auto name = label(plate, "名前", displayName(entry), {0, 170, 560, 90}, style::title(64, leaderColour(i)));
    menu->_名前テキスト.at(i) = name;
    menu->_説明テキスト.at(i) =
        label(plate, "説明", entry["text"].asWords(), {0, 18, 548, 196}, style::left(style::body(34)));

    const Object portrait = group(screen, "肖像");
    spotlight(portrait, "姿", "リーダー/" + entry["name"].asString(), square(-630, 160, 520), leaderColour(i));
    showSignatureSkills(portrait, i);
    // The portrait group holds the picture and the example skills, so both follow the leader's
    // name.
    showWhile(portrait, [name] { return name->enabled(); });

    menu->_未選択時画像.at(i) = leaderButton(buttons, i, {0, 0, 222, 212}, menu);
    // The call above returns what the menu keeps as its 未選択時画像, so the button just made is reached
    // as the last child of the grid.
    menu->_クリア.at(i) = picture(buttons.lastChild(), "クリア", "アイコン/crown", square(84, 92, 84));
  }
  // Read after the loop, when the last child is the last leader's button.
  menu->_マスターQ = buttons.lastChild();
}

void buildModes(Object screen, Menu menu) {
  // These three arrays run parallel to モードの種類; a further mode needs an entry in each, or at()
  // throws.
  const std::array captions{"NORMAL", "TRUE", "HARD"};
  const std::array icons{"アイコン/swords", "アイコン/eye", "アイコン/fire"};
  const std::array tones{Tone::green, Tone::blue, Tone::red};

  const Object frame = window(screen, "プレイモード", {"プレイモード", "Mode"}, {rightMiddle, 68, 580, 812});
  picture(frame, "説明の台", "ui/plate", {0, -184, 500, 196});
  for (int i = 0; i < std::ssize(game::モードの種類); ++i) {
    const std::string mode = game::モードの種類.at(i);
    // The buttons stand at 262, 128 and -6; with a height of 116 that leaves 18 between them.
    const Box box{0, 262 - 134 * static_cast<float>(i), 500, 116};
    // Made before its button, so that the glow lies behind it.
    const auto halo = picture(frame, "光", "ui/halo", {box.x, box.y, box.width + 76, box.height + 76}, palette::gold);
    // The handler's name is put together from the mode's name, so renaming a mode means renaming
    // its handler too.
    const auto made = iconButton(frame, mode, icons.at(i), box, {menu, "_" + mode + "を選択"}, tones.at(i));
    const Object icon = made.object().find("アイコン");
    icon.setPosition({-180, 4});

    const Box caption{0, 4, 270, 80};
    // Two captions share one spot, a large one for the chosen mode and a smaller, quieter one for
    // the others; exactly one should be enabled.
    const auto chosen = label(made, "選択テキスト", same(captions.at(i)), caption, style::title(54));
    menu->_選択テキスト.at(i) = chosen;
    menu->_未選択テキスト.at(i) =
        label(made, "未選択テキスト", same(captions.at(i)), caption, style::title(42, palette::mist));
    const Entry& entry = engine::content("モード", mode);
    const Words description =
        game::置換(game::置換(entry["text"].asWords(), "{倍率}", fmt::format("{}", entry["bossRate"].asDouble())),
                   "{ステージ数}", std::to_string(entry["lastStage"].asInt()));
    menu->_モード説明テキスト.at(i) = label(frame, mode + "説明", description, {0, -184, 452, 172}, style::body(32));
    // The first launch has no mode to select yet.
    chosen->setEnabled(i == 0);
    menu->_未選択テキスト.at(i)->setEnabled(i != 0);
    menu->_モード説明テキスト.at(i)->setEnabled(i == 0);

    // The conditions hold copies of the references, since they are still asked after this turn of
    // the loop has ended.
    const auto isChosen = [chosen] { return chosen->enabled(); };
    showWhile(halo, isChosen);
    showWhile(picture(made, "印", "ui/check", square(186, 4, 60)), isChosen);
    // The lock and the mode's icon take turns, depending on whether the button can be pressed.
    showWhile(picture(made, "錠", "アイコン/lock", square(186, 4, 66)), [made] { return !made->interactable; });
    showWhile(icon, [made] { return made->interactable; });
    // The menu keeps the second and third buttons by name; the first needs no member.
    if (i > 0) (i == 1 ? menu->_トゥルーモード : menu->_ハードモード) = made;
  }
  menu->_今までクリアした回数テキスト =
      label(frame, "クリア回数", {}, {0, -328, 470, 72}, style::body(28, palette::mist));
}

void buildButtons(Object screen, Menu menu) {
  const Object bar = grid(screen, "ボタン", {leftMiddle, -446, 1240, 140}, 0, {246, 140});
  const auto vibration = bar.add<game::ボタン振動>();
  // Each button gets the vibration besides its own action. The icon is made smaller and moved up,
  // so that a caption fits below it.
  const auto add = [bar, vibration](std::string name, Words caption, std::string icon, Binding action) {
    const auto made = iconButton(bar, std::move(name), std::move(icon), {0, 0, 234, 136}, std::move(action));
    made->bind(vibration, "_振動");
    const Object shownIcon = made.object().find("アイコン");
    shownIcon.setPosition({0, 26});
    shownIcon.setSize({68, 68});
    label(made, "テキスト", std::move(caption), {0, -28, 210, 44}, style::title(28));
    return made.object();
  };
  const Object cards = add("カード確認ボタン", {"カード", "Cards"}, "アイコン/cards", {menu, "_カード確認を表示"});
  // Moved aside to make room for the number of levelled cards.
  cards.find("アイコン").setPosition({-70, 26});
  menu->_レベルアップ済カード数テキスト =
      label(cards, "レベルアップ済カード数", {}, {34, 24, 136, 48}, style::title(30, palette::gold));
  add("スキル辞典ボタン", {"スキル辞典", "Skills"}, "アイコン/book", {menu, "_スキル辞典を表示"});
  add("チュートリアルボタン", {"チュートリアル", "Tutorial"}, "アイコン/hand", {menu, "_チュートリアルリトライ"});
  add("オプションボタン", {"オプション", "Options"}, "アイコン/gear", {menu, "_オプションを表示"});
  // The menu must already hold its save script at this point, because the binding reads it here.
  add("終了ボタン", {"セーブして終了", "Save & Quit"}, "アイコン/door",
      {menu->_メニューのセーブとロードの処理, "_セーブして終了"});

  const auto start =
      button(screen, "スタート", {"ゲームスタート", "Start"}, {rightMiddle, -410, 580, 132}, {menu, "_メインゲームへ"});
  // button() caps its caption at 46, which a height of 132 reaches (0.38 x 132 is about 50), so
  // the larger style is set afterwards. It also returns the caption to a single line.
  start.object().find("テキスト").get<Text>()->style = style::title(62);
  start->bind(vibration, "_振動長め");
  breathe(start, 0.015F, 1.8F);
}

}  // namespace

void buildMainMenu(Object parent, Menu menu) {
  const Object screen = menu->_メニュー画面 = group(parent, "メニュー画面");
  buildLeaders(screen, menu);
  buildModes(screen, menu);
  buildButtons(screen, menu);
  label(screen, "見出し", {"リーダーを選ぼう", "Choose your leader"}, {-610, 476, 620, 80},
        style::left(style::title(52, palette::gold)));

  // The text is disabled instead of hiding its object, because the script that works with it sits
  // on the same object. The trophy follows the text.
  const auto completed =
      disabled(label(screen, "COMPLETED", same("COMPLETED"), {30, 456, 400, 80}, style::title(56, palette::gold)));
  completed.object().add<game::COMPLETEDの表示>()->_COMPLETED = completed;
  showWhile(picture(screen, "トロフィー", "アイコン/trophy", square(-200, 458, 84)),
            [completed] { return completed->enabled(); });

  // On a plate of its own, as large as the other small texts: the skyline behind it is full of lit windows. Under the
  // start button, with a margin to the screen's edge as wide as the buttons' beside it.
  const auto signInPlate = picture(screen, "認証の台", "ui/round", {rightMiddle, -502, 500, 38}, palette::night);
  // The script goes on the menu's own object, not on this screen, so switching the screen off does
  // not switch off the object it sits on.
  menu.object().add<game::アチーブメントマネジャー>()->認証テキスト =
      label(signInPlate, "認証テキスト", {}, {0, 0, 470, 36}, style::body(28, palette::mist));
}

}  // namespace scenes
