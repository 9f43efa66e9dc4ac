// Preloaded into the game (LD_PRELOAD) by tools/bench/window, this notes what every frame handed to the display shows:
// a grid of its pixels, sampled where the display server gets them, so that the bench can tell a black frame or one
// out of its moment without trusting the game's own account of what it drew. Beside each it notes the CPU time that
// the whole process has used, and a thread of its own notes that time every 10 ms as well, so that the bench can tell
// a screen standing still while the game works, between two frames or after the last, whatever the game logs.
//
// FIVE_ROWS_WATCH names the file to write; FIVE_ROWS_WATCH_GRID=COLUMNSxROWS sets the grid (64x36 by default; the
// window's own size keeps every pixel). The file begins with the 8 bytes "FRWATCH2", then a record for each frame and
// each of the thread's notes, of little-endian fields: the steady clock's nanoseconds just after the display took the
// frame (u64), 0 for a window surface, 1 for a renderer or 2 for a note with no frame (u32), the grid's columns and
// rows (u16 each), the frame's width and height in pixels (u32 each), the process's CPU time in nanoseconds, all its
// threads together, at the same moment (u64), then the grid's samples, RGB, row by row from the top: none for a note.
// tools/bench/frames.py reads it.

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr char fileMark[] = "FRWATCH2";
constexpr std::uint32_t surfaceFrame = 0;
constexpr std::uint32_t rendererFrame = 1;
constexpr std::uint32_t noteOnly = 2;
constexpr auto noteEvery = std::chrono::milliseconds(10);

