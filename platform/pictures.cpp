/*
 * Gives textures for sprite names at about the size they are drawn, from chains of halved levels.
 * ready queues a file for the worker threads, get hands out the texture and decodes on the spot if
 * it must, and standIn offers another level meanwhile. The workers only make bitmaps; install
 * uploads them on the caller's thread. The job queue has a mutex, but the cache entries and
 * lingering_ have none, so ready, get, standIn and trim belong on one thread.
 */
#include "platform/pictures.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/content.h"
#include "platform/sdl.h"

namespace platform {

using engine::Vec2;

namespace {

constexpr std::size_t budget = 32 << 20;
constexpr int smallestLevel = 16;
// Filtering between four pixels gets grainy as a picture shrinks towards half its size.
constexpr float mostShrinking = 1.75F;
// A new scene's pictures are decoded on this many threads, beside those that paint.
constexpr unsigned mostDecoders = 4;
/// How long a picture wanted ahead is kept after it was last wanted.
constexpr auto lingering = std::chrono::seconds(3);

}  // namespace

std::string pictureFile(const std::string& sprite) { return engine::assetFolder() + "/pictures/" + sprite + ".png"; }

Pictures::Pictures(Canvas& canvas)
    : canvas_(canvas), index_(engine::pictureIndex()), white_(canvas.upload(Bitmap(1, 1, ~Pixel{}))), cache_(budget) {}

Pictures::~Pictures() = default;

// Works out how many file pixels fall on one screen pixel, and halves until that is at most
// mostShrinking or the longer side at most smallestLevel. A file 1000 pixels square in a box of
// 200 units at zoom 0.5 starts at 10, then 5, 2.5 and 1.25: level 3. A sliced picture goes by its
// scale, whatever the box.
std::size_t Pictures::Entry::levelFor(Vec2 box, float zoom) const {
  float shrinking = (slice > 0 ? scale : std::min(pixels.x / std::abs(box.x), pixels.y / std::abs(box.y))) / zoom;
  float side = std::max(pixels.x, pixels.y);
  std::size_t level = 0;
  for (; shrinking > mostShrinking && side > smallestLevel; ++level) {
    shrinking /= 2;
    side = std::ceil(side / 2);
  }
  return level;
}

const Texture* Pictures::Entry::texture(Vec2 box, float zoom) const {
  if (levels.empty()) return nullptr;
  return levels[std::min(levelFor(box, zoom), levels.size() - 1)].get();
}

Pictures::Decoded Pictures::decode(const std::string& file, float scale, float slice, Vec2 box, float zoom) {
  Bitmap bitmap = loadPng(file);
  if (bitmap.empty()) return {.missing = true};
  Decoded decoded{
      .pixels = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}, .scale = scale, .slice = slice};
  const Entry shape{.pixels = decoded.pixels, .scale = scale, .slice = slice};
  const std::size_t finest = shape.levelFor(box, zoom);
  // At a zoom near zero only smallestLevel stops the halving, which gives the length of the whole
  // chain. A 1024 pixel square has 7 levels, down to 16; if the finest needed is 2, levels 0 and 1
  // stay empty.
  decoded.levels.resize(shape.levelFor(box, 1e-9F) + 1);
  for (std::size_t level = 0; level < decoded.levels.size(); ++level) {
    Bitmap next = halved(bitmap);
    if (level >= finest) decoded.levels[level] = std::move(bitmap);
    bitmap = std::move(next);
  }
  return decoded;
}

Pictures::Decoded Pictures::decode(const std::string& sprite, Vec2 box, float zoom) const {
  const engine::Value& facts = index_[sprite];
  return decode(pictureFile(sprite), facts["scale"].asFloat(1), facts["slice"].asFloat(), box, zoom);
}

void Pictures::install(const std::string& sprite, Entry& entry, Decoded decoded) {
  if (decoded.missing) fmt::print(stderr, "five-rows: the picture \"{}\" is missing\n", sprite);
  // This destroys the sprite's old textures, so pointers handed out for it earlier must not be
  // used afterwards.
  entry = {.missing = decoded.missing, .pixels = decoded.pixels, .scale = decoded.scale, .slice = decoded.slice};
  entry.levels.resize(decoded.levels.size());
  for (std::size_t level = 0; level < decoded.levels.size(); ++level) {
    if (decoded.levels[level].empty()) continue;
    entry.bytes += decoded.levels[level].bytes();
    entry.levels[level] = canvas_.upload(std::move(decoded.levels[level]));
  }
}

Pictures::Picture Pictures::get(const std::string& sprite, Vec2 box, float zoom, float usualZoom) {
  if (sprite.empty()) return {white_.get()};
  Entry& entry = cache_[sprite];
  // Waits if the worker has not finished. What it brings may have been asked for at a smaller zoom
  // and be too coarse, hence the check that follows.
  if (entry.decoding.valid()) install(sprite, entry, entry.decoding.get());
  if (entry.texture(box, zoom) == nullptr && !entry.missing) {
    install(sprite, entry, decode(sprite, box, std::max(zoom, usualZoom)));
  }
  return {entry.texture(box, zoom), entry.pixels * (1 / entry.scale), entry.slice};
}

