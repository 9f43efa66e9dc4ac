#include "platform/music_player.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/vorbis_stream.h"

namespace platform {

namespace {

/// About 1.5 s a track: a disk that stalls for less than a second is not heard. The thread tops a ring up when it
/// has fallen to half, so at rest it wakes about once in 0.75 s.
constexpr std::size_t ringFrames = 1 << 16;
/// What a new track holds before it is heard; the rest follows in the same pass.
constexpr std::size_t primeFrames = 1 << 13;
/// Frames a read asks for.
constexpr int chunkFrames = 1024;
/// Gaps in a row after which a stream counts as broken.
constexpr int mostHoles = 16;
/// While a track waits for a slot to be free.
constexpr auto retry = std::chrono::milliseconds(50);
/// Sooner than this the thread need not wake again.
constexpr auto shortestSleep = std::chrono::milliseconds(10);

std::chrono::steady_clock::duration framesToTime(std::size_t frames) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(static_cast<double>(frames) / MusicPlayer::rate));
}

/// The amplitude at a fade's `level`: the sine and cosine of a cross-fade add up to a constant power.
float amplitude(double level) {
  if (level >= 1) return 1;
  if (level <= 0) return 0;
  return static_cast<float>(std::sin(level * std::numbers::pi / 2));
}

}  // namespace

struct MusicPlayer::Track {
  Track(std::string file, std::int64_t from, std::uint64_t sequence)
      : file(std::move(file)), from(from), sequence(sequence) {}

  const std::string file;
  const std::int64_t from;  // the frame asked for
  const std::uint64_t sequence;
  // Set by the player's thread before `opened`.
  std::int64_t start = 0;
  std::int64_t length = 0;
  std::int64_t loopStart = 0;
  std::atomic<bool> opened = false;
  std::atomic<std::int64_t> heard = 0;  // frames, counted by the mixer
};

struct MusicPlayer::Slot {
  /// Free and done slots are the player's thread's; the mixer reads a live one and gives it back as done.
  enum State : int { free, live, done };

  std::atomic<int> state = free;
  std::atomic<bool> ended = false;  // nothing more will be written
  SampleRing ring{ringFrames};
  // Set by the player's thread before the slot is live.
  std::uint64_t sequence = 0;
  Track* track = nullptr;
};

MusicPlayer::MusicPlayer(bool feedsTheOutput, Reporter unplayable, Opener open)
    : unplayable_(std::move(unplayable)), open_(std::move(open)), feedsTheOutput_(feedsTheOutput) {
  if (!open_) open_ = [](const std::string& file) { return VorbisStream::open(file); };
  for (auto& slot : slots_) slot = std::make_unique<Slot>();
  thread_ = std::thread(&MusicPlayer::run, this);
  if (feedsTheOutput_) Mix_HookMusic(&MusicPlayer::fill, this);
}

