/*
 * Builds the options window with its contact and credits pages, for the menu and for the run
 * screen alike. The controls call handlers by name on the options script or on the volume script,
 * and those scripts get references to the sliders, toggles and pages built here. buildOptions sets
 * the volume first, because the sound column reads it back from the options. The two further pages
 * share the main page's box and are built after it, so they open on top of it.
 */
#include "scenes/menu/options.h"

#include "engine/content.h"
#include "scenes/board.h"
#include "scenes/pieces.h"
#include "スクリプト/メニュー/コンタクト.h"
#include "スクリプト/盤面.h"
#include "スクリプト/設定と終了の処理.h"

namespace scenes {

namespace {

using Options = Ref<game::オプション>;

constexpr Box pageBox{0, -10, 1720, 960};
// Shared by all three pages, so the way back stays in one place when a page opens or closes.
constexpr Box backBox{0, -384, 400, 108};

/// One line of the options, in column 0 or 1. Its control goes on the right.
Object row(Object page, int column, int line, std::string name, Words caption, std::string icon) {
  const auto plate = picture(page, std::move(name), "ui/plate",
                             {spread(column, 2, 800), 330 - 130 * static_cast<float>(line), 780, 118});
  picture(plate, "絵", std::move(icon), square(-332, 0, 68));
  label(plate, "見出し", std::move(caption), {-146, 0, 276, 100}, style::left(style::body(34)));
  return plate.object();
}

void buildSoundColumn(Object page, Options options) {
  using game::音量調整;
  const auto volume = options->_音量調整;
  // The name makes up both the row and the handler: "SE" gives the row "SE音量" and calls "_SE音量設定"
  // on the volume script. Renaming one here needs a handler to match.
  const auto level = [&](int line, const std::string& name, Words caption, std::string icon, float silence) {
    return slider(row(page, 0, line, name + "音量", std::move(caption), std::move(icon)), "スライダー",
                  {150, 0, 380, 90}, silence, 0, 0, {volume, "_" + name + "音量設定"});
  };
  volume->_Masterスライダー = level(0, "マスター", {"全体の音量", "Volume"}, "アイコン/sound", 音量調整::無音の境);
  volume->_BGMスライダー = level(1, "BGM", {"BGM", "Music"}, "アイコン/music", 音量調整::無音の境);
  volume->_SEスライダー = level(2, "SE", {"効果音", "Effects"}, "アイコン/bolt", 音量調整::効果音の無音の境);
  // The switch goes to the options script, unlike the sliders above it, which go to the volumes.
  options->_環境音チェックボックス =
      toggle(row(page, 0, 3, "環境音", {"BGMを環境音に", "Ambient music"}, "アイコン/leaf"), "チェックボックス",
             {290, 0}, {options, "_環境音切り替え"});
}

void buildDeviceColumn(Object page, Options options) {
  // The control reaches from x = 10 to 370 in its row: right of the caption, which ends at -8, and
  // inside the plate, which ends at 390.
  constexpr Box control{190, -2, 360, 96};
  options->_言語設定ドロップダウン =
      dropDown(row(page, 1, 0, "言語", {"言語 / Language", "Language"}, "アイコン/globe"), "ドロップダウン", control,
               {same("日本語"), same("English")}, {options, "_言語切り替え"});
  button(row(page, 1, 1, "フルスクリーン", {"フルスクリーン", "Full screen"}, "アイコン/screen"), "ボタン",
         {"切り替え", "Switch"}, control, {options, "_フルスクリーン切り替え"}, Tone::plain);
  button(row(page, 1, 2, "ウインドウサイズ", {"ウインドウサイズ", "Window size"}, "アイコン/search"), "ボタン",
         {"端をドラッグ", "Drag the edge"}, control, {options, "_ウインドウサイズ変更"}, Tone::plain);
  options->_バイブオンチェックボックス = toggle(row(page, 1, 3, "振動", {"振動", "Vibration"}, "アイコン/vibration"),
                                                "チェックボックス", {290, 0}, {options, "_振動切り替え"});
}

Object subPage(Options options, std::string name, Words heading) {
  // Hidden until asked for, and a child of the options rather than of the main page.
  const Object page = hidden(window(options, std::move(name), std::move(heading), pageBox));
  wayBack(button(page, "閉じる", {"とじる", "Close"}, backBox, {options, "_閉じる"}, Tone::plain));
  return page;
}

Object buildContact(Options options) {
  const Object page = subPage(options, "コンタクト画面", {"コンタクト", "Contact"});
  const auto contact = page.add<game::コンタクト>();
  picture(page, "絵", "アイコン/mail", square(0, 316, 170));
  label(page, "説明",
        {"ご感想や不具合のご報告をお待ちしています。", "We would love to hear what you think, and what went wrong."},
        {0, 200, 1500, 60}, style::body(38));
  // This handler has no underscore before its name, while those of the links below do.
  button(page, "メール", {"メールを送る", "Send an email"}, {0, 80, 560, 116}, {contact, "メール"});
  // Six cells of 490 by 128, three to a row, take 1470 by 256 of the 1500 by 260 here.
  const Object links = grid(page, "リンク", {0, -140, 1500, 260}, 3, {490, 128});
  // One text is the button's name, its caption and, after an underscore, its handler: "Steam"
  // calls "_Steam". A caption that differs from the handler needs a button of its own, like the
  // one after the loop.
  for (const std::string name : {"Instagram", "X", "YouTube", "TikTok", "Steam"}) {
    button(links, name, same(name), {0, 0, 460, 108}, {contact, "_" + name}, Tone::blue);
  }
  button(links, "ニコニコ動画", {"ニコニコ動画（準備中）", "Niconico (soon)"}, {0, 0, 460, 108},
         {contact, "_ニコニコ動画"}, Tone::plain);
  return page;
}

Object buildCredits(Options options) {
  const Object page = subPage(options, "クレジット画面", {"クレジット", "Credits"});
  // In one column of 126 each, five entries take 630 of the 640 in height.
  const Object lines = grid(page, "一覧", {0, 76, 1560, 640}, 1, {1560, 126});
  for (const Entry& entry : engine::content("クレジット")) {
    const auto plate = picture(lines, entry["name"].asString(), "ui/plate", {0, 0, 1560, 114});
    label(plate, "見出し", displayName(entry), {-610, 0, 280, 70}, style::left(style::title(38, palette::gold)));
    TextStyle plain = style::left(style::body(29));
    plain.numberColour = engine::transparent;
    label(plate, "テキスト", entry["text"].asWords(), {150, 0, 1220, 100}, plain);
  }
  label(page, "ライセンス",
        {"ライセンスの全文は、ゲームの licences フォルダにあります。",
         "The full licences are in the game's licences folder."},
        {0, -278, 1500, 50}, style::body(28, palette::mist));
  return page;
}

}  // namespace

Object buildOptions(Object parent, Ref<game::音量調整> volume, Binding onBack) {
  const Options options = group(parent, "オプション").add<game::オプション>();
  options->_音量調整 = volume;
  // The menu passes an onBack and gets 0 here; a run passes none and gets 0.72 over its board.
  blocker(options, "ブロッカー", onBack.target() ? 0 : 0.72F);

  const Object page = options->_オプション画面 = window(options, "オプション画面", {"オプション", "Options"}, pageBox);
  buildSoundColumn(page, options);
  buildDeviceColumn(page, options);
  const Object more = grid(page, "その他", {0, -220, 1580, 110}, 0, {530, 110});
  constexpr Box link{0, 0, 500, 104};
  button(more, "コンタクト", {"コンタクト", "Contact"}, link, {options, "_コンタクトを表示"}, Tone::blue);
  button(more, "クレジット", {"クレジット", "Credits"}, link, {options, "_クレジットを表示"}, Tone::blue);
  button(more, "サントラ", {"サントラを購入", "Buy the soundtrack"}, link, {options, "_サントラを購入"}, Tone::blue);
  const auto back = wayBack(button(page, "戻る", {"もどる", "Back"}, backBox, {options, "_戻る"}));
  // Added beside "_戻る", not in its place, so the options' own handler still runs. This moves
  // onBack away, so nothing may read it after this line.
  if (onBack.target()) back->bindings.push_back(std::move(onBack));

  options->_コンタクト画面 = buildContact(options);
  options->_クレジット画面 = buildCredits(options);
  return options.object();
}

void buildRunOptions(bool tutorial) {
  using game::盤面;
  const Object bar = 盤面._ゲーム画面.search("メニューボタン");
  const auto script = 盤面.係<game::設定と終了の処理>();
  // Every call adds a volume component to the game manager and builds another set of options, so
  // this belongs once in the building of a run screen.
  script->_オプション =
      buildOptions(盤面._特殊イベント一覧, 盤面._ゲームマネジャー.add<game::音量調整>(), {}).get<game::オプション>();

  iconButton(bar, "オプションボタン", "アイコン/gear", menuButton, {script, "_オプション表示"});
  // The tutorial has its gear button by now and goes without the two ways out below.
  if (tutorial) return;
  // The board has no back button: the way out of it is the break.
  wayBack(iconButton(bar, "中断ボタン", "アイコン/save", menuButton, {script, "_中断表示"}));
  iconButton(bar, "ギブアップボタン", "進行パネル/白旗", menuButton, {script, "_ギブアップ表示"});
}

}  // namespace scenes
