/*
 * Plays clips by name: those under "music/" are streamed through a MusicPlayer, the rest are
 * decoded whole and played on mixer channels. Music is a stack whose last entry is heard, so each
 * change to it ends in updateStream(). A sound not yet in the cache leaves a request and a queued
 * clip; the decoding thread loads it, and update() plays or drops the request. Only the two queues
 * are shared between the threads, under the mutex.
 */
#include "platform/speakers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/content.h"

namespace platform {

using engine::Bus;

namespace {

// Five rows that make one sound in the same step would add up to a single, distorted one.
constexpr Uint64 sameMoment = 12;  // milliseconds
// A sound that took longer to decode than this is no longer heard with what it was for.
constexpr Uint64 latestStart = 250;  // milliseconds

bool isMusic(const std::string& clip) { return clip.starts_with("music/"); }

std::string fileOf(const std::string& clip) { return engine::assetFolder() + "/" + clip + ".ogg"; }

/// The clip that `fileOf` made `file` of.
std::string clipOf(const std::string& file) {
  // With a folder of 6 characters, "assets/music/a.ogg" has 18: from is 7, and 18 - 7 - 4 leaves
  // the 7 of "music/a".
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
  // Channel numbers index `voices_`, so the mixer must have no more channels than that array has
  // places.
  if (open) Mix_AllocateChannels(channelCount);
}

Speakers::Output::~Output() {
  if (open) Mix_CloseAudio();
  Mix_Quit();
}

Speakers::Speakers() : decoder_([this](const std::stop_token& stop) { decodeSounds(stop); }) {}

Speakers::~Speakers() = default;

void Speakers::decodeSounds(const std::stop_token& stop) {
  const SdlThreadStorage freedOnExit;
  for (;;) {
    std::string clip;
    {
      std::unique_lock lock(mutex_);
      // A stop request ends the wait, but clips still queued are decoded before the thread
      // returns.
      if (!wake_.wait(lock, stop, [this] { return !toDecode_.empty(); })) return;
      clip = toDecode_.front();
    }
    Decoded decoded{.clip = clip, .chunk = Chunk(Mix_LoadWAV(fileOf(clip).c_str()))};
    if (!decoded.chunk) decoded.error = SDL_GetError();  // the thread's own
    {
      const std::scoped_lock lock(mutex_);
      // The clip leaves the queue only in the step that hands over its result, so an empty queue
      // tells settle() that nothing is still being decoded.
      toDecode_.pop_front();
      decoded_.push_back(std::move(decoded));
    }
    wake_.notify_all();
  }
}

void Speakers::update() {
  std::vector<Decoded> decoded;
  {
    const std::scoped_lock lock(mutex_);
    decoded.swap(decoded_);
  }
  if (decoded.empty()) return;
  for (Decoded& each : decoded) {
    decoding_.erase(each.clip);
    Sound& sound = sounds_[each.clip];
    // Even a failed load counts some bytes: zero is what startSound() takes for a clip never
    // decoded, so a broken file is not queued again while its entry is kept.
    sound.bytes = sizeof sound + (each.chunk ? each.chunk->alen : 0);
    sound.chunk = std::move(each.chunk);
    if (!sound.chunk) reportUnplayable(each.clip, each.error.c_str());
  }
  const Uint64 now = SDL_GetTicks64();
  std::erase_if(requests_, [&](const Request& request) {
    if (decoding_.contains(request.clip)) return false;
    Sound& sound = sounds_[request.clip];
    // A request made at 1000 is still played at 1250 and dropped at 1251.
    if (sound.chunk && now - request.at <= latestStart) playChunk(request.clip, *sound.chunk, request.oneShot);
    return true;
  });
  sounds_.trim();
}

void Speakers::settle() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return toDecode_.empty(); });
  // update() takes the same mutex, which cannot be locked twice by one thread.
  lock.unlock();
  update();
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
    // Asked for again while it is decoded, it is still heard once.
    if (std::ranges::find(requests_, clip, &Request::clip) == requests_.end()) {
      requests_.push_back({clip, oneShot, SDL_GetTicks64()});
    }
    // A clip can be in decoding without a request, when pause() withdrew it; a new request then
    // joins the decode under way.
    if (decoding_.insert(clip).second) {
      {
        const std::scoped_lock lock(mutex_);
        toDecode_.push_back(clip);
      }
      wake_.notify_all();
    }
    return;
  }
  if (sound.chunk) playChunk(clip, *sound.chunk, oneShot);
  sounds_.trim();
}

void Speakers::playChunk(const std::string& clip, Mix_Chunk& chunk, bool oneShot) {
  int channel = Mix_GroupAvailable(-1);
  // With every channel busy, the sound that has played longest gives way.
  if (channel < 0) channel = Mix_GroupOldest(-1);
  channel = Mix_PlayChannel(channel, &chunk, 0);
  if (channel >= 0) voices_[channel] = {clip, oneShot, SDL_GetTicks64()};
}

void Speakers::updateStream() {
  const std::string wanted = music_.empty() ? "" : music_.back();
  if (!output_.open || wanted == streamed_) return;
  if (!player_) {
    // The player finds out on its own thread, so that the game never waits for the disk.
    player_ = std::make_unique<MusicPlayer>(
        true, [](const std::string& file) { reportUnplayable(clipOf(file), "not a readable Ogg Vorbis file"); });
    // A volume set before there was a player never reached it, so it is applied now.
    setVolume(Bus::bgm, volume(Bus::bgm));
  }
  // The position must be read before the player is given another track. A track not heard before
  // gets 0 from the map and starts at its beginning.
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
    // Music that is playing starts over, as stop() forgets its position; paused music goes on from
    // where it was.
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
      // A looser one-shot of the same clip is left to sound beside the new start.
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
  // Otherwise a sound still being decoded would start after it was paused.
  std::erase_if(requests_, [&](const Request& request) { return request.clip == clip; });
  std::erase(music_, clip);
  updateStream();
}

void Speakers::stop(const std::string& clip) {
  for (const int channel : channelsOf(clip)) Mix_HaltChannel(channel);
  pause(clip);
  // Erased last, because pause() may have just noted the position through updateStream().
  resumeFrom_.erase(clip);
}

void Speakers::stopMusic() {
  music_.clear();
  updateStream();
  resumeFrom_.clear();
}

bool Speakers::playing(const std::string& clip) const {
  // Mix_Playing also counts paused channels, hence the further test.
  return std::ranges::count(music_, clip) > 0 || std::ranges::count(requests_, clip, &Request::clip) > 0 ||
         std::ranges::any_of(channelsOf(clip), [](int channel) { return Mix_Paused(channel) == 0; });
}

void Speakers::setVolume(Bus bus, float decibels) {
  decibels_.at(static_cast<std::size_t>(bus)) = decibels;
  if (!output_.open) return;
  // Decibels add up: master at -6 and effects at -14 make -20, a gain of 0.1, and 12.8 of 128
  // rounds to 13. Sums above 0 are held at full gain.
  const auto gain = [this](Bus of) { return std::min(std::pow(10.0F, (volume(Bus::master) + volume(of)) / 20), 1.0F); };
  if (player_) player_->setGain(gain(Bus::bgm));
  Mix_Volume(-1, static_cast<int>(std::lround(gain(Bus::se) * MIX_MAX_VOLUME)));
}

}  // namespace platform
