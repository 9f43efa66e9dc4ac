#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <memory>

namespace platform {

/// Stereo frames handed from one thread that writes them to one that reads them, without a lock: each side moves only
/// its own count, and sees the other's with acquire.
class SampleRing {
 public:
  /// Room for `frames`, rounded up to a power of two. The memory is touched only as it is written.
  explicit SampleRing(std::size_t frames)
      : capacity_(std::bit_ceil(frames)), samples_(std::make_unique_for_overwrite<float[]>(2 * capacity_)) {}

  std::size_t capacity() const { return capacity_; }

  /// The writer's side: how many frames fit.
  std::size_t space() const {
    return capacity_ - (written_.load(std::memory_order_relaxed) - read_.load(std::memory_order_acquire));
  }
  /// At most `space()` frames.
  void write(const float* frames, std::size_t count) {
    const std::size_t at = written_.load(std::memory_order_relaxed);
    for (std::size_t done = 0; done < count;) {
      const std::size_t offset = (at + done) & (capacity_ - 1);
      const std::size_t piece = std::min(count - done, capacity_ - offset);
      std::copy_n(frames + (2 * done), 2 * piece, samples_.get() + (2 * offset));
      done += piece;
    }
    written_.store(at + count, std::memory_order_release);
  }

  /// The reader's side: how many frames are waiting.
  std::size_t available() const {
    return written_.load(std::memory_order_acquire) - read_.load(std::memory_order_relaxed);
  }
  /// Takes up to `count` frames, handing them to `use(const float* frames, std::size_t count)` in at most two pieces.
  template <class Use>
  std::size_t read(std::size_t count, Use use) {
    const std::size_t at = read_.load(std::memory_order_relaxed);
    const std::size_t taken = std::min(count, written_.load(std::memory_order_acquire) - at);
    for (std::size_t done = 0; done < taken;) {
      const std::size_t offset = (at + done) & (capacity_ - 1);
      const std::size_t piece = std::min(taken - done, capacity_ - offset);
      use(samples_.get() + (2 * offset), piece);
      done += piece;
    }
    read_.store(at + taken, std::memory_order_release);
    return taken;
  }

  /// Only while neither side is using it.
  void clear() {
    written_.store(0, std::memory_order_relaxed);
    read_.store(0, std::memory_order_relaxed);
  }

 private:
  std::size_t capacity_;
  std::unique_ptr<float[]> samples_;
  // Apart, so that the two threads do not share a cache line.
  alignas(64) std::atomic<std::size_t> written_{0};
  alignas(64) std::atomic<std::size_t> read_{0};
};

}  // namespace platform
