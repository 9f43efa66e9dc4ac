/*
 * Checks what the speakers report as playing, and what the local game service writes to its
 * achievements file. The audio tests name a driver before the speakers are built and quit SDL
 * after they are destroyed, so each starts SDL's audio anew. The service tests use a folder with
 * the process number in its name, so that runs side by side do not share a file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files.h"
#include "platform/files.h"
#include "platform/local_game_service.h"
#include "platform/speakers.h"

namespace platform {
namespace {

TEST(Speakers, KnowWhatIsPlayingWithAndWithoutADevice) {
  // The second name fits no driver, so no device can be opened; what is playing must be known all
  // the same.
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
    // Comes after the block, when the speakers are gone, and makes the next round choose its
    // driver again.
    SDL_Quit();
  }
}

// A sound is decoded on the speakers' own thread the first time, and is heard from the next update.
TEST(Speakers, DecodeASoundAwayFromTheFrameAndStartItOnce) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    Speakers speakers;
    speakers.playOneShot("sounds/run/1");
    speakers.playOneShot("sounds/run/1");
    EXPECT_TRUE(speakers.playing("sounds/run/1")) << "as soon as it is asked for";
    speakers.settle();
    EXPECT_TRUE(speakers.playing("sounds/run/1"));
    // Asked for twice but stopped once: nothing of the sound may remain after that.
    speakers.stop("sounds/run/1");
    EXPECT_FALSE(speakers.playing("sounds/run/1"));

    // Stopped while it is decoded, it is not heard.
    speakers.play("sounds/run/2");
    speakers.stop("sounds/run/2");
    speakers.settle();
    EXPECT_FALSE(speakers.playing("sounds/run/2"));

    // The capture starts before the request, since the message may be written at any moment from
    // then until `settle` returns.
    testing::internal::CaptureStderr();
    speakers.playOneShot("sounds/no such sound");
    speakers.settle();
    EXPECT_FALSE(speakers.playing("sounds/no such sound"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot play \"sounds/no such sound\""), std::string::npos);
  }
  SDL_Quit();
}

// The game's window keeps them once the frame of that moment is on its way, and the last ones as it closes.
TEST(LocalGameService, KeepsADeferredAchievementAfterTheFrameOrAtTheEnd) {
  const std::string folder = testing::TempDir() + "five-rows-deferred-" + std::to_string(getpid());
  // A file that is not there yet reads as empty, the same as one without achievements.
  const auto earned = [&] { return platform::SystemFiles::real().read(folder + "/achievements.txt").value_or(""); };
  {
    LocalGameService service(folder);
    service.deferWrites(true);
    int answers = 0;
    // Success adds 1 and failure 100, so a total of 1 proves both that there was a single answer
    // and that it was a good one.
    service.reportAchievement("stage1", [&](bool kept) { answers += kept ? 1 : 100; });
    EXPECT_EQ(earned(), "");
    EXPECT_EQ(answers, 0);
    service.writeDeferred();
    EXPECT_EQ(earned(), "stage1\n");
    EXPECT_EQ(answers, 1);
    service.reportAchievement("stage2", {});
    // Ending the deferral writes what is still waiting, without a call to `writeDeferred`.
    service.deferWrites(false);
    EXPECT_EQ(earned(), "stage1\nstage2\n");
  }
  std::filesystem::remove_all(folder);
}

TEST(LocalGameService, KeepsEachAchievementOnceAcrossStarts) {
  const std::string folder = testing::TempDir() + "five-rows-achievements-" + std::to_string(getpid());
  for (const char* identifier : {"stage12", "stage1", "stage12", "stage1"}) {
    // A new service for each report, so what was kept earlier can be known only from the file. A
    // repeated report still has to be answered with true.
    LocalGameService(folder).reportAchievement(identifier, [](bool kept) { EXPECT_TRUE(kept); });
  }
  // "stage1" is the beginning of "stage12", so the service must compare whole names: a plain
  // search of the text would take "stage1" for already kept.
  EXPECT_EQ(platform::SystemFiles::real().read(folder + "/achievements.txt"), "stage12\nstage1\n");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace platform
