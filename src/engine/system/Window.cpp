#include "engine/system/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <future>
#include <map>
#include <thread>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Presenter.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"
#include "engine/draw/WindowPixels.h"
#include "engine/system/Application.h"
#include "engine/system/Input.h"
#include "engine/system/Mixer.h"
#include "engine/system/Runtime.h"
#include "engine/system/Settings.h"

namespace engine {
namespace {

constexpr float kDesktopShare = 0.9f;
constexpr int kPausedWakeMilliseconds = 500;

std::optional<Key> KeyOf(SDL_Keycode code) {
  static const std::map<SDL_Keycode, Key> kNamed{{SDLK_ESCAPE, Key::Back},
                                                 {SDLK_AC_BACK, Key::Back},
                                                 {SDLK_RETURN, Key::Enter},
                                                 {SDLK_KP_ENTER, Key::Enter},
                                                 {SDLK_BACKSPACE, Key::Backspace},
                                                 {SDLK_DELETE, Key::Delete},
                                                 {SDLK_TAB, Key::Tab},
                                                 {SDLK_SPACE, Key::Space},
                                                 {SDLK_LEFT, Key::Left},
                                                 {SDLK_RIGHT, Key::Right},
                                                 {SDLK_UP, Key::Up},
                                                 {SDLK_DOWN, Key::Down},
                                                 {SDLK_LSHIFT, Key::Shift},
                                                 {SDLK_RSHIFT, Key::Shift},
                                                 {SDLK_LCTRL, Key::Control},
                                                 {SDLK_RCTRL, Key::Control},
                                                 {SDLK_LALT, Key::Alt}};
  const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
  if (code >= SDLK_a && code <= SDLK_z) return after(Key::A, code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return after(Key::Num0, code - SDLK_0);
  if (code >= SDLK_F1 && code <= SDLK_F12) return after(Key::F1, code - SDLK_F1);
  const auto named = kNamed.find(code);
  return named == kNamed.end() ? std::nullopt : std::optional(named->second);
}

Vec2 ScreenPoint(int x, int y) { return {x, Screen::Height() - y}; }

// The logical screen, made smaller if the desktop needs it, or scaled by the setting "screen.scale".
glm::ivec2 FittingSize() {
  SDL_Rect desktop{0, 0, Screen::Width(), Screen::Height()};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const Vec2 room = Vec2(desktop.w, desktop.h) * kDesktopShare / Screen::Size();
  // The window's pictures grow with the square of the scale.
  const double scale = Settings::Number("screen.scale", std::min({room.x, room.y, 1.0f}), {0.1, 4});
  return glm::round(Screen::Size() * static_cast<float>(scale));
}

// Left to itself, the allocator keeps the megabytes of every decoded picture.
void KeepMemoryLean() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_TRIM_THRESHOLD, 8 << 20);  // Or the heap would shrink and grow again in every frame.
#endif
}

// SDL falls back on drivers that show nothing, which is only right when asked for.
bool HasDisplay() {
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

Window::Window(const std::string& title, std::string_view splash) {
  // Opening a window takes the longest part of the start, and needs the processor little.
  auto decoding = std::async(std::launch::async, [splash] {
    const Sprite* picture = splash.empty() ? nullptr : Sprite::Find(splash);
    return std::pair(picture, picture ? picture->Read() : std::nullopt);
  });
  KeepMemoryLean();
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (!HasDisplay()) throw FatalError("There is no display to open a window on");
  const glm::ivec2 size = FittingSize();
  // Asking for OpenGL now spares making the window a second time.
  for (const int flags : {SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE, +SDL_WINDOW_RESIZABLE}) {
    if (!window_)
      window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 flags | SDL_WINDOW_ALLOW_HIGHDPI);
  }
  if (window_)
    renderer_ = SDL_CreateRenderer(window_, -1, Settings::Flag("screen.vsync", true) ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (!renderer_) throw FatalError(std::string("The window cannot be opened: ") + SDL_GetError());
  Texture::SetDevice(renderer_);
  shownSize_ = Screen::Size();
  SDL_RenderSetLogicalSize(renderer_, Screen::Width(), Screen::Height());
  float scale = 1;
  SDL_RenderGetScale(renderer_, &scale, nullptr);
  Sprite::SetShownScale(scale);
  presenter_ = std::make_unique<Presenter>(renderer_);
  auto [picture, pixels] = decoding.get();
  if (picture) ShowSplash(*picture, std::move(pixels));
  if (!picture && !splash.empty()) Log::Error("There is no picture {} to show at the start", splash);
}

Window::~Window() {
  Mixer::Close();
  Sprite::SetShownScale(1);
  Texture::SetDevice(nullptr);
  presenter_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void Window::SetIcon(std::string_view spriteName) {
  SDL_Surface* icon = IMG_Load((Application::AssetPath() / "art" / spriteName).concat(".png").c_str());
  if (icon) SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

// One picture over the whole screen.
void Window::ShowSplash(const Sprite& picture, std::optional<Bitmap> pixels) {
  picture.Prepare(std::move(pixels));
  const TextureRegion& region = picture.Region();
  const Vec2 top = region.uv.Min(), bottom = region.uv.Max(), size = Screen::Size();
  const std::array<SDL_Vertex, 4> corners{{{{0, 0}, {255, 255, 255, 255}, {top.x, top.y}},
                                           {{size.x, 0}, {255, 255, 255, 255}, {bottom.x, top.y}},
                                           {{size.x, size.y}, {255, 255, 255, 255}, {bottom.x, bottom.y}},
                                           {{0, size.y}, {255, 255, 255, 255}, {top.x, bottom.y}}}};
  constexpr std::array kTwoTriangles{0, 1, 2, 0, 2, 3};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderGeometry(renderer_, region.texture->Native(), corners.data(), corners.size(), kTwoTriangles.data(),
                     kTwoTriangles.size());
  SDL_RenderPresent(renderer_);
  splashShown_ = true;
  Log::Info("The first frame is on screen");
}

void Window::Run(double seconds) {
  using Ticks = std::chrono::steady_clock;
  const std::function<void()> show = [this] { ShowFrame(); };
  auto last = Ticks::now(), due = last;
  const auto end = std::isfinite(seconds)
                       ? last + std::chrono::duration_cast<Ticks::duration>(std::chrono::duration<double>(seconds))
                       : Ticks::time_point::max();
  for (PumpEvents(); !Application::IsQuitting() && !Errors::HadFatal() && Ticks::now() < end; PumpEvents()) {
    if (Application::IsPaused()) {
      SDL_WaitEventTimeout(nullptr, kPausedWakeMilliseconds);
      last = Ticks::now();
      continue;
    }
    const auto now = Ticks::now();
    Runtime::Step(std::chrono::duration<float>(now - std::exchange(last, now)).count(), show);
    if (Time::Frame() == 1) {
      if (!splashShown_) Log::Info("The first frame is on screen");
      Audio::OpenDevice();  // The first picture does not wait for it.
    }
    due = std::max(due + std::chrono::nanoseconds(std::nano::den / std::max(Application::TargetFrameRate(), 1)),
                   Ticks::now());
    std::this_thread::sleep_until(due);
  }
}

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
    case SDL_RENDER_TARGETS_RESET: return presenter_->Forget(Presenter::Reason::TargetsReset);
    case SDL_RENDER_DEVICE_RESET:
      // Pictures of files load again when next drawn, and letters and pictures made at run time come back from memory.
      Sprite::ReleaseUnused();
      Texture::UploadAgain();
      return presenter_->Forget(Presenter::Reason::DeviceReset);
    case SDL_MOUSEMOTION: return Input::PostPointerMove(ScreenPoint(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return Input::PostWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_TEXTINPUT: return Input::PostText(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) return;
      Input::PostPointerMove(ScreenPoint(event.button.x, event.button.y));
      return Input::PostKey(event.button.button == SDL_BUTTON_LEFT ? Key::Pointer : Key::RightPointer,
                            event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = KeyOf(event.key.keysym.sym)) {
        if (event.key.repeat != 0 && key == Key::Backspace) Input::PostKey(*key, false);
        Input::PostKey(*key, event.type == SDL_KEYDOWN);
      }
      return;
    default: return;
  }
}

// A window counts as focused until it is told otherwise, which on a bare virtual display is never. Without a compositor
// the display keeps none of the window's pixels: wherever another window lay, or where the window has just grown or
// come back, it shows whatever was there, and the back buffer may have lost its pixels too. So the next frame is drawn
// whole.
void Window::HandleWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return presenter_->Forget(Presenter::Reason::Exposed);
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return presenter_->Forget(Presenter::Reason::Resized);
    case SDL_WINDOWEVENT_MINIMIZED: return Runtime::SetPaused(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: presenter_->Forget(Presenter::Reason::Exposed); return Runtime::SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Runtime::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return Runtime::SetFocused(false);
    default: return;
  }
}

void Window::Resize(glm::ivec2 size) {
  SDL_SetWindowSize(window_, size.x, size.y);
  PumpEvents();
  // Fits the screen in again, also where the window system sends no word of the change.
  SDL_RenderSetLogicalSize(renderer_, Screen::Width(), Screen::Height());
}

void Window::FollowScreen() {
  if (std::exchange(shownSize_, Screen::Size()) == Screen::Size()) return;
  const glm::ivec2 size = FittingSize();
  SDL_SetWindowSize(window_, size.x, size.y);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  SDL_RenderSetLogicalSize(renderer_, Screen::Width(), Screen::Height());
}

void Window::ShowFrame() {
  if (Compose()) Present();
}

void Window::Draw() {
  if (!Compose()) presenter_->Repeat(list_);
}

bool Window::Compose() {
  FollowScreen();
  SDL_RenderGetScale(renderer_, &list_.windowScale, nullptr);
  Sprite::SetShownScale(list_.windowScale);
  list_.Fill();
  return presenter_->Compose(list_);
}

void Window::Present() { presenter_->Present(); }

Bitmap Window::Capture() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  Bitmap bitmap(width, height, {0, 0, 0, 255});
  // The whole window: with the screen fitted in, the device would read only the screen's part.
  WindowPixels(renderer_).Read(nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), width * 4);
  return bitmap;
}

}  // namespace engine
