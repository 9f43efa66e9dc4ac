#include "platform/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <thread>

#include "engine/pointer.h"
#include "engine/world.h"

namespace platform {

namespace {

// Even looking for a change costs something, so a screen that has come to rest is looked at less often.
constexpr int stepsUntilRest = 30;
constexpr int stepsPerLookAtRest = 30;
/// Most pictures decode in a millisecond or two. A frame waits for those it needs until it would come later than two
/// frames after the last, or a little before the next step is due, this long at most and this long at least, and then
/// stands in for those still on their way.
constexpr auto mostWaitingForPictures = std::chrono::milliseconds(12);
constexpr auto leastWaitingForPictures = std::chrono::milliseconds(2);
constexpr auto drawingBeforeTheStep = std::chrono::milliseconds(4);
/// With nothing on the display to go on showing, a frame waits this long at most for its pictures, on every thread.
constexpr auto mostWaitingWithNothingShown = std::chrono::seconds(2);

/// What the eye takes for motion: a new frame at least this often.
constexpr auto twoFrames = std::chrono::microseconds(33'333);
/// Of a frame that waits for pictures, the time to spend on the texts that come with them.
constexpr auto letteringAhead = std::chrono::milliseconds(6);
/// What comes in a panel is shown with its pictures, if these come this soon.
constexpr auto mostWaitingForNewcomer = std::chrono::milliseconds(100);
/// Longer than any scene takes to build and letter, so that the curtain comes down whatever happens.
constexpr auto mostBehindCurtain = std::chrono::seconds(2);
/// However quick the build, a screen that the scene before showed for it (a loading screen) is not a flicker.
constexpr auto leastBehindCurtain = std::chrono::milliseconds(250);
constexpr auto paintingAheadAPass = std::chrono::milliseconds(5);
constexpr auto warmingAheadAPass = std::chrono::milliseconds(5);
/// What a foreseen screen would show takes a walk of all of it, and a picture wanted ahead is kept for three seconds.
constexpr auto foreseeingEvery = std::chrono::seconds(1);
constexpr auto letteringForeseenAPass = std::chrono::milliseconds(2);
constexpr std::size_t pixelsToConvertABand = 250'000;
constexpr std::size_t mostConvertingBands = 4;

SDL_Window* createWindow(Uint32 flags) {
  // As large as leaves some of the desktop around it.
  SDL_Rect desktop{0, 0, 1280, 800};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int width = std::min(desktop.w, desktop.h * 16 / 9 * 9 / 10) / 16 * 16;
  return SDL_CreateWindow("Five Rows", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, width / 16 * 9,
                          flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// Without a card, OpenGL is emulated at twice the memory and several times the work of our own software canvas.
bool drawsWithGraphicsCard() {
  if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return std::string_view(driver) != "software";
  if (std::string_view(SDL_GetPlatform()) != "Linux") return true;
  std::error_code ignored;
  return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                             [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

}  // namespace

Window::Video::Video() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Five Rows");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError("there is no display to open a window on");
  // Finding none, SDL falls back on drivers that show nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
    SDL_Quit();
    throw std::runtime_error("there is no display to open a window on");
  }
  SDL_StopTextInput();  // or an input method would take the keys
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(bool fullScreen) {
  const Uint32 mode = fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  const bool accelerated = drawsWithGraphicsCard();
  // Asking for OpenGL now spares the renderer from closing the window and opening another.
  if (accelerated) window_.reset(createWindow(mode | SDL_WINDOW_OPENGL));
  if (!window_) window_.reset(createWindow(mode));
  if (!window_) throwSdlError("cannot open a window");
  SDL_SetWindowMinimumSize(window_.get(), 480, 270);
  if (const Surface icon{IMG_Load(pictureFile("icon").c_str())}) SDL_SetWindowIcon(window_.get(), icon.get());
  if (accelerated) gpu_ = GpuCanvas::create(window_.get());
  startRenderer();
}

void Window::startRenderer() {
  nextScene_.reset();
  paintingAhead_ = false;
  renderer_ = std::make_unique<Renderer>(gpu_ ? static_cast<Canvas&>(*gpu_) : textures_);
  if (!gpu_) renderer_->drawOn(*software_);
  damaged_ = true;
  wholeFrame_ = true;
}

bool Window::handleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) return false;
    stirredAt_ = engine::frameCount();
    handle(event);
  }
  return true;
}

// SDL reports the first finger as the mouse's left button.
void Window::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION: movePointer(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
    case SDL_MOUSEWHEEL: engine::pointer::wheel(event.wheel.preciseY); break;
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_RENDER_DEVICE_RESET: startRenderer(); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
    default: break;
  }
}

void Window::handleWindowEvent(Uint8 event) {
  switch (event) {
    case SDL_WINDOWEVENT_LEAVE: engine::pointer::leave(); break;
    // What the pointer, the focus or the window's place do leaves what it shows as it was: painting it all again
    // would take the time of a few frames at once, at a large size.
    case SDL_WINDOWEVENT_ENTER:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_TAKE_FOCUS:
    case SDL_WINDOWEVENT_MOVED: break;
    default:
      damaged_ = true;
      wholeFrame_ = true;
      break;
  }
}

void Window::handleButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
  const bool primary = event.button == SDL_BUTTON_LEFT;
  if (event.state == SDL_PRESSED) {
    movePointer(event.x, event.y);
    engine::pointer::press(primary);
  } else {
    engine::pointer::release(primary);
    if (event.which == SDL_TOUCH_MOUSEID) engine::pointer::leave();
  }
}

