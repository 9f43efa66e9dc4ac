#include "platform/speakers.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/content.h"

namespace platform {

using engine::Bus;

namespace {

// Five rows that make one sound in the same step would add up to a single, distorted one.
constexpr Uint64 sameMoment = 12;  // milliseconds

bool isMusic(const std::string& clip) { return clip.starts_with("music/"); }

std::string fileOf(const std::string& clip) { return engine::assetFolder() + "/" + clip + ".ogg"; }

/// The clip that `fileOf` made `file` of.
std::string clipOf(const std::string& file) {
  const std::size_t from = engine::assetFolder().size() + 1;
  return file.size() > from + 4 ? file.substr(from, file.size() - from - 4) : file;
}

void reportUnplayable(const std::string& clip, const char* reason) {
  fmt::print(stderr, "five-rows: cannot play \"{}\": {}\n", clip, reason);
}

}  // namespace

Speakers::Output::Output() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  // SDL converts for the device, so the music can be mixed in the one format.
  open = Mix_OpenAudioDevice(MusicPlayer::rate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
  if (open) Mix_AllocateChannels(channelCount);
}

Speakers::Output::~Output() {
  if (open) Mix_CloseAudio();
  Mix_Quit();
}

std::vector<int> Speakers::channelsOf(const std::string& clip) const {
  std::vector<int> channels;
  for (int channel = 0; channel < channelCount; ++channel) {
    if (voices_[channel].clip == clip && Mix_Playing(channel) != 0) channels.push_back(channel);
  }
  return channels;
}

void Speakers::startSound(const std::string& clip, bool oneShot) {
  if (!output_.open) return;
  Sound& sound = sounds_[clip];
  if (sound.bytes == 0) {
    sound.chunk.reset(Mix_LoadWAV(fileOf(clip).c_str()));
    sound.bytes = sizeof sound + (sound.chunk ? sound.chunk->alen : 0);
    if (!sound.chunk) reportUnplayable(clip, SDL_GetError());
  }
  if (!sound.chunk) return;
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0) channel = Mix_GroupOldest(-1);
  channel = Mix_PlayChannel(channel, sound.chunk.get(), 0);
  if (channel >= 0) voices_[channel] = {clip, oneShot, SDL_GetTicks64()};
  sounds_.trim();
}

void Speakers::updateStream() {
  const std::string wanted = music_.empty() ? "" : music_.back();
  if (!output_.open || wanted == streamed_) return;
  if (!player_) {
    // The player finds out on its own thread, so that the game never waits for the disk.
    player_ = std::make_unique<MusicPlayer>(
        true, [](const std::string& file) { reportUnplayable(clipOf(file), "not a readable Ogg Vorbis file"); });
    setVolume(Bus::bgm, volume(Bus::bgm));
  }
  if (!streamed_.empty()) resumeFrom_[streamed_] = player_->position();
  streamed_ = wanted;
  if (wanted.empty()) {
    player_->fadeOut();
  } else {
    player_->start(fileOf(wanted), resumeFrom_[wanted]);
  }
}

void Speakers::play(const std::string& clip) {
  if (isMusic(clip)) {
    if (playing(clip)) stop(clip);
    music_.push_back(clip);
    updateStream();
    return;
  }
  bool resumed = false;
  for (const int channel : channelsOf(clip)) {
    if (Mix_Paused(channel) != 0) {
      Mix_Resume(channel);
      resumed = true;
    } else if (!voices_[channel].oneShot) {
      Mix_HaltChannel(channel);
    }
  }
  if (!resumed) startSound(clip, false);
}

void Speakers::playOneShot(const std::string& clip) {
  const auto justStarted = [this](int channel) { return SDL_GetTicks64() - voices_[channel].startedAt < sameMoment; };
  if (std::ranges::none_of(channelsOf(clip), justStarted)) startSound(clip, true);
}

void Speakers::pause(const std::string& clip) {
  for (const int channel : channelsOf(clip)) Mix_Pause(channel);
  std::erase(music_, clip);
  updateStream();
}

void Speakers::stop(const std::string& clip) {
  for (const int channel : channelsOf(clip)) Mix_HaltChannel(channel);
  pause(clip);
  resumeFrom_.erase(clip);
}

void Speakers::stopMusic() {
  music_.clear();
  updateStream();
  resumeFrom_.clear();
}

bool Speakers::playing(const std::string& clip) const {
  return std::ranges::count(music_, clip) > 0 ||
         std::ranges::any_of(channelsOf(clip), [](int channel) { return Mix_Paused(channel) == 0; });
}

void Speakers::setVolume(Bus bus, float decibels) {
  decibels_.at(static_cast<std::size_t>(bus)) = decibels;
  if (!output_.open) return;
  const auto gain = [this](Bus of) { return std::min(std::pow(10.0F, (volume(Bus::master) + volume(of)) / 20), 1.0F); };
  if (player_) player_->setGain(gain(Bus::bgm));
  Mix_Volume(-1, static_cast<int>(std::lround(gain(Bus::se) * MIX_MAX_VOLUME)));
}

}  // namespace platform
