#include "engine/system/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <map>
#include <thread>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Texture.h"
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
  return glm::round(Screen::Size() *
                    static_cast<float>(Settings::Number("screen.scale", std::min({room.x, room.y, 1.0f}))));
}

// Left to itself, the allocator keeps the megabytes of every decoded picture.
// threads.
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

Window::Window(const std::string& title) {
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
}

Window::~Window() {
  Mixer::Close();
  Texture::SetDevice(nullptr);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void Window::SetIcon(std::string_view spriteName) {
  SDL_Surface* icon = IMG_Load((Application::AssetPath() / "art" / spriteName).concat(".png").c_str());
  if (icon) SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void Window::Run(double seconds) {
  using Ticks = std::chrono::steady_clock;
  const std::function<void()> show = [this] {
    Draw();
    Present();
  };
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
      Log::Info("The first frame is on screen");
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

// A window counts as focused until it is told otherwise, which on a bare virtual display is never.
void Window::HandleWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED: return Runtime::SetPaused(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return Runtime::SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Runtime::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return Runtime::SetFocused(false);
    default: return;
  }
}

void Window::FollowScreen() {
  if (std::exchange(shownSize_, Screen::Size()) == Screen::Size()) return;
  const glm::ivec2 size = FittingSize();
  SDL_SetWindowSize(window_, size.x, size.y);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  SDL_RenderSetLogicalSize(renderer_, Screen::Width(), Screen::Height());
}

void Window::Draw() {
  FollowScreen();
  SDL_RenderGetScale(renderer_, &list_.windowScale, nullptr);
  list_.Fill();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const DrawList::Batch& batch : list_.Batches()) Submit(batch);
}

void Window::Submit(const DrawList::Batch& batch) {
  const int indexCount = static_cast<int>(batch.count / 4 * 6);
  for (int first = static_cast<int>(indices_.size() / 6 * 4); std::ssize(indices_) < indexCount; first += 4) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
  }
  const glm::ivec2 low(glm::round(batch.clip.Min())), high(glm::round(batch.clip.Max()));
  const SDL_Rect clip{low.x, Screen::Height() - high.y, high.x - low.x, high.y - low.y};
  SDL_RenderSetClipRect(renderer_, batch.clip.Size() == Screen::Size() ? nullptr : &clip);

  const SDL_BlendMode blend = batch.opaque     ? SDL_BLENDMODE_NONE
                              : batch.additive ? SDL_BLENDMODE_ADD
                                               : SDL_BLENDMODE_BLEND;
  SDL_Texture* texture = batch.texture ? batch.texture->Native() : nullptr;
  if (texture) {
    SDL_SetTextureBlendMode(texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, blend);
  }
  const DrawList::Point& first = list_.Points()[batch.first];
  constexpr int kStride = sizeof first;
  SDL_RenderGeometryRaw(renderer_, texture, &first.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
                        static_cast<int>(batch.count), indices_.data(), indexCount, sizeof(int));
}

void Window::Present() { SDL_RenderPresent(renderer_); }

Bitmap Window::Capture() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  Bitmap bitmap(width, height, {0, 0, 0, 255});
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), width * 4);
  return bitmap;
}

}  // namespace engine