void Window::handleKey(const SDL_KeyboardEvent& event) {
  if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK) {
    if (event.repeat == 0) engine::pointer::back();
    return;
  }
  const bool altEnter = event.keysym.sym == SDLK_RETURN && (event.keysym.mod & KMOD_ALT) != 0;
  if (event.repeat != 0 || (event.keysym.sym != SDLK_F11 && !altEnter)) return;
  const bool fullScreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_.get(), fullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::movePointer(int x, int y) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  engine::pointer::moveTo(letterbox(width, height).undo({static_cast<float>(x), static_cast<float>(y)}));
}

bool Window::resting() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0 ||
         engine::frameCount() - stirredAt_ > stepsUntilRest;
}

int Window::stepsPerLook() const { return resting() ? stepsPerLookAtRest : 1; }

void Window::waitForInput(std::chrono::steady_clock::time_point until) {
  using namespace std::chrono;
  // SDL waits in whole milliseconds; the rest is slept.
  const auto milliseconds = duration_cast<std::chrono::milliseconds>(until - steady_clock::now()).count();
  if (milliseconds > 0 && SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds)) == 1) return;
  std::this_thread::sleep_until(until);
}

std::chrono::steady_clock::time_point Window::pictureDeadline(std::chrono::steady_clock::time_point due) const {
  const auto now = std::chrono::steady_clock::now();
  const auto latest = std::min(due - drawingBeforeTheStep, std::max(lastShownAt_, stillSince_) + twoFrames - drawing_);
  return std::clamp(latest, now + leastWaitingForPictures, now + mostWaitingForPictures);
}

Refresh Window::refresh(std::chrono::steady_clock::time_point due) {
  Refresh done = refreshOnce(due);
  const auto now = std::chrono::steady_clock::now();
  if (done.outcome == Refresh::Outcome::shown) lastShownAt_ = done.shownAt;
  if (done.outcome == Refresh::Outcome::resting) stillSince_ = now;
  return done;
}

