// The yardstick of a resting screen: a window of the game's size that draws nothing, polls for events sixty times a
// second, and plays a track through the game's own speakers. Usage: empty-window [TRACK], TRACK as in "music/menu", or
// "-" to keep the speakers open and silent.

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/frame_log.h"
#include "platform/speakers.h"

int main(int argc, char** argv) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "empty-window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("Empty window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_RESIZABLE);
  if (window == nullptr) {
    std::fprintf(stderr, "empty-window: %s\n", SDL_GetError());
    return 1;
  }
  {
    platform::Speakers speakers;
    const std::string track = argc > 1 ? argv[1] : "music/stage1";
    if (track != "-") speakers.play(track);
    using Clock = std::chrono::steady_clock;
    const auto step = std::chrono::round<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    platform::FrameLog log;  // as the game keeps it
    bool open = true;
    for (Clock::time_point due = Clock::now(); open; due += step) {
      log.woke();
      for (SDL_Event event; SDL_PollEvent(&event) != 0;) open &= event.type != SDL_QUIT;
      log.waiting({});
      std::this_thread::sleep_until(due);
    }
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