std::uint64_t steadyNanoseconds() {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

std::uint64_t processCpuNanoseconds() {
  timespec used{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) != 0) return 0;
  return (static_cast<std::uint64_t>(used.tv_sec) * 1'000'000'000U) + static_cast<std::uint64_t>(used.tv_nsec);
}

struct Grid {
  int columns = 64;
  int rows = 36;
};

class Watch {
 public:
  Watch() {
    const char* path = std::getenv("FIVE_ROWS_WATCH");
    if (path == nullptr || *path == '\0') return;
    file_ = std::fopen(path, "wb");
    if (file_ == nullptr) return;
    std::fwrite(fileMark, 1, sizeof fileMark - 1, file_);
    if (const char* grid = std::getenv("FIVE_ROWS_WATCH_GRID")) {
      if (std::sscanf(grid, "%dx%d", &grid_.columns, &grid_.rows) != 2 || grid_.columns <= 0 || grid_.rows <= 0) {
        grid_ = {};
      }
    }
    noting_ = std::thread([this] { noteUntilStopped(); });
  }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;
  ~Watch() {
    if (noting_.joinable()) {
      {
        const std::scoped_lock held(lock);
        stopping_ = true;
      }
      woken_.notify_all();
      noting_.join();
    }
    if (file_ != nullptr) std::fclose(file_);
  }

  bool on() const { return file_ != nullptr; }

  /// The window surface holds the whole frame once its changed parts have been sent.
  void sampleSurface(SDL_Surface* surface) {
    if (surface == nullptr || SDL_LockSurface(surface) != 0) return;
    begin(surface->w, surface->h);
    const int bytes = surface->format->BytesPerPixel;
    for (int row = 0; row < grid_.rows; ++row) {
      const auto* line = static_cast<const Uint8*>(surface->pixels) + (y(row) * surface->pitch);
      for (int column = 0; column < grid_.columns; ++column) {
        Uint32 pixel = 0;
        std::memcpy(&pixel, line + (x(column) * bytes), std::min<std::size_t>(bytes, sizeof pixel));
        put(pixel, surface->format);
      }
    }
    SDL_UnlockSurface(surface);
    kind_ = surfaceFrame;
  }

  /// What the renderer is about to present, a row of samples at a time.
  void sampleRenderer(SDL_Renderer* renderer) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) return;
    begin(width, height);
    SDL_PixelFormat* format = SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888);
    std::vector<Uint32> line(static_cast<std::size_t>(width));
    for (int row = 0; row < grid_.rows; ++row) {
      const SDL_Rect rect{0, y(row), width, 1};
      if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ARGB8888, line.data(), width * 4) != 0) {
        std::fill(line.begin(), line.end(), 0);
      }
      for (int column = 0; column < grid_.columns; ++column) put(line[static_cast<std::size_t>(x(column))], format);
    }
    SDL_FreeFormat(format);
    kind_ = rendererFrame;
  }

  /// The frame sampled last went to the display just now, or at `nanoseconds` of the steady clock, when the process
  /// had used `cpu` nanoseconds.
  void shown(std::uint64_t nanoseconds = steadyNanoseconds(), std::uint64_t cpu = processCpuNanoseconds()) {
    if (samples_.empty()) return;
    write(nanoseconds, cpu, kind_, samples_);
    samples_.clear();
  }

  std::mutex lock;

 private:
  /// Every 10 ms until the watch ends, a note of the process's CPU time with no frame. The lock is held to write.
  void noteUntilStopped() {
    std::unique_lock held(lock);
    while (!woken_.wait_for(held, noteEvery, [this] { return stopping_; })) {
      write(steadyNanoseconds(), processCpuNanoseconds(), noteOnly, {});
    }
  }

  void write(std::uint64_t nanoseconds, std::uint64_t cpu, std::uint32_t kind, const std::vector<Uint8>& samples) {
    const bool frame = kind != noteOnly;
    const auto columns = static_cast<std::uint16_t>(frame ? grid_.columns : 0);
    const auto rows = static_cast<std::uint16_t>(frame ? grid_.rows : 0);
    const auto width = static_cast<std::uint32_t>(frame ? width_ : 0);
    const auto height = static_cast<std::uint32_t>(frame ? height_ : 0);
    std::fwrite(&nanoseconds, sizeof nanoseconds, 1, file_);
    std::fwrite(&kind, sizeof kind, 1, file_);
    std::fwrite(&columns, sizeof columns, 1, file_);
    std::fwrite(&rows, sizeof rows, 1, file_);
    std::fwrite(&width, sizeof width, 1, file_);
    std::fwrite(&height, sizeof height, 1, file_);
    std::fwrite(&cpu, sizeof cpu, 1, file_);
    std::fwrite(samples.data(), 1, samples.size(), file_);
    std::fflush(file_);  // a game that is killed keeps what it showed
  }

  void begin(int width, int height) {
    width_ = width;
    height_ = height;
    samples_.clear();
    samples_.reserve(static_cast<std::size_t>(grid_.columns) * grid_.rows * 3);
  }
  int x(int column) const { return std::min(width_ - 1, ((2 * column + 1) * width_) / (2 * grid_.columns)); }
  int y(int row) const { return std::min(height_ - 1, ((2 * row + 1) * height_) / (2 * grid_.rows)); }
  void put(Uint32 pixel, const SDL_PixelFormat* format) {
    Uint8 red = 0;
    Uint8 green = 0;
    Uint8 blue = 0;
    SDL_GetRGB(pixel, format, &red, &green, &blue);
    samples_.insert(samples_.end(), {red, green, blue});
  }

  std::FILE* file_ = nullptr;
  Grid grid_;
  int width_ = 0;
  int height_ = 0;
  std::uint32_t kind_ = surfaceFrame;
  std::vector<Uint8> samples_;
  bool stopping_ = false;
  std::condition_variable woken_;
  std::thread noting_;  // last, so that it starts once the rest is made
};

Watch& watch() {
  static Watch one;
  return one;
}

template <typename Function>
Function real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
}

/// After the display server took the window's surface: what it took. Passes on what the call returned.
int surfaceShown(SDL_Window* window, int result) {
  if (watch().on()) {
    const std::uint64_t shownAt = steadyNanoseconds();
    const std::uint64_t cpu = processCpuNanoseconds();
    const std::scoped_lock held(watch().lock);
    watch().sampleSurface(SDL_GetWindowSurface(window));
    watch().shown(shownAt, cpu);
  }
  return result;
}

}  // namespace

extern "C" {

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static const auto next = real<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  return surfaceShown(window, next(window, rects, count));
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  static const auto next = real<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  return surfaceShown(window, next(window));
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto next = real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  if (!watch().on()) {
    next(renderer);
    return;
  }
  const std::scoped_lock held(watch().lock);
  watch().sampleRenderer(renderer);
  next(renderer);
  watch().shown();
}
}
