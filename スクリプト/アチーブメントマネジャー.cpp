/*
 * Signs in to the game service from the menu scene and shows the result, and reports achievements
 * by the identifier in their content entry. Both answers arrive through callbacks.
 */
#include "スクリプト/アチーブメントマネジャー.h"

#include "engine/content.h"
#include "engine/services.h"
#include "engine/table.h"
#include "engine/world.h"

namespace game {

COMPONENT_TABLE(アチーブメントマネジャー) { MEMBERS(認証テキスト); }

void アチーブメントマネジャー::onStart() {
  if (engine::sceneName() != "メニュー") return;
  engine::gameService().signIn([文字 = 認証テキスト](bool 成功) {
    if (!文字) return;  // the answer came after the menu was left
    const engine::Words 名前 = engine::content("設定", "ゲームサービス")["text"].asWords();
    文字->set(成功 ? engine::Words{名前.ja + "：認証成功", 名前.en + ": Signed in"}
                   : engine::Words{名前.ja + "：認証失敗", 名前.en + ": Sign-in failed"});
  });
}

void アチーブメントマネジャー::実績解除(std::string_view 実績名) {
  const std::string& 実績ID = engine::content("実績", 実績名)["identifier"].asString();
  if (実績ID.empty()) engine::reportFault("there is no achievement " + std::string(実績名));
  // The identifier is captured by copy, so the callback owns its text however late the answer
  // comes.
  engine::gameService().reportAchievement(実績ID, [実績ID](bool 成功) {
    engine::device().log("Android" + 実績ID + " 解除: " + (成功 ? "True" : "False"));
  });
}

}  // namespace game
