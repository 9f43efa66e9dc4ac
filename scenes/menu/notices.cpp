// What the menu tells the player: the unlock notices, and the mayor in his dialogue and on the loading screens.

#include "engine/content.h"
#include "scenes/menu/menu.h"
#include "scenes/motion.h"
#include "scenes/pieces.h"
#include "スクリプト/メニュー/ロード画面の処理.h"
#include "スクリプト/メニュー/市長イベント.h"
#include "スクリプト/メニュー/解放パネルの処理.h"

namespace scenes {

namespace {

// The name serves as the key of the record in "お知らせ" and as the name of the panel's object, so
// both change together.
Object buildNotice(Object parent, Menu menu, const std::string& name) {
  const Entry& entry = engine::content("お知らせ", name);
  const Object panel = hidden(group(parent, name));
  blocker(panel);
  const Object frame = window(panel, "ウィンドウ", entry["heading"].asWords(), {0, 0, 1400, 760});
  spotlight(frame, "絵", entry["sprite"].asString(), square(-400, 30, 380));
  label(frame, "説明", entry["text"].asWords(), {230, 50, 760, 400}, style::left(style::body(42)));

  // Made without an action, since the script that handles the press sits on the button itself and
  // can only be added once that exists. The bind below completes it.
  const auto close = wayBack(button(panel, "閉じる", same("OK"), {0, -270, 400, 112}, {}));
  const auto script = close.object().add<game::解放パネルの処理>();
  script->_メニューマネジャー = menu;
  // Set by comparing names, so renaming that notice means changing this text too.
  script->_レベルアップ解除解禁パネル = name == "カードのレベルアップ解除解禁パネル";
  close->bind(script, "_非表示");
  return panel;
}

Object mayor(Object parent, std::string name, bool unmasked) {
  return spotlight(parent, std::move(name), unmasked ? "ボス/ラスボス" : "ボス/市長", square(-500, 0, 560),
                   unmasked ? rgb(0xb45cff) : palette::gold);
}

/// What the mayor says. It is written in the table "市長のセリフ".
Object speech(Object parent, std::string name, std::string_view line) {
  const auto bubble = picture(parent, std::move(name), "ui/bubble", {320, 40, 980, 400});
  // The tail's right edge is at -518 + 33 = -485, and the bubble's left edge at -490, so they
  // overlap by 5 and show no gap.
  picture(bubble, "しっぽ", "メニュー/しっぽ", {-518, -40, 66, 80});
  label(bubble, "テキスト", engine::content("市長のセリフ", line)["text"].asWords(), {0, 0, 880, 330}, style::ink(48));
  return bubble.object();
}

Object buildMayorDialogue(Object parent, Menu menu) {
  const Object panel = hidden(group(parent, "市長イベントパネル"));
  backdrop(panel);
  mayor(panel, "市長画像", false);
  const auto next = button(panel, "次へ", {"つぎへ", "Next"}, {610, -280, 400, 112}, {});
  const auto script = next.object().add<game::市長イベント>();
  script->_テキスト1 = speech(panel, "テキスト1", "お礼");
  script->_テキスト2 = speech(panel, "テキスト2", "本音");
  // Copied here once, so the notice has to be built before this dialogue.
  script->_トゥルーモード解禁パネル = menu->_トゥルーモード解禁パネル;
  next->bind(script, "_クリック");
  return panel;
}

}  // namespace

Object loadingScreen(Object parent, std::string name) {
  const Object screen = group(parent, std::move(name));
  backdrop(screen);
  label(screen, "ロード中", {"ロード中", "Loading"}, {300, -440, 300, 80}, style::title(48));
  for (int i = 0; i < 5; ++i) {
    // Each fruit runs 0.12 of a cycle behind the one before it, about 0.08 seconds at this period,
    // which makes the hop travel along the row.
    bob(picture(screen, "果物", game::果物の画像(game::果物の種類.at(i)), square(660 + spread(i, 5, 84), -440, 76)), 14,
        0.7F, -0.12F * static_cast<float>(i));
  }
  return screen;
}

void buildNotices(Object parent, Menu menu) {
  // When several open at once, the last of these is read first.
  menu->_祝辞パネル = buildNotice(parent, menu, "祝辞パネル");
  menu->_カードのレベルアップ解除解禁パネル = buildNotice(parent, menu, "カードのレベルアップ解除解禁パネル");
  menu->_マスターQ解禁パネル = buildNotice(parent, menu, "マスターQ解禁パネル");
  menu->_ハードモード解禁パネル = buildNotice(parent, menu, "ハードモード解禁パネル");
  menu->_トゥルーモード解禁パネル = buildNotice(parent, menu, "トゥルーモード解禁パネル");
  // Has to stay below the line that fills _トゥルーモード解禁パネル, which the dialogue reads while it is
  // built.
  menu->_市長イベントパネル = buildMayorDialogue(parent, menu);
}

void buildLoadingScreens(Object parent, Menu menu) {
  const Object toRun = menu->_ロード画面 = loadingScreen(parent, "ロード画面");
  // This screen stays active but transparent, so the clocks of its hopping fruit start only when
  // it is faded in. Its backdrop fills the screen and catches the pointer, so input is turned off
  // as well, to leave the menu below usable.
  toRun.setOpacity(0);
  toRun.setTakesInput(false);
  const auto art = toRun.add<game::ロード画面の処理>();
  art->_市長画像 = mayor(toRun, "市長画像", false);
  art->_悪市長画像 = hidden(mayor(toRun, "悪市長画像", true));
  // The array's size decides how many speeches are made. Slot 0 gets "セリフ1", which is both the
  // object's name and the key of its line in the table. Only the first starts active.
  for (std::size_t i = 0; i < art->_セリフ.size(); ++i) {
    const std::string name = "セリフ" + std::to_string(i + 1);
    art->_セリフ.at(i) = speech(toRun, name, name);
    art->_セリフ.at(i).setActive(i == 0);
  }

  // Hidden outright rather than transparent, and without a script: its mayor and his one line stay
  // as built here.
  const Object toTutorial = menu->_チュートリアル時ロード画面 =
      hidden(loadingScreen(parent, "チュートリアル時ロード画面"));
  mayor(toTutorial, "市長画像", false);
  speech(toTutorial, "セリフ", "チュートリアル");
}

}  // namespace scenes
