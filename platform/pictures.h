#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/value.h"
#include "platform/cache.h"
#include "platform/canvas.h"

namespace platform {

std::string pictureFile(const std::string& sprite);

/// The baked pictures as textures, loaded when first drawn and no larger than they are needed. Files can be decoded
/// ahead, on threads of its own, while the window goes on showing the frame before.
class Pictures {
 public:
  struct Picture {
    const Texture* texture = nullptr;  // null for a sprite that does not exist
    engine::Vec2 size;                 // as it was designed, in units
    float slice = 0;                   // the border that does not stretch, in units
  };

  explicit Pictures(Canvas& canvas);
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;
  ~Pictures();

  /// For a box of that size, drawn at `zoom` pixels to the unit. `usualZoom` is what a growing box will come to.
  /// Decodes the file then and there unless it has been decoded ahead.
  Picture get(const std::string& sprite, engine::Vec2 box, float zoom, float usualZoom);
  /// Whether `get` would give the picture at once. If not, its file is decoded on another thread from now on.
  bool ready(const std::string& sprite, engine::Vec2 box, float zoom, float usualZoom);
  /// Decodes files that are waiting on this thread too, and waits for those on their way, until all are done or
  /// that time has come. Whether all are done.
  bool decodeUntil(std::chrono::steady_clock::time_point deadline) { return workers_.helpUntil(deadline); }
  /// Call it after every frame.
  void trim() { cache_.trim(); }

 private:
  /// A file as a thread makes of it: every level that can be needed, empty below the finest.
  struct Decoded {
    bool missing = false;
    engine::Vec2 pixels;
    float scale = 1;
    float slice = 0;
    std::vector<Bitmap> levels;
  };

  struct Entry {
    bool missing = false;
    engine::Vec2 pixels;  // of the file
    float scale = 1;      // the file's pixels to the unit
    float slice = 0;
    std::vector<std::unique_ptr<Texture>> levels;  // each half the size of the one before; null while not needed
    std::size_t bytes = 0;
    std::future<Decoded> decoding;  // valid while a thread decodes the file

    std::size_t levelFor(engine::Vec2 box, float zoom) const;
    const Texture* texture(engine::Vec2 box, float zoom) const;
  };

  /// Decoding on threads of its own, started when first needed.
  class Workers {
   public:
    Workers() = default;
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers();
    void add(std::function<void()> job);
    /// Takes on waiting jobs itself, then waits for the others. Whether none is left.
    bool helpUntil(std::chrono::steady_clock::time_point deadline);

   private:
    void work(const std::stop_token& stop);
    void run(std::function<void()>& job);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable done_;  // a job has ended
    std::deque<std::function<void()>> jobs_;
    int running_ = 0;
    std::vector<std::jthread> threads_;
  };

  static Decoded decode(const std::string& file, float scale, float slice, engine::Vec2 box, float zoom);
  Decoded decode(const std::string& sprite, engine::Vec2 box, float zoom) const;
  void install(const std::string& sprite, Entry& entry, Decoded decoded);

  Canvas& canvas_;
  engine::Value index_;  // each sprite's scale and slice
  std::unique_ptr<Texture> white_;
  Cache<Entry> cache_;
  Workers workers_;  // last, so that its threads have stopped before the entries go
};

}  // namespace platform
