#include <gtest/gtest.h>

#include "engine/content.h"
#include "engine/world.h"
#include "tools/harness/program.h"
#include "スクリプト/メニュー/スキル辞典.h"

namespace {

// A live text that needs the board would fault here, where there is none.
TEST(Dictionary, ExplainsEverySkillWithoutARun) {
  harness::Program program;
  program.launch();
  const engine::Object screen = engine::sceneRoot().search("スキル辞典");
  screen.setActive(true);
  harness::step();

  std::size_t listed = 0;
  for (const engine::Object list : screen.get<game::スキル辞典>()->_スキル一覧) {
    for (const engine::Object card : list.find("Content").children()) {
      const engine::Words words = game::テキスト(card, "テキスト（スキル効果）")->words();
      for (const std::string& text : {words.ja, words.en}) {
        EXPECT_TRUE(!text.empty() && !game::含む(text, "{")) << card.name() << ": " << text;
      }
      ++listed;
    }
  }
  EXPECT_EQ(listed, engine::content("スキル").size() - 1);  // all but the tutorial's
}

}  // namespace
