/*
 * Ties each scene name to its builder, then loads the menu; run and tutorial share one builder,
 * told apart by a flag.
 */
#include "scenes/scenes.h"

#include "engine/world.h"
#include "scenes/menu/menu.h"
#include "scenes/run_scene.h"

namespace scenes {

void start() {
  engine::registerScene("メニュー", buildMenuScene);
  engine::registerScene("メインゲーム", [](engine::Object root) { buildRunScene(root, false); });
  engine::registerScene("チュートリアル", [](engine::Object root) { buildRunScene(root, true); });
  engine::loadScene("メニュー");
}

}  // namespace scenes
