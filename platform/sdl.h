#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

/// Owns what a C library made: `Owned<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto Release>
struct Releaser {
  void operator()(T* resource) const { Release(resource); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<T, Release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// SDL keeps its error text in storage of each thread, which it frees by itself only for threads that it made: a
/// thread of our own that calls SDL holds one of these while it runs.
struct SdlThreadStorage {
  SdlThreadStorage() = default;
  SdlThreadStorage(const SdlThreadStorage&) = delete;
  SdlThreadStorage& operator=(const SdlThreadStorage&) = delete;
  ~SdlThreadStorage() { SDL_TLSCleanup(); }
};

[[noreturn]] inline void throwSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace platform
