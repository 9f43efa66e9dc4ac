#pragma once

#include <vorbis/vorbisfile.h>

#include <memory>
#include <string>

#include "platform/music_player.h"

namespace platform {

/// An Ogg Vorbis file at the output's rate, as the music player reads it; mono is heard on both sides.
class VorbisStream final : public MusicPlayer::Stream {
 public:
  /// Null if the file cannot be read or is not at the output's rate.
  static std::unique_ptr<VorbisStream> open(const std::string& file);
  ~VorbisStream() override;

  long read(float* frames, int count) override;
  bool seek(std::int64_t frame) override;
  std::int64_t length() const override { return length_; }
  std::int64_t loopStart() const override { return loopStart_; }

 private:
  VorbisStream() = default;

  OggVorbis_File file_{};
  std::int64_t length_ = 0;
  std::int64_t loopStart_ = 0;
};

}  // namespace platform
