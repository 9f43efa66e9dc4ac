/*
 * Pulls mixed frames out of the player by hand and checks looping, cross-fading, faulty streams
 * and slow opening. `play` alternates `settle` and `mix`, so the player's thread has caught up
 * before each block and the results do not hang on timing. The first two tests play real tracks
 * from the asset folder; the others give the player a factory of fake streams with constant
 * samples, whose output can be worked out exactly.
 */
#include "platform/music_player.h"

#include <gtest/gtest.h>

#include <vorbis/vorbisfile.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "engine/content.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

std::string track(const std::string& name) { return engine::assetFolder() + "/music/" + name + ".ogg"; }

/// The first and the last sample of the loop, from the marks in the file.
std::pair<long, long> loopOf(const std::string& file) {
  OggVorbis_File ogg;
  if (ov_fopen(file.c_str(), &ogg) != 0) return {};
  const vorbis_comment* comments = ov_comment(&ogg, -1);
  // The start stays -1 when the file carries no mark; the end is the length of the whole file.
  std::pair<long, long> loop{-1, ov_pcm_total(&ogg, -1)};
  for (int index = 0; index < comments->comments; ++index) {
    const std::string comment = comments->user_comments[index];
    // The key with its equals sign is 10 characters long, so "LOOPSTART=90000" gives 90000.
    if (comment.starts_with("LOOPSTART=")) loop.first = std::stol(comment.substr(10));
  }
  ov_clear(&ogg);
  return loop;
}

/// Mixes `frames` frames, as the output would, but lets the player's thread catch up before each block.
std::vector<float> play(MusicPlayer& player, std::size_t frames) {
  // Two floats to a frame, left and then right.
  std::vector<float> mixed(2 * frames);
  for (std::size_t at = 0; at < frames; at += 4096) {
    player.settle();
    // The last block takes what is left: 10000 frames are mixed as 4096, 4096 and 1808.
    player.mix(mixed.data() + (2 * at), static_cast<int>(std::min<std::size_t>(4096, frames - at)));
  }
  return mixed;
}

std::vector<float> play(MusicPlayer& player, double seconds) {
  return play(player, static_cast<std::size_t>(seconds * MusicPlayer::rate));
}

// The bounds count single samples, not frames, so both sides are looked at. An empty range gives
// 0.
float peak(const std::vector<float>& frames, std::size_t from, std::size_t to) {
  float peak = 0;
  for (std::size_t index = from; index < to; ++index) peak = std::max(peak, std::abs(frames[index]));
  return peak;
}

/// A steady value on each side, `length` frames long, which misbehaves as it is told.
class FakeStream final : public MusicPlayer::Stream {
 public:
  // The two faults after a seek let the stream play through once and show when the player goes
  // back to the loop; `onlyGaps` gives no frame from the start.
  enum Fault { none, nothingAfterASeek, gapsAfterASeek, onlyGaps, cannotSeek };

  FakeStream(float left, float right, std::int64_t length, Fault fault = none)
      : left_(left), right_(right), length_(length), fault_(fault) {}

  long read(float* frames, int count) override {
    const long given = give(frames, count);
    if (given > 0) return given;
    // A player that keeps asking a stream that gives nothing would never return from `settle`.
    if (++fruitless > 1000) {
      ADD_FAILURE() << "the stream was read for ever";
      return -1;
    }
    return given;
  }
  // With `cannotSeek` the position moves all the same and only the result tells of the failure. A
  // player that ignored the result would go on getting frames, and the count of heard frames would
  // give it away.
  bool seek(std::int64_t frame) override {
    seeked_ = true;
    at_ = frame;
    return fault_ != cannotSeek;
  }
  std::int64_t length() const override { return length_; }
  // The loop is the whole stream, so a fake without a fault goes on for as long as it is asked.
  std::int64_t loopStart() const override { return 0; }

  /// Reads that gave no frames, of every fake.
  static inline std::atomic<int> fruitless = 0;

 private:
  long give(float* frames, int count) {
    if (fault_ == onlyGaps || (fault_ == gapsAfterASeek && seeked_)) return hole;
    if (fault_ == nothingAfterASeek && seeked_) return 0;
    // Near the end fewer frames are given than asked for: at frame 2900 of 3000, a request for
    // 4096 gets 100, and the next one gets 0.
    const auto given = std::min<std::int64_t>(count, length_ - at_);
    for (std::int64_t frame = 0; frame < given; ++frame) {
      frames[2 * frame] = left_;
      frames[(2 * frame) + 1] = right_;
    }
    at_ += given;
    return static_cast<long>(given);
  }