Pictures::Picture Pictures::standIn(const std::string& sprite, Vec2 box, float zoom, float usualZoom) {
  if (ready(sprite, box, zoom, usualZoom)) return get(sprite, box, zoom, usualZoom);
  const Entry& entry = cache_[sprite];
  // The old levels stay while a new decode runs, and the first one present is the finest. A
  // picture not loaded yet has none, which gives a null texture.
  const auto level = std::ranges::find_if(entry.levels, [](const auto& texture) { return texture != nullptr; });
  return {.texture = level == entry.levels.end() ? nullptr : level->get(),
          .size = entry.pixels * (1 / entry.scale),
          .slice = entry.slice,
          .standIn = true};
}

void Pictures::trim() {
  const auto now = std::chrono::steady_clock::now();
  std::erase_if(lingering_, [now](const auto& kept) { return kept.second < now; });
  // The lookup is what keeps a picture that no frame drew, so it has to come before the cache is
  // trimmed.
  for (const auto& [sprite, until] : lingering_) cache_[sprite];
  cache_.trim();
}

bool Pictures::ready(const std::string& sprite, Vec2 box, float zoom, float usualZoom, bool ahead) {
  if (sprite.empty()) return true;
  if (ahead) {
    const auto until = std::chrono::steady_clock::now() + lingering;
    const auto kept =
        std::ranges::find(lingering_, sprite, &std::pair<std::string, std::chrono::steady_clock::time_point>::first);
    if (kept == lingering_.end()) {
      lingering_.emplace_back(sprite, until);
    } else {
      kept->second = until;
    }
  }
  Entry& entry = cache_[sprite];
  if (entry.decoding.valid()) {
    if (entry.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      if (!ahead) workers_.hurry(sprite);
      return false;
    }
    install(sprite, entry, entry.decoding.get());
  }
  if (entry.missing || entry.texture(box, zoom) != nullptr) return true;
  const engine::Value& facts = index_[sprite];
  // std::function needs something it can copy, which a packaged_task is not, hence the shared
  // pointer. The job holds its own copies of all it uses, so the entry may go first. An exception
  // in it comes out of decoding.get().
  auto job = std::make_shared<std::packaged_task<Decoded()>>(
      [file = pictureFile(sprite), scale = facts["scale"].asFloat(1), slice = facts["slice"].asFloat(), box,
       zoom = std::max(zoom, usualZoom)] { return decode(file, scale, slice, box, zoom); });
  entry.decoding = job->get_future();
  workers_.add(sprite, [job] { (*job)(); }, !ahead);
  return false;
}

// A worker finishes the job in hand and leaves the rest queued. threads_ is declared last, so it
// is destroyed and joined first, while the mutex and the queue still exist.
Pictures::Workers::~Workers() {
  for (std::jthread& thread : threads_) thread.request_stop();
  wake_.notify_all();
}

void Pictures::Workers::add(std::string name, std::function<void()> job, bool urgent) {
  {
    const std::scoped_lock lock(mutex_);
    if (urgent) {
      jobs_.push_front({std::move(name), std::move(job)});
    } else {
      jobs_.push_back({std::move(name), std::move(job)});
    }
    if (threads_.empty()) {
      IMG_Init(IMG_INIT_PNG);  // here, rather than in a race between the threads
      // The number of cores may be reported as 0, so at least 2 are assumed: 2 give one worker, 4
      // give three, and 8 are held to mostDecoders.
      const unsigned cores = std::max(2U, std::thread::hardware_concurrency());
      for (unsigned i = 0; i < std::min(cores - 1, mostDecoders); ++i) {
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
      }
    }
  }
  wake_.notify_one();
}

void Pictures::Workers::hurry(const std::string& name) {
  const std::scoped_lock lock(mutex_);
  const auto job = std::ranges::find(jobs_, name, &Job::name);
  if (job == jobs_.end() || job == jobs_.begin()) return;
  Job moved = std::move(*job);
  jobs_.erase(job);
  jobs_.push_front(std::move(moved));
}

std::uint64_t Pictures::Workers::jobsEnded() {
  const std::scoped_lock lock(mutex_);
  return jobsEnded_;
}

bool Pictures::Workers::awaitJobsEnded(std::uint64_t count, std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  // The caller passes a count it read earlier, so a job that ends between that reading and this
  // wait is not missed.
  return ended_.wait_until(lock, deadline, [&] { return jobsEnded_ > count; });
}

void Pictures::Workers::work(const std::stop_token& stop) {
  const SdlThreadStorage freedOnExit;
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, stop, [this] { return !jobs_.empty(); });
      if (stop.stop_requested()) return;
      job = std::move(jobs_.front().run);
      jobs_.pop_front();
    }
    // Run without the lock, so that other workers can take jobs. The count rises only afterwards,
    // so whoever it wakes finds the future ready.
    job();
    {
      const std::scoped_lock lock(mutex_);
      ++jobsEnded_;
    }
    ended_.notify_all();
  }
}

}  // namespace platform
