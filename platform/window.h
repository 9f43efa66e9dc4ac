#pragma once

#include <memory>

#include "platform/gpu_canvas.h"
#include "platform/renderer.h"
#include "platform/sdl.h"
#include "platform/software_canvas.h"

namespace platform {

/// The game's window. It shows the current scene and feeds the pointer.
class Window {
 public:
  /// Throws when there is no display.
  explicit Window(bool fullScreen);

  /// Passes on what the player did since the last call. False once the game is to end.
  bool handleEvents();
  /// Draws the scene, unless the window already shows just that.
  void refresh();

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  void handle(const SDL_Event& event);
  void handleButton(const SDL_MouseButtonEvent& event);
  void handleKey(const SDL_KeyboardEvent& event);
  void movePointer(int x, int y);
  void startRenderer();
  void presentSoftwareFrame();

  Video video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  std::unique_ptr<GpuCanvas> gpu_;
  SoftwareCanvas software_;  // in use when there is no `gpu_`
  std::unique_ptr<Renderer> renderer_;
  engine::DrawList shown_;
  engine::DrawList next_;
  bool damaged_ = true;
  std::int64_t stillFrames_ = 0;  // without input, a change, or anything running
};

}  // namespace platform