  float left_;
  float right_;
  std::int64_t length_;
  Fault fault_;
  std::int64_t at_ = 0;
  bool seeked_ = false;
};

std::size_t heardFrames(const std::vector<float>& frames) {
  std::size_t heard = 0;
  // Looks at the left side alone, so it suits streams whose left value is not zero.
  for (std::size_t index = 0; index < frames.size(); index += 2) heard += frames[index] != 0 ? 1 : 0;
  return heard;
}

TEST(MusicPlayer, PlaysTheIntroOnceAndThenLoopsWhatFollows) {
  const auto [loopStart, end] = loopOf(track("stage6"));
  // The loop must start well after the beginning, or going back to the loop could not be told from
  // going back to the start of the file.
  ASSERT_GT(loopStart, 44100) << "the last boss's track opens with an intro";
  MusicPlayer player(false);
  // Starts 22050 frames, half a second, before the end. The second played below uses up that half
  // and leaves another half after the jump, hence the position 22050 frames past the loop's start.
  player.start(track("stage6"), (end - 22050) / 44100.0);
  EXPECT_NEAR(player.position(), (end - 22050) / 44100.0, 1e-4) << "before it is heard";
  play(player, 1.0);
  EXPECT_NEAR(player.position(), (loopStart + 22050) / 44100.0, 0.01);
}

TEST(MusicPlayer, CrossFadesWithoutAGapThenOnlyTheNewTrackIsHeard) {
  std::vector<std::string> unplayable;
  MusicPlayer player(false, [&](const std::string& file) { unplayable.push_back(file); });
  // Plays the second track from the same place with nothing before it, as the measure of what
  // should be left after the fade.
  MusicPlayer alone(false);
  player.start(track("stage1"), 30);
  play(player, 0.5);
  player.start(track("stage2"), 30);
  alone.start(track("stage2"), 30);
  const auto fading = play(player, MusicPlayer::fadeSeconds);
  const auto fadingAlone = play(alone, MusicPlayer::fadeSeconds);
  // 882 samples are 441 frames, a hundredth of a second, so even a short gap in the fade is found.
  for (std::size_t from = 0; from < fading.size(); from += 882) {
    EXPECT_GT(peak(fading, from, from + 882), 0.001) << "silent at frame " << from / 2;
  }
  EXPECT_NE(fading, fadingAlone);
  // Both players have been asked for equally many frames since the second track started, so the
  // samples must match exactly, not just nearly.
  EXPECT_EQ(play(player, 0.5), play(alone, 0.5));

  player.fadeOut();
  // A little longer than the fade, so that its last frames are not taken for sound that remained.
  play(player, MusicPlayer::fadeSeconds + 0.01);
  EXPECT_EQ(peak(play(player, 0.1), 0, 8820), 0);

  player.start(track("stage1"), 0);
  EXPECT_GT(peak(play(player, 0.1), 0, 8820), 0);
  player.start(track("no such track"), 0);
  play(player, MusicPlayer::fadeSeconds + 0.01);
  EXPECT_EQ(peak(play(player, 0.1), 0, 8820), 0) << "what played fades out when the next cannot be played";
  EXPECT_EQ(unplayable, std::vector{track("no such track")});
}

TEST(MusicPlayer, CrossFadesAtEqualPower) {
  // One track on each side, so that the power of the two is exactly the sum of the squares.
  MusicPlayer player(false, {}, [](const std::string& file) {
    return std::make_unique<FakeStream>(file == "left" ? 0.5F : 0, file == "left" ? 0 : 0.5F, 10 * MusicPlayer::rate);
  });
  player.start("left", 0);
  play(player, 1.0);
  player.start("right", 0);
  const auto fade = static_cast<std::size_t>(MusicPlayer::fadeSeconds * MusicPlayer::rate);
  const auto frames = play(player, fade + 100);
  float lowest = 1;
  float highest = 0;
  for (std::size_t frame = 0; frame < fade; ++frame) {
    // Both tracks have an amplitude of 0.5, so the power should stay at 0.25. Halfway, each is
    // scaled by about 0.707 to 0.354, and the two squares of 0.125 add up to 0.25; a linear fade
    // would give 0.125 there, 3 dB too low.
    const float power = (frames[2 * frame] * frames[2 * frame]) + (frames[(2 * frame) + 1] * frames[(2 * frame) + 1]);
    lowest = std::min(lowest, power);
    highest = std::max(highest, power);
  }
  EXPECT_NEAR(10 * std::log10(lowest / 0.25F), 0, 0.01);
  EXPECT_NEAR(10 * std::log10(highest / 0.25F), 0, 0.01);
  // The samples are interleaved, so with an even `fade` the index `fade` is the left sample of
  // frame fade / 2, and the index before it the right sample of the preceding frame.
  EXPECT_NEAR(frames[fade - 1], frames[fade], 0.001) << "the two meet halfway";
  EXPECT_EQ(frames[2 * (fade + 10)], 0) << "the old track is gone after the fade";
  EXPECT_EQ(frames[(2 * (fade + 10)) + 1], 0.5F);
}

