// The menu says how signing in to the achievements went, in the player's language, and follows a switch of it.

#include <gtest/gtest.h>

#include "engine/world.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "スクリプト/アチーブメントマネジャー.h"

namespace harness {
namespace {

TEST(SignIn, TheMenuTellsTheAnswerInEitherLanguage) {
  const struct {
    bool reachable;
    const char* ja;
    const char* en;
  } cases[] = {
      {true, "実績：認証成功", "Achievements: Signed in"},
      {false, "実績：認証失敗", "Achievements: Sign-in failed"},
  };
  for (const auto& [reachable, ja, en] : cases) {
    for (const char* language : {"ja", "en"}) {
      Program program;
      startRun(program, {.language = language});  // the first launch would go to the tutorial
      program.restart();
      program.gameService.reachable = reachable;
      engine::loadScene("メニュー");  // which signs in as it opens
      program.settle();
      press("タイトル画面::_クリック");
      program.settle();
      const Object line = findByPath("認証テキスト");
      ASSERT_TRUE(line);
      const auto text = line.get<engine::Text>();
      EXPECT_EQ(text->get(), language == std::string("ja") ? ja : en) << reachable << " " << language;
      EXPECT_EQ(visibleText(line), text->get());

      // As the options switch it.
      setLanguage(language == std::string("ja") ? "en" : "ja");
      EXPECT_EQ(text->get(), language == std::string("ja") ? en : ja) << reachable << " " << language;
    }
  }
}

}  // namespace
}  // namespace harness