MusicPlayer::~MusicPlayer() {
  if (feedsTheOutput_) Mix_HookMusic(nullptr, nullptr);
  {
    const std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void MusicPlayer::start(const std::string& file, double seconds) {
  latest_ = std::make_shared<Track>(file, static_cast<std::int64_t>(std::max(seconds, 0.0) * rate), ++started_);
  {
    const std::lock_guard lock(mutex_);
    pending_ = latest_;  // one that was never opened is dropped: it would have faded out before it was heard
  }
  wake_.notify_one();
}

void MusicPlayer::fadeOut() { silenceBefore(started_ + 1); }

void MusicPlayer::silenceBefore(std::uint64_t sequence) {
  std::uint64_t was = silenced_.load();
  while (was < sequence && !silenced_.compare_exchange_weak(was, sequence)) {
  }
}

double MusicPlayer::position() const {
  if (!latest_) return 0;
  const Track& track = *latest_;
  if (!track.opened.load(std::memory_order_acquire)) return static_cast<double>(track.from) / rate;
  std::int64_t at = track.start + track.heard.load(std::memory_order_relaxed);
  if (at >= track.length) at = track.loopStart + ((at - track.length) % (track.length - track.loopStart));
  return static_cast<double>(at) / rate;
}

void MusicPlayer::setGain(float gain) { gain_.store(gain, std::memory_order_relaxed); }

void MusicPlayer::fill(void* player, unsigned char* bytes, int length) {
  // The output was opened as 16-bit stereo, and SDL converts it for the device.
  auto& self = *static_cast<MusicPlayer*>(player);
  std::array<float, 2 * chunkFrames> buffer{};
  const int frames = length / static_cast<int>(2 * sizeof(Sint16));
  for (int at = 0; at < frames; at += chunkFrames) {
    const int count = std::min(chunkFrames, frames - at);
    std::fill_n(buffer.begin(), 2 * count, 0.0F);
    self.mix(buffer.data(), count);
    for (int index = 0; index < 2 * count; ++index) {
      const auto value = static_cast<Sint16>(std::clamp(buffer[index], -1.0F, 1.0F) * 32767);
      std::memcpy(bytes + ((2 * at + index) * sizeof value), &value, sizeof value);
    }
  }
}

void MusicPlayer::mix(float* frames, int count) {
  std::uint64_t newest = 0;
  for (const auto& slot : slots_) {
    if (slot->state.load(std::memory_order_acquire) == Slot::live) newest = std::max(newest, slot->sequence);
  }
  const std::uint64_t silenced = silenced_.load(std::memory_order_relaxed);
  const double step = 1 / (fadeSeconds * rate);
  for (std::size_t index = 0; index < slotCount; ++index) {
    Slot& slot = *slots_[index];
    if (slot.state.load(std::memory_order_acquire) != Slot::live) continue;
    Voice& voice = voices_[index];
    if (voice.sequence != slot.sequence) voice = {.sequence = slot.sequence, .level = 0};
    const bool fading = slot.sequence < newest || slot.sequence < silenced;
    const auto next = [&] {
      voice.level = fading ? std::max(0.0, voice.level - step) : std::min(1.0, voice.level + step);
    };
    const bool ended = slot.ended.load(std::memory_order_acquire);
    std::size_t done = 0;
    slot.ring.read(static_cast<std::size_t>(count), [&](const float* from, std::size_t piece) {
      float* to = frames + (2 * done);
      for (std::size_t frame = 0; frame < 2 * piece; frame += 2) {
        next();
        const float gain = amplitude(voice.level);
        to[frame] += from[frame] * gain;
        to[frame + 1] += from[frame + 1] * gain;
      }
      done += piece;
    });
    // What was not decoded in time is silence, but the fade keeps time.
    for (std::size_t frame = done; frame < static_cast<std::size_t>(count); ++frame) next();
    slot.track->heard.store(slot.track->heard.load(std::memory_order_relaxed) + static_cast<std::int64_t>(done),
                            std::memory_order_relaxed);
    if ((fading && voice.level == 0) || (ended && slot.ring.available() == 0)) {
      slot.state.store(Slot::done, std::memory_order_release);
    }
  }
  const float gain = gain_.load(std::memory_order_relaxed);
  for (int index = 0; index < 2 * count; ++index) frames[index] *= gain;
}

void MusicPlayer::settle() {
  std::unique_lock lock(mutex_);
  const std::uint64_t asked = ++settleAsked_;
  wake_.notify_one();
  settled_.wait(lock, [&] { return settleDone_ >= asked; });
}

void MusicPlayer::run() {
  std::unique_lock lock(mutex_);
  while (!quit_) {
    std::shared_ptr<Track> track = std::move(pending_);
    pending_.reset();
    const std::uint64_t asked = settleAsked_;
    lock.unlock();

    recycle();
    if (track) {
      waiting_.reset();
      waitingStream_.reset();
    }
    if (!track) track = std::move(waiting_);
    if (track) begin(std::move(track));
    for (std::size_t index = 0; index < slotCount; ++index) {
      if (slots_[index]->state.load(std::memory_order_acquire) == Slot::live) decodeInto(index, ringFrames);
    }
    const auto sleep = nextWake();

    lock.lock();
    settleDone_ = asked;
    settled_.notify_all();
    const auto woken = [this, asked] { return quit_ || pending_ != nullptr || settleAsked_ != asked; };
    if (sleep) {
      wake_.wait_for(lock, *sleep, woken);
    } else {
      wake_.wait(lock, woken);
    }
  }
}

void MusicPlayer::recycle() {
  for (std::size_t index = 0; index < slotCount; ++index) {
    Slot& slot = *slots_[index];
    if (slot.state.load(std::memory_order_acquire) != Slot::done) continue;
    decoding_[index] = {};  // closes the file here, not in the mixer's thread
    slot.ring.clear();
    slot.ended.store(false, std::memory_order_relaxed);
    slot.track = nullptr;
    slot.state.store(Slot::free, std::memory_order_relaxed);
  }
}

void MusicPlayer::begin(std::shared_ptr<Track> track) {
  std::unique_ptr<Stream> stream = std::move(waitingStream_);
  if (track->sequence < silenced_.load()) return;  // faded out before it was heard
  if (!stream) stream = open_(track->file);
  const std::int64_t length = stream ? stream->length() : 0;
  const std::int64_t start = std::min(track->from, length - 1);
  if (length <= 0 || (start > 0 && !stream->seek(start))) {
    silenceBefore(track->sequence);
    if (unplayable_) unplayable_(track->file);
    return;
  }
  const auto free = std::ranges::find_if(
      slots_, [](const auto& slot) { return slot->state.load(std::memory_order_relaxed) == Slot::free; });
  if (free == slots_.end()) {
    // Only after many starts in a fraction of a second: those still heard make way.
    silenceBefore(track->sequence);
    waiting_ = std::move(track);
    waitingStream_ = std::move(stream);
    return;
  }
  const auto index = static_cast<std::size_t>(free - slots_.begin());
  Slot& slot = **free;
  track->start = start;
  track->length = length;
  track->loopStart = std::clamp<std::int64_t>(stream->loopStart(), 0, length - 1);
  track->opened.store(true, std::memory_order_release);
  slot.sequence = track->sequence;
  slot.track = track.get();
  decoding_[index] = {.track = std::move(track), .stream = std::move(stream)};
  decodeInto(index, primeFrames);
  slot.state.store(Slot::live, std::memory_order_release);
}

void MusicPlayer::decodeInto(std::size_t index, std::size_t most) {
  Slot& slot = *slots_[index];
  Decoding& decoding = decoding_[index];
  std::array<float, 2 * chunkFrames> buffer{};
  std::size_t written = 0;
  while (!slot.ended.load(std::memory_order_relaxed)) {
    const std::size_t room = std::min({slot.ring.space(), most - written, std::size_t{chunkFrames}});
    if (room == 0) return;
    const long read = decoding.stream->read(buffer.data(), static_cast<int>(room));
    if (read > 0) {
      const auto frames = std::min(static_cast<std::size_t>(read), room);
      slot.ring.write(buffer.data(), frames);
      written += frames;
      decoding.looped = false;
      decoding.holes = 0;
      continue;
    }
    // A stream that gives nothing after going back to the loop, or only gaps, would otherwise be read for ever.
    bool broken = read < 0 && read != Stream::hole;
    if (read == Stream::hole) broken = ++decoding.holes > mostHoles;
    if (read == 0) {
      broken = decoding.looped || !decoding.stream->seek(decoding.track->loopStart);
      decoding.looped = true;
    }
    if (broken) slot.ended.store(true, std::memory_order_release);
  }
}

std::optional<MusicPlayer::Clock::duration> MusicPlayer::nextWake() const {
  std::optional<Clock::duration> sleep;
  if (waiting_) sleep = retry;
  for (const auto& slot : slots_) {
    if (slot->state.load(std::memory_order_acquire) == Slot::free) continue;
    const std::size_t buffered = slot->ring.capacity() - slot->ring.space();
    // A ring is topped up when it is half empty; one that has ended is given back when it has been heard.
    const std::size_t frames = slot->ended.load(std::memory_order_relaxed) ? buffered
                               : buffered > (ringFrames / 2)               ? buffered - (ringFrames / 2)
                                                                           : 0;
    const auto time = std::max<Clock::duration>(framesToTime(frames), shortestSleep);
    sleep = sleep ? std::min(*sleep, time) : time;
  }
  return sleep;
}

}  // namespace platform
