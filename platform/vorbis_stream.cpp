/*
 * Decodes Ogg Vorbis through libvorbisfile into interleaved stereo floats. Opening works out the
 * length and loop start once and gives out a stream after checking channels, rate and length;
 * reading and seeking then move the one position kept in the library's file handle.
 */
#include "platform/vorbis_stream.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace platform {

namespace {

/// The value of a comment such as "LOOPSTART=44100", or -1.
ogg_int64_t commentNumber(OggVorbis_File& file, std::string_view key) {
  const vorbis_comment* comments = ov_comment(&file, -1);
  for (int index = 0; comments != nullptr && index < comments->comments; ++index) {
    const std::string_view comment(comments->user_comments[index],
                                   static_cast<std::size_t>(comments->comment_lengths[index]));
    // The size test comes first, so that `comment[key.size()]` stays within the text.
    if (comment.size() > key.size() && comment.starts_with(key) && comment[key.size()] == '=') {
      ogg_int64_t value = -1;
      const auto digits = comment.substr(key.size() + 1);
      // Digits that are missing or overflow leave the search going on to the next comment.
      if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc{}) return value;
    }
  }
  return -1;
}

}  // namespace

std::unique_ptr<VorbisStream> VorbisStream::open(const std::string& file) {
  std::unique_ptr<VorbisStream> stream(new VorbisStream);
  if (ov_fopen(file.c_str(), &stream->file_) != 0) {
    // ov_fopen leaves nothing open when it fails, so the destructor must not clear it.
    stream->file_.datasource = nullptr;
    return nullptr;
  }
  const vorbis_info* info = ov_info(&stream->file_, -1);
  stream->length_ = ov_pcm_total(&stream->file_, -1);
  // With 1000 frames, 5000 becomes 999 and a missing comment's -1 becomes 0. The inner max keeps
  // the upper bound from falling below 0, which `std::clamp` requires.
  stream->loopStart_ = std::clamp<std::int64_t>(commentNumber(stream->file_, "LOOPSTART"), 0,
                                                std::max<std::int64_t>(stream->length_ - 1, 0));
  // On this return the destructor closes the file.
  if (info == nullptr || info->channels < 1 || info->rate != MusicPlayer::rate || stream->length_ <= 0) return nullptr;
  return stream;
}

VorbisStream::~VorbisStream() {
  if (file_.datasource != nullptr) ov_clear(&file_);
}

long VorbisStream::read(float* frames, int count) {
  float** pcm = nullptr;
  const long read = ov_read_float(&file_, &pcm, count, nullptr);
  // OV_HOLE is negative too, so it is told apart before the errors.
  if (read == OV_HOLE) return hole;
  if (read <= 0) return read == 0 ? 0 : -1;
  const vorbis_info* info = ov_info(&file_, -1);
  const int right = info != nullptr && info->channels > 1 ? 1 : 0;
  for (long frame = 0; frame < read; ++frame) {
    // `frames` needs room for two floats per frame, thus 2 * `count`.
    frames[2 * frame] = pcm[0][frame];
    frames[(2 * frame) + 1] = pcm[right][frame];
  }
  return read;
}

bool VorbisStream::seek(std::int64_t frame) { return ov_pcm_seek(&file_, frame) == 0; }

}  // namespace platform