TEST(MusicPlayer, EndsAStreamThatGivesNothingInsteadOfReadingItForEver) {
  const struct {
    const char* what;
    FakeStream::Fault fault;
    std::size_t heard;
  } cases[] = {
      {"nothing after going back to the loop", FakeStream::nothingAfterASeek, 3000},
      {"only gaps after going back to the loop", FakeStream::gapsAfterASeek, 3000},
      {"only gaps", FakeStream::onlyGaps, 0},
      {"no way back to the loop", FakeStream::cannotSeek, 3000},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    // The count is shared by all fakes, so each case has to start it afresh.
    FakeStream::fruitless = 0;
    MusicPlayer player(false, {}, [&](const std::string& file) {
      return std::make_unique<FakeStream>(0.5F, 0.5F, 3000, file == "faulty" ? each.fault : FakeStream::none);
    });
    player.start("faulty", 0);
    // Half a second is far more than 3000 frames, so the count shows that the stream was heard
    // once and then ended.
    EXPECT_EQ(heardFrames(play(player, 0.5)), each.heard);
    EXPECT_LT(FakeStream::fruitless, 20) << "reads that gave nothing";
    player.start("sound", 0);
    // A tenth of a second is 4410 frames, more than the 3000 of the stream, so passing 4000 also
    // takes a working loop.
    EXPECT_GT(heardFrames(play(player, 0.1)), 4000U) << "the player goes on with the next track";
  }
}

TEST(MusicPlayer, NeverWaitsForTheDisk) {
  // Declared before the player, and so destroyed after it: its thread may still be inside the
  // factory, using these through references.
  std::mutex mutex;
  std::condition_variable changed;
  bool opening = false;
  bool released = false;
  bool waitedInVain = false;
  MusicPlayer player(false, {}, [&](const std::string& file) {
    if (file == "on a slow disk") {
      std::unique_lock lock(mutex);
      opening = true;
      changed.notify_all();
      // Long enough that only a player that waits for it would see it end on its own.
      waitedInVain = !changed.wait_for(lock, 10s, [&] { return released; });
    }
    return std::make_unique<FakeStream>(0.5F, 0.5F, 60 * MusicPlayer::rate);
  });
  player.start("playing", 0);
  play(player, MusicPlayer::fadeSeconds);
  player.start("on a slow disk", 0);
  {
    std::unique_lock lock(mutex);
    // Goes on only when the opening has begun, so the calls that follow meet a thread that is
    // really held up.
    changed.wait(lock, [&] { return opening; });
  }

  std::vector<float> heard(2 * MusicPlayer::rate);
  // Mixes without `settle`, which `play` would call and which waits for the thread that is held up
  // here. A full second has to come from what was decoded before.
  player.mix(heard.data(), MusicPlayer::rate);
  player.setGain(0.5F);
  player.fadeOut();
  player.start("playing", 0);
  EXPECT_NEAR(player.position(), 0, 1e-9);
  {
    const std::lock_guard lock(mutex);
    released = true;
    // Read under the mutex while the opening should still be waiting. True would mean that the
    // calls above took the whole ten seconds.
    EXPECT_FALSE(waitedInVain);
  }
  changed.notify_all();
  EXPECT_EQ(heardFrames(heard), std::size_t{MusicPlayer::rate}) << "what was decoded before goes on";
  // The gain was halved after this block was mixed, so the block keeps its full value.
  EXPECT_EQ(peak(heard, 0, heard.size()), 0.5F);
}

}  // namespace
}  // namespace platform
