#include <gtest/gtest.h>

#include <vorbis/vorbisfile.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/content.h"
#include "engine/files.h"
#include "platform/files.h"
#include "platform/local_game_service.h"
#include "platform/music_player.h"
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

std::string track(const std::string& name) { return engine::assetFolder() + "/music/" + name + ".ogg"; }

/// The first and the last sample of the loop, from the marks in the file.
std::pair<long, long> loopOf(const std::string& file) {
  OggVorbis_File ogg;
  if (ov_fopen(file.c_str(), &ogg) != 0) return {};
  const vorbis_comment* comments = ov_comment(&ogg, -1);
  std::pair<long, long> loop{-1, ov_pcm_total(&ogg, -1)};
  for (int index = 0; index < comments->comments; ++index) {
    const std::string comment = comments->user_comments[index];
    if (comment.starts_with("LOOPSTART=")) loop.first = std::stol(comment.substr(10));
  }
  ov_clear(&ogg);
  return loop;
}

std::vector<float> play(MusicPlayer& player, double seconds) {
  std::vector<float> frames(2 * static_cast<std::size_t>(seconds * 44100));
  player.mix(frames.data(), static_cast<int>(frames.size() / 2));
  return frames;
}

float peak(const std::vector<float>& frames, std::size_t from, std::size_t to) {
  float peak = 0;
  for (std::size_t index = from; index < to; ++index) peak = std::max(peak, std::abs(frames[index]));
  return peak;
}

TEST(MusicPlayer, PlaysTheIntroOnceAndThenLoopsWhatFollows) {
  const auto [loopStart, end] = loopOf(track("stage6"));
  ASSERT_GT(loopStart, 44100) << "the last boss's track opens with an intro";
  MusicPlayer player(false);
  ASSERT_TRUE(player.start(track("stage6"), (end - 22050) / 44100.0));
  play(player, 1);
  EXPECT_NEAR(player.position(), (loopStart + 22050) / 44100.0, 0.01);
}

TEST(MusicPlayer, CrossFadesWithoutAGapThenOnlyTheNewTrackIsHeard) {
  MusicPlayer player(false);
  MusicPlayer alone(false);
  ASSERT_TRUE(player.start(track("stage1"), 30));
  play(player, 0.5);
  ASSERT_TRUE(player.start(track("stage2"), 30));
  ASSERT_TRUE(alone.start(track("stage2"), 30));
  const auto fading = play(player, MusicPlayer::fadeSeconds);
  const auto fadingAlone = play(alone, MusicPlayer::fadeSeconds);
  for (std::size_t from = 0; from < fading.size(); from += 882) {
    EXPECT_GT(peak(fading, from, from + 882), 0.001) << "silent at frame " << from / 2;
  }
  EXPECT_NE(fading, fadingAlone);
  EXPECT_EQ(play(player, 0.5), play(alone, 0.5));

  player.fadeOut();
  play(player, MusicPlayer::fadeSeconds + 0.01);
  EXPECT_EQ(peak(play(player, 0.1), 0, 8820), 0);
  EXPECT_FALSE(player.start(track("no such track"), 0));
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
