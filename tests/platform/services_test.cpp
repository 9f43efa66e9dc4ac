#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files.h"
#include "platform/files.h"
#include "platform/local_game_service.h"
#include "platform/speakers.h"

namespace platform {
namespace {

TEST(Speakers, KnowWhatIsPlayingWithAndWithoutADevice) {
  for (const std::string driver : {"dummy", "no such driver"}) {
    SCOPED_TRACE(driver);
    SDL_setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    {
      Speakers speakers;
      speakers.play("music/stage1");
      speakers.play("music/ambient");
      speakers.pause("music/ambient");
      EXPECT_TRUE(speakers.playing("music/stage1"));
      EXPECT_FALSE(speakers.playing("music/ambient"));

      speakers.stopMusic();
      EXPECT_FALSE(speakers.playing("music/stage1"));
    }
    SDL_Quit();
  }
}

TEST(LocalGameService, KeepsEachAchievementOnceAcrossStarts) {
  const std::string folder = testing::TempDir() + "five-rows-achievements-" + std::to_string(getpid());
  for (const char* identifier : {"stage12", "stage1", "stage12", "stage1"}) {
    LocalGameService(folder).reportAchievement(identifier, [](bool kept) { EXPECT_TRUE(kept); });
  }
  EXPECT_EQ(platform::SystemFiles::real().read(folder + "/achievements.txt"), "stage12\nstage1\n");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace platform