Refresh Window::refreshOnce(std::chrono::steady_clock::time_point due) {
  if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0) return {};
  const std::int64_t step = engine::frameCount();
  if (engine::anythingRunning()) stirredAt_ = step;
  // While a new scene is built, the window goes on showing the last frame of the one before, moving.
  if (engine::buildingScene()) {
    sceneChanged_ = true;
    foreseen_.clear();
    return showCurtain({.outcome = Refresh::Outcome::building});
  }
  if (paintingAhead_) return paintAhead();
  if (resting() && step < nextLook_) return {};
  nextLook_ = step + stepsPerLookAtRest;
  if (holdsForFirstPose()) {
    return sceneChanged_ ? showCurtain({.outcome = Refresh::Outcome::holding})
                         : Refresh{.outcome = Refresh::Outcome::holding};
  }

  // A look that walks the foreseen screens refills `foreseen_`; the others leave it as it was.
  engine::collectDrawList(next_, &ahead_, foreseeing(), &foreseen_);
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
  // What waits unseen is decoded on the other threads meanwhile.
  renderer_->picturesPending(ahead_, width, height, true);
  if (!sceneChanged_) letterForeseen(width, height);
  if (!damaged_ && next_ == shown_) {
    // A new scene whose first frame is the one on the display has come.
    if (sceneChanged_ && !engine::curtain().empty()) {
      sceneChanged_ = false;
      curtainSince_.reset();
    }
    return {};
  }
  stirredAt_ = step;

  // The pictures that a new scene or panel brings are decoded on other threads, and waited for a few milliseconds.
  // Those that take longer are waited for while the window goes on showing the frame before, for as few frames as
  // that takes, and meanwhile its texts are lettered. With nothing to show meanwhile, the frame waits for them, all on
  // their way at once rather than decoded one after another as they are drawn.
  const bool canWait = !shown_.empty() && !wholeFrame_;
  if (!canWait)
    renderer_->awaitPictures(next_, width, height, std::chrono::steady_clock::now() + mostWaitingWithNothingShown);
  bool standIns = false;
  if (canWait && !renderer_->awaitPictures(next_, width, height, pictureDeadline(due))) {
    if (sceneChanged_) {
      renderer_->letterAhead(next_, width, height, letteringAhead);
      return showCurtain(
          {.outcome = Refresh::Outcome::pictures, .picturesPending = renderer_->picturesPending(next_, width, height)});
    }
    if (newcomerWaitsForPictures()) {
      renderer_->letterAhead(next_, width, height, letteringAhead);
      return {.outcome = Refresh::Outcome::pictures,
              .picturesPending = renderer_->picturesPending(next_, width, height)};
    }
    standIns = true;
  }
  newcomerSince_.reset();
  const bool behindCurtain = sceneChanged_ && !engine::curtain().empty() && !shown_.empty();
  if (behindCurtain) {
    // Behind the curtain, the new scene's texts are lettered too.
    const auto behind = curtainSince_ ? std::chrono::steady_clock::now() - *curtainSince_ : mostBehindCurtain;
    const bool late = behind > mostBehindCurtain;
    const bool lettered = renderer_->letterAhead(next_, width, height, letteringAhead);
    if ((!lettered || behind < leastBehindCurtain) && !late) {
      return showCurtain({.outcome = Refresh::Outcome::holding});
    }
    if (!gpu_) {
      // Then its first frame is painted on a canvas of its own, a share a pass, while the curtain goes on moving on
      // the old one.
      sceneChanged_ = false;
      nextScene_ = std::make_unique<SoftwareCanvas>();
      renderer_->keep(shown_, width, height);  // for the curtain's next frames
      renderer_->drawOn(*nextScene_);
      renderer_->draw(next_, width, height);
      renderer_->drawOn(*software_);
      sceneFrame_ = next_;
      sceneProvisional_ = renderer_->provisional();
      paintingAhead_ = true;
      return paintAhead();
    }
    if (!late && !warmUpAhead()) return showCurtain({.outcome = Refresh::Outcome::holding});
    showCurtain({});  // its last frame, right before the scene's first
  }
  curtainSince_.reset();
  std::swap(shown_, next_);
  const auto drawing = std::chrono::steady_clock::now();
  renderer_->draw(shown_, width, height, false, standIns);
  damaged_ = renderer_->provisional();
  if (gpu_) {
    sceneChanged_ = false;  // its first frame is drawn whole: the curtain is down
    const auto presenting = std::chrono::steady_clock::now();
    presentGpuFrame();
    const auto shownAt = std::chrono::steady_clock::now();
    serverWait_ += shownAt - presenting;
    noteDrawing(shownAt - drawing);
    return {.outcome = Refresh::Outcome::shown, .shownAt = shownAt};
  }
  if (std::exchange(sceneChanged_, false) && engine::curtain().empty()) {
    paintingAhead_ = true;
    return paintAhead();
  }
  const Refresh shown = presentSoftwareFrame();
  if (shown.outcome == Refresh::Outcome::shown) noteDrawing(shown.shownAt - drawing);
  return shown;
}

