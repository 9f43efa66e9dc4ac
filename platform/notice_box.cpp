/*
 * Shows a text over one button in a window and blocks until a key, a click or a close request ends
 * it. showNotice owns the window and runs the event loop. After an event that does not end it,
 * noticePicture builds the scene anew from the text and the button's state, and present renders
 * that in memory and copies it to the window. Drawing and hit test share buttonAt and buttonSize,
 * so the button takes clicks just where it is drawn.
 */
#include "platform/notice_box.h"

#include "platform/renderer.h"
#include "platform/sdl.h"
#include "platform/software_canvas.h"

namespace platform {

namespace {

using engine::Vec2;

// In the game's own units, as a screen of its own: the box is a small screen of the same shape.
constexpr Vec2 windowSize{640, 360};
constexpr engine::Colour ground = engine::rgb(0x1b1033);
constexpr engine::Colour face = engine::rgb(0xffffff);
constexpr Vec2 buttonSize{520, 170};
// The button's centre, with y growing upwards: it spans y from -435 to -265. The plate, 700 high
// about y 130, ends at -220, so 45 units lie between them.
constexpr Vec2 buttonAt{0, -350};

engine::Transform at(Vec2 origin) { return {.origin = origin}; }

}  // namespace

// Later items cover earlier ones, so the order counts. The text's box stays 60 units inside the
// plate at the sides and 40 at top and bottom.
engine::DrawList noticePicture(const std::string& text, bool pressed) {
  const engine::TextStyle words{.size = 84, .colour = face, .minSize = 42};
  const engine::TextStyle caption{
      .size = 72, .colour = face, .font = engine::Font::title, .wraps = false, .outline = 5};
  const engine::Colour held = pressed ? engine::Colour{0.78F, 0.78F, 0.78F, 1} : engine::Colour{};
  return {
      engine::Quad{.size = engine::screenSize, .colour = ground},
      engine::Quad{.sprite = "ui/plate", .size = {1800, 700}, .transform = at({0, 130})},
      engine::TextRun{.text = text, .style = words, .size = {1680, 620}, .transform = at({0, 130})},
      engine::Quad{.sprite = "ui/button-plain", .size = buttonSize, .transform = at(buttonAt), .colour = held},
      engine::TextRun{.text = "OK",
                      .style = caption,
                      .size = buttonSize - Vec2{40, 24},
                      .transform = at(buttonAt + Vec2{0, 4}),
                      .tint = held},
  };
}

bool keyClosesNotice(std::int32_t key, std::uint32_t pressedAt, std::uint32_t frontAt) {
  // Far sooner than anyone presses a key for a box that has only just appeared.
  constexpr std::uint32_t heldFromBefore = 150;
  const bool closing = key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
  // The unsigned difference stays right when the millisecond count wraps to 0 between the two.
  // With the box in front at 1000, a press at 1100 is ignored and one at 1150 closes it.
  return closing && pressedAt - frontAt >= heldFromBefore;
}

namespace {

bool onButton(SDL_Window* window, int x, int y) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  const Vec2 point = letterbox(width, height).undo({static_cast<float>(x), static_cast<float>(y)});
  const Vec2 offset = point - buttonAt;
  return std::abs(offset.x) <= buttonSize.x / 2 && std::abs(offset.y) <= buttonSize.y / 2;
}

void present(SDL_Window* window, SoftwareCanvas& canvas, Renderer& renderer, const engine::DrawList& scene) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return;
  renderer.draw(scene, surface->w, surface->h, true);
  const Bitmap& frame = canvas.frame();
  // The smaller of both sizes, so that the copy neither reads past the frame nor writes past the
  // surface.
  SDL_ConvertPixels(std::min(frame.width, surface->w), std::min(frame.height, surface->h), SDL_PIXELFORMAT_XRGB8888,
                    frame.row(0), frame.pitch(), surface->format->format, surface->pixels, surface->pitch);
  SDL_UpdateWindowSurface(window);
}

}  // namespace

bool showNotice(const std::string& title, const std::string& text) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // the click that brings the box to the front counts
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // These drivers have no visible display, so nobody could close the box and the loop would wait
  // for ever.
  bool shown = driver != "offscreen" && driver != "dummy";
  Owned<SDL_Window, SDL_DestroyWindow> window(
      shown ? SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(windowSize.x), static_cast<int>(windowSize.y), SDL_WINDOW_SHOWN)
            : nullptr);
  shown = window != nullptr;
  if (shown) {
    SoftwareCanvas canvas;
    Renderer renderer(canvas);
    bool pressed = false;  // on the button, and still held
    std::uint32_t frontAt = SDL_GetTicks();
    present(window.get(), canvas, renderer, noticePicture(text, pressed));
    for (bool done = false; !done;) {
      SDL_Event event;
      if (SDL_WaitEvent(&event) == 0) break;
      switch (event.type) {
        case SDL_QUIT: done = true; break;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) frontAt = event.window.timestamp;
          done = event.window.event == SDL_WINDOWEVENT_CLOSE;
          break;
        case SDL_KEYDOWN: done = keyClosesNotice(event.key.keysym.sym, event.key.timestamp, frontAt); break;
        case SDL_MOUSEBUTTONDOWN:
          pressed = event.button.button == SDL_BUTTON_LEFT && onButton(window.get(), event.button.x, event.button.y);
          break;
        case SDL_MOUSEBUTTONUP:
          // A click needs both its press and its release on the button: sliding off before letting
          // go cancels it.
          done = pressed && onButton(window.get(), event.button.x, event.button.y);
          pressed = false;
          break;
        default: break;
      }
      if (!done) present(window.get(), canvas, renderer, noticePicture(text, pressed));
    }
  }
  // Before the video subsystem quits; left to its owner, the window would be destroyed only on
  // return, after that.
  window.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return shown;
}

}  // namespace platform
