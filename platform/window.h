#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

#include "platform/frame_log.h"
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
  /// Draws the scene, unless the window already shows just that, and tells what reached the display. The frame comes
  /// before the next step is `due` if it can.
  Refresh refresh(std::chrono::steady_clock::time_point due);
  /// Before the step that gives what the last step made its first pose: its first frame is to show its pictures.
  void newcomerComing();
  /// After steps that made something and gave it its first pose in the same step: on a display that stands still, its
  /// first frame is to show its pictures too.
  void newcomerPosed();
  /// Whether it still shows the scene before, while the new one is built or its first frame made ready.
  bool changingScene() const { return sceneChanged_ || paintingAhead_; }
  /// Whether the new scene stands in its first pose until its first frame reaches the display: its clock starts then,
  /// and what the player does meanwhile is for the frame that they will see.
  bool holdsNewScene() const;
  /// How many steps may run before the next `refresh` looks at the scene: more than one once it has come to rest.
  int stepsPerLook() const;
  /// Returns as soon as there is input, or at that time.
  static void waitForInput(std::chrono::steady_clock::time_point until);
  /// How long the frames drawn since the last call waited on the display server to take them.
  std::chrono::steady_clock::duration takeServerWait() { return std::exchange(serverWait_, {}); }

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  void handle(const SDL_Event& event);
  void handleWindowEvent(Uint8 event);
  void handleButton(const SDL_MouseButtonEvent& event);
  void handleKey(const SDL_KeyboardEvent& event);
  void movePointer(int x, int y);
  void startRenderer();
  Refresh presentSoftwareFrame();
  void presentGpuFrame();
  bool warmUpAhead();
  void letterForeseen(int width, int height);
  Refresh paintAhead();
  Refresh showCurtain(const Refresh& held);
  Refresh refreshOnce(std::chrono::steady_clock::time_point due);
  bool holdsForFirstPose();
  bool newcomerWaitsForPictures();
  std::chrono::steady_clock::time_point pictureDeadline(std::chrono::steady_clock::time_point due) const;
  void noteDrawing(std::chrono::steady_clock::duration took);
  bool foreseeing();
  bool resting() const;

  Video video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  std::unique_ptr<GpuCanvas> gpu_;
  // Without a `gpu_`: it makes the textures, which every software canvas draws alike, and outlives the canvases that
  // draw, which a new scene may change.
  SoftwareCanvas textures_;
  std::unique_ptr<SoftwareCanvas> software_ = std::make_unique<SoftwareCanvas>();
  std::unique_ptr<SoftwareCanvas> nextScene_;  // while a new scene's first frame is painted behind the curtain
  std::unique_ptr<Renderer> renderer_;
  engine::DrawList shown_;
  engine::DrawList next_;
  engine::DrawList ahead_;
  engine::DrawList curtainFrame_;
  engine::DrawList sceneFrame_;    // what `nextScene_` paints
  engine::DrawList foreseen_;      // the texts of the screens that may be shown next
  bool sceneProvisional_ = false;  // pictures to have ready before they show
  bool damaged_ = true;
  bool wholeFrame_ = true;      // to be presented in full, rather than what the canvas changed
  bool sceneChanged_ = false;   // since the last frame was drawn
  bool paintingAhead_ = false;  // the first frame of a new scene, on the software canvas
  std::int64_t stirredAt_ = 0;  // the step of the last input, change, or anything running
  std::int64_t nextLook_ = 0;   // at rest, the step at which the scene is looked at again
  std::chrono::steady_clock::duration serverWait_{};
  std::chrono::steady_clock::time_point lastShownAt_;                  // of the last frame that reached the display
  std::chrono::steady_clock::time_point stillSince_;                   // the last look that found nothing to show
  std::chrono::steady_clock::time_point foreseenAt_;                   // the last look at what foreseen screens show
  std::chrono::steady_clock::duration drawing_{};                      // what a frame has cost lately, at most
  std::optional<std::chrono::steady_clock::time_point> curtainSince_;  // while the curtain is up

  // What a step made stands whole until the next step gives it its first pose.
  bool heldForFirstPose_ = false;                                       // the last look showed the frame before instead
  std::optional<std::chrono::steady_clock::time_point> newcomerSince_;  // when a look first found it
};

}  // namespace platform