/// What the last step made stands as it was made, whole, until the next step gives it its first pose. Meanwhile the
/// frame before stays (the curtain goes on moving), for one look: a step later there is the frame of that moment.
bool Window::holdsForFirstPose() {
  if (engine::inItsFirstPose() || heldForFirstPose_) {
    heldForFirstPose_ = false;
    return false;
  }
  heldForFirstPose_ = true;
  newcomerComing();
  return true;
}

void Window::newcomerComing() {
  newcomerSince_ = std::chrono::steady_clock::time_point::max();  // from the first look at it
  // It shows the same pictures and texts at rest as it is made, and its first frame needs them: they are got ready
  // meanwhile, on the other threads too.
  engine::collectDrawList(next_, &ahead_);
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
  renderer_->picturesPending(next_, width, height);
  renderer_->letterAhead(next_, width, height, letteringAhead);
}

void Window::newcomerPosed() {
  // The next look draws it, and sets its pictures on their way then, all at once. Holding a display that stands still
  // costs no motion; while something moves, a frame waits no longer than two frames' time, as any frame does. What
  // comes while an earlier one waits for its pictures waits with it, and no longer.
  if (!newcomerSince_ && stillSince_ >= lastShownAt_) newcomerSince_ = std::chrono::steady_clock::time_point::max();
}

/// A panel that has just come, or the one that took its place, is not shown without its pictures unless they take
/// long: meanwhile the frame before stays.
bool Window::newcomerWaitsForPictures() {
  if (!newcomerSince_) return false;
  const auto now = std::chrono::steady_clock::now();
  // However long the step that gave it its first pose took.
  if (*newcomerSince_ == std::chrono::steady_clock::time_point::max()) newcomerSince_ = now;
  return now - *newcomerSince_ < mostWaitingForNewcomer;
}

bool Window::holdsNewScene() const {
  const bool minimised = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
  // What its first step made takes its pose first.
  const bool late = curtainSince_ && std::chrono::steady_clock::now() - *curtainSince_ > mostBehindCurtain;
  return changingScene() && !engine::buildingScene() && engine::inItsFirstPose() && !minimised && !late;
}

bool Window::foreseeing() {
  const auto now = std::chrono::steady_clock::now();
  if (!engine::foreseenAnew() && now - foreseenAt_ < foreseeingEvery) return false;
  foreseenAt_ = now;
  return true;
}

void Window::noteDrawing(std::chrono::steady_clock::duration took) {
  // Quick to rise and slow to fall, for the frames that cost most.
  drawing_ = std::max(took, drawing_ - drawing_ / 32);
}

/// The last frame of the scene before, going on with what moves in it by the clock. `held` tells why, when it stands
/// still.
Refresh Window::showCurtain(const Refresh& held) {
  const engine::Curtain& curtain = engine::curtain();
  if (curtain.empty() || shown_.empty()) return held;
  const auto now = std::chrono::steady_clock::now();
  if (!curtainSince_) curtainSince_ = now;
  curtain.frameAfter(std::chrono::duration<double>(now - *curtainSince_).count(), curtainFrame_);
  // Nothing of it moves: the display shows it as it is.
  if (curtainFrame_ == shown_) return {.outcome = Refresh::Outcome::resting};
  std::swap(shown_, curtainFrame_);
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
  // What the new scene's first frame, painted behind it, has drawn is still wanted by the frames after.
  if (nextScene_) renderer_->keep(sceneFrame_, width, height);
  // What grows there may want a finer picture, which the frame does not wait for.
  renderer_->draw(shown_, width, height, false, true);
  if (gpu_) {
    const auto presenting = std::chrono::steady_clock::now();
    presentGpuFrame();
    const auto shownAt = std::chrono::steady_clock::now();
    serverWait_ += shownAt - presenting;
    return {.outcome = Refresh::Outcome::shown, .shownAt = shownAt};
  }
  return presentSoftwareFrame();
}

