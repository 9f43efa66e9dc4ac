#include "platform/music_player.h"

#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

namespace platform {

namespace {

/// The value of a comment such as "LOOPSTART=44100", or -1.
ogg_int64_t commentNumber(OggVorbis_File& file, std::string_view key) {
  const vorbis_comment* comments = ov_comment(&file, -1);
  for (int index = 0; comments != nullptr && index < comments->comments; ++index) {
    const std::string_view comment(comments->user_comments[index],
                                   static_cast<std::size_t>(comments->comment_lengths[index]));
    if (comment.size() > key.size() && comment.starts_with(key) && comment[key.size()] == '=') {
      ogg_int64_t value = -1;
      const auto digits = comment.substr(key.size() + 1);
      if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc{}) return value;
    }
  }
  return -1;
}

}  // namespace

struct MusicPlayer::Stream {
  OggVorbis_File file{};
  bool opened = false;
  bool open = false;  // and playable
  ogg_int64_t loopStart = 0;
  ogg_int64_t length = 0;
  float gain = 0;
  float target = 1;

  explicit Stream(const std::string& path) {
    opened = ov_fopen(path.c_str(), &file) == 0;
    if (!opened) return;
    const vorbis_info* info = ov_info(&file, -1);
    length = ov_pcm_total(&file, -1);
    loopStart = std::clamp<ogg_int64_t>(commentNumber(file, "LOOPSTART"), 0, std::max<ogg_int64_t>(length - 1, 0));
    open = info != nullptr && info->channels >= 1 && info->rate == MusicPlayer::rate && length > 0;
  }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  ~Stream() {
    if (opened) ov_clear(&file);
  }

  double seconds() { return open ? static_cast<double>(ov_pcm_tell(&file)) / MusicPlayer::rate : 0; }

  /// Adds `count` stereo frames, and moves the gain towards its target by `step` a frame.
  void addTo(float* frames, int count, float step) {
    int done = 0;
    while (done < count && open) {
      float** pcm = nullptr;
      const long read = ov_read_float(&file, &pcm, count - done, nullptr);
      if (read == OV_HOLE) continue;  // a gap in the data, after which it goes on
      if (read < 0) open = false;
      if (read == 0 && ov_pcm_seek(&file, loopStart) != 0) open = false;
      if (read <= 0) continue;
      const int channels = ov_info(&file, -1)->channels;
      for (long frame = 0; frame < read; ++frame, ++done) {
        gain = target > gain ? std::min(target, gain + step) : std::max(target, gain - step);
        const float left = pcm[0][frame];
        const float right = pcm[channels > 1 ? 1 : 0][frame];
        frames[2 * done] += left * gain;
        frames[(2 * done) + 1] += right * gain;
      }
    }
  }

  bool silent() const { return !open || (target == 0 && gain == 0); }
};

MusicPlayer::MusicPlayer(bool feedsTheOutput) : feedsTheOutput_(feedsTheOutput) {
  if (feedsTheOutput_) Mix_HookMusic(&MusicPlayer::fill, this);
}

MusicPlayer::~MusicPlayer() {
  if (feedsTheOutput_) Mix_HookMusic(nullptr, nullptr);
}

bool MusicPlayer::start(const std::string& file, double seconds) {
  auto stream = std::make_unique<Stream>(file);
  if (!stream->open) return false;
  const auto at = static_cast<ogg_int64_t>(seconds * rate);
  if (at > 0 && ov_pcm_seek(&stream->file, std::min(at, stream->length - 1)) != 0) return false;
  const std::lock_guard lock(mutex_);
  for (auto& playing : streams_) playing->target = 0;
  streams_.push_back(std::move(stream));
  return true;
}

void MusicPlayer::fadeOut() {
  const std::lock_guard lock(mutex_);
  for (auto& playing : streams_) playing->target = 0;
}

double MusicPlayer::position() const {
  const std::lock_guard lock(mutex_);
  return streams_.empty() ? 0 : streams_.back()->seconds();
}

void MusicPlayer::setGain(float gain) {
  const std::lock_guard lock(mutex_);
  gain_ = gain;
}

void MusicPlayer::fill(void* player, unsigned char* bytes, int length) {
  // The output was opened as 16-bit stereo, and SDL converts it for the device.
  const std::size_t samples = static_cast<std::size_t>(length) / sizeof(Sint16);
  auto& self = *static_cast<MusicPlayer*>(player);
  self.buffer_.assign(samples, 0.0F);
  self.mix(self.buffer_.data(), static_cast<int>(samples / 2));
  for (std::size_t index = 0; index < samples; ++index) {
    const auto value = static_cast<Sint16>(std::clamp(self.buffer_[index], -1.0F, 1.0F) * 32767);
    std::memcpy(bytes + (index * sizeof value), &value, sizeof value);
  }
}

void MusicPlayer::mix(float* frames, int count) {
  const std::lock_guard lock(mutex_);
  const auto step = static_cast<float>(1 / (fadeSeconds * rate));
  for (auto& stream : streams_) stream->addTo(frames, count, step);
  std::erase_if(streams_, [](const auto& stream) { return stream->silent(); });
  for (int index = 0; index < 2 * count; ++index) frames[index] *= gain_;
}

}  // namespace platform
