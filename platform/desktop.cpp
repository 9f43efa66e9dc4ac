/*
 * Answers questions about the machine from environment variables and SDL, and turns the requests
 * to quit or switch the window's mode into SDL events, which take effect only once the event loop
 * reads them.
 */
#include "platform/desktop.h"

#include <fmt/format.h>

#include <cstdlib>

#include "platform/sdl.h"

namespace platform {

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

std::string dataFolder() {
  std::string base = environment("XDG_DATA_HOME");
  // An empty or relative value counts as unset. With HOME=/home/a the result is
  // /home/a/.local/share/five-rows; without HOME it starts at the working folder.
  if (!base.starts_with('/')) {
    const std::string home = environment("HOME");
    base = (home.empty() ? "." : home) + "/.local/share";
  }
  return base + "/five-rows";
}

std::string Desktop::systemLanguage() const {
  const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
  return locales && locales->language != nullptr ? locales->language : "en";
}

void Desktop::openLink(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) fmt::print(stderr, "five-rows: cannot open {}: {}\n", address, SDL_GetError());
}

// As if by the key, so that the window stays the only one to know its mode.
void Desktop::toggleFullScreen() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_F11;
  SDL_PushEvent(&event);
}

void Desktop::quit() {
  SDL_Event event{.type = SDL_QUIT};
  SDL_PushEvent(&event);
}

void Desktop::log(std::string_view line) {
  // Looked up once, at the first call, so a later change of the variable goes unnoticed.
  static const bool wanted = !environment("FIVE_ROWS_DEBUG").empty();
  if (wanted) fmt::print(stderr, "{}\n", line);
}

}  // namespace platform