/// The texts of the screens that may be shown next are lettered a share a pass, so that the pass that shows one has
/// only its pictures to draw. Then they are looked up on every pass, so that the frames drawn meanwhile do not let them
/// go.
void Window::letterForeseen(int width, int height) {
  renderer_->letterAhead(foreseen_, width, height, letteringForeseenAPass);
}

/// On the GPU canvas, what the new scene's pictures and texts brought is drawn once off screen, behind the curtain, a
/// share a pass. Whether it is all done.
bool Window::warmUpAhead() { return gpu_->warmUp(std::chrono::steady_clock::now() + warmingAheadAPass); }

void Window::presentGpuFrame() {
  gpu_->present();
  // The window shows the whole of it, so that the next frame can wait for its pictures as on the software canvas.
  wholeFrame_ = false;
}

// A new scene's first frame paints the whole window, a share a pass, behind the frame before or the curtain.
Refresh Window::paintAhead() {
  SoftwareCanvas& canvas = nextScene_ ? *nextScene_ : *software_;
  if (!canvas.paintUntil(std::chrono::steady_clock::now() + paintingAheadAPass)) {
    const Refresh painting{.outcome = Refresh::Outcome::painting};
    return nextScene_ ? showCurtain(painting) : painting;
  }
  paintingAhead_ = false;
  if (nextScene_) {
    software_ = std::move(nextScene_);
    renderer_->drawOn(*software_);
    std::swap(shown_, sceneFrame_);
    damaged_ |= sceneProvisional_;
    wholeFrame_ = true;
    curtainSince_.reset();
  }
  return presentSoftwareFrame();
}

Refresh Window::presentSoftwareFrame() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (surface == nullptr) throwSdlError("cannot draw in the window");
  const Bitmap& frame = software_->frame();
  const int width = std::min(frame.width, surface->w);
  const int height = std::min(frame.height, surface->h);
  // Converting and sending only what changed spares both this program and the display server.
  std::vector<SDL_Rect> rects;
  if (std::exchange(wholeFrame_, false)) {
    rects.push_back({0, 0, width, height});
  } else {
    for (const PixelBox& box : software_->changed()) {
      const SDL_Rect rect{box.left, box.top, std::min(box.right, width) - box.left,
                          std::min(box.bottom, height) - box.top};
      if (rect.w <= 0 || rect.h <= 0) continue;
      // Boxes one above the other and as wide are sent as one.
      SDL_Rect* last = rects.empty() ? nullptr : &rects.back();
      if (last != nullptr && last->x == rect.x && last->w == rect.w && last->y + last->h == rect.y) {
        last->h += rect.h;
      } else {
        rects.push_back(rect);
      }
    }
  }
  if (rects.empty()) return {};  // not a pixel changed
  const int bytesPerPixel = surface->format->BytesPerPixel;
  const auto convert = [&](const SDL_Rect& rect) {
    SDL_ConvertPixels(
        rect.w, rect.h, SDL_PIXELFORMAT_XRGB8888, frame.row(rect.y) + rect.x, frame.pitch(), surface->format->format,
        static_cast<Uint8*>(surface->pixels) + (rect.y * surface->pitch) + (rect.x * bytesPerPixel), surface->pitch);
  };
  std::size_t pixels = 0;
  for (const SDL_Rect& rect : rects) pixels += static_cast<std::size_t>(rect.w) * rect.h;
  // Much of the window is converted in bands, on threads of their own.
  const auto bands = static_cast<int>(std::clamp<std::size_t>(pixels / pixelsToConvertABand, 1, mostConvertingBands));
  std::vector<std::jthread> others;
  for (int band = 1; band < bands; ++band) {
    others.emplace_back([&, band] {
      for (const SDL_Rect& rect : rects) {
        const int top = rect.y + rect.h * band / bands;
        convert({rect.x, top, rect.w, rect.y + rect.h * (band + 1) / bands - top});
      }
    });
  }
  for (const SDL_Rect& rect : rects) convert({rect.x, rect.y, rect.w, rect.h / bands});
  others.clear();
  const auto sending = std::chrono::steady_clock::now();
  SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
  const auto shownAt = std::chrono::steady_clock::now();
  serverWait_ += shownAt - sending;
  return {.outcome = Refresh::Outcome::shown, .shownAt = shownAt};
}

}  // namespace platform
