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

void reportUnplayable(const std::string& clip) {
  fmt::print(stderr, "five-rows: cannot play \"{}\": {}\n", clip, SDL_GetError());
}

}  // namespace

Speakers::Output::Output() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  open = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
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
    if (!sound.chunk) reportUnplayable(clip);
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
  if (stream_) resumeFrom_[streamed_] = std::max(Mix_GetMusicPosition(stream_.get()), 0.0);
  stream_.reset();
  streamed_ = wanted;
  if (wanted.empty()) return;
  stream_.reset(Mix_LoadMUS(fileOf(wanted).c_str()));
  if (!stream_ || Mix_FadeInMusicPos(stream_.get(), -1, 0, resumeFrom_[wanted]) != 0) reportUnplayable(wanted);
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
  const auto level = [this](Bus of) {
    const float gain = std::pow(10.0F, (volume(Bus::master) + volume(of)) / 20);
    return static_cast<int>(std::lround(std::min(gain, 1.0F) * MIX_MAX_VOLUME));
  };
  Mix_VolumeMusic(level(Bus::bgm));
  Mix_Volume(-1, level(Bus::se));
}

}  // namespace platform
