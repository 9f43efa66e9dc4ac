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
    bool standIn = false;              // for one that is still being decoded
  };

  explicit Pictures(Canvas& canvas);
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;
  ~Pictures();

  /// For a box of that size, drawn at `zoom` pixels to the unit. `usualZoom` is what a growing box will come to.
  /// Decodes the file then and there unless it has been decoded ahead.
  Picture get(const std::string& sprite, engine::Vec2 box, float zoom, float usualZoom);
  /// As `get`, but without waiting for a file: while it is decoded, from another size of it if there is one.
  Picture standIn(const std::string& sprite, engine::Vec2 box, float zoom, float usualZoom);
  /// Whether `get` would give the picture at once. If not, its file is decoded on another thread from now on: before
  /// those wanted only ahead, unless it is one of them.
  bool ready(const std::string& sprite, engine::Vec2 box, float zoom, float usualZoom, bool ahead = false);
  /// How many files have been decoded on the other threads so far.
  std::uint64_t decoded() { return workers_.jobsEnded(); }
  /// Waits until more than that many have been, or that time has come. Whether they were.
  bool awaitDecoded(std::uint64_t count, std::chrono::steady_clock::time_point deadline) {
    return workers_.awaitJobsEnded(count, deadline);
  }
  /// Call it after every frame.
  void trim();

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
    /// An `urgent` job goes before the others, which run in the order they came.
    void add(std::string name, std::function<void()> job, bool urgent);
    /// Puts the job of that name before the others, if it is still waiting.
    void hurry(const std::string& name);
    std::uint64_t jobsEnded();
    /// Waits until more than `count` jobs have ended, or that time comes. Whether they did.
    bool awaitJobsEnded(std::uint64_t count, std::chrono::steady_clock::time_point deadline);

   private:
    struct Job {
      std::string name;
      std::function<void()> run;
    };

    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable ended_;
    std::deque<Job> jobs_;
    std::uint64_t jobsEnded_ = 0;
    std::vector<std::jthread> threads_;
  };

  static Decoded decode(const std::string& file, float scale, float slice, engine::Vec2 box, float zoom);
  Decoded decode(const std::string& sprite, engine::Vec2 box, float zoom) const;
  void install(const std::string& sprite, Entry& entry, Decoded decoded);

  Canvas& canvas_;
  engine::Value index_;  // each sprite's scale and slice
  std::unique_ptr<Texture> white_;
  Cache<Entry> cache_;
  /// Those wanted ahead, each kept until then even where no frame draws it, for what is about to show may not ask
  /// for it in every frame before.
  std::vector<std::pair<std::string, std::chrono::steady_clock::time_point>> lingering_;
  Workers workers_;  // last, so that its threads have stopped before the entries go
};

}  // namespace platform
