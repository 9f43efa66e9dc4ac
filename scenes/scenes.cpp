#include "scenes/scenes.h"

#include "engine/content.h"
#include "engine/world.h"
#include "scenes/menu/menu.h"
#include "scenes/run_scene.h"
#include "スクリプト/セーブの知らせ.h"

namespace scenes {

void start() {
  engine::registerScene("メニュー", buildMenuScene);
  engine::registerScene("メインゲーム", [](engine::Object root) { buildRunScene(root, false); });
  engine::registerScene("チュートリアル", [](engine::Object root) { buildRunScene(root, true); });
  engine::loadScene("メニュー");
}

void startAlreadyRunning() {
  engine::registerScene("二重起動", [](Object root) {
    backdrop(root);
    const auto notice = root.add<game::二重起動の知らせ>();
    const Object frame = window(root, "ウィンドウ", same("五列勝負 / Five Rows"), {0, 0, 1300, 560});
    const engine::Words text = engine::content("セーブの知らせ", "alreadyRunning")["text"].asWords();
    label(frame, "テキスト", same(text.ja + "\n" + text.en), {0, 60, 1160, 260}, style::body(48));
    button(frame, "閉じる", same("OK"), {0, -170, 400, 112}, {notice, "_閉じる"});
  });
  engine::loadScene("二重起動");
}

}  // namespace scenes
