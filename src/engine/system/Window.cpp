#include "engine/system/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <future>
#include <map>
#include <thread>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Texture.h"
#include "engine/system/Application.h"
#include "engine/system/FrontCopy.h"
#include "engine/system/Input.h"
#include "engine/system/Mixer.h"
#include "engine/system/Runtime.h"
#include "engine/system/Settings.h"

namespace engine {
namespace {

constexpr float kDesktopShare = 0.9f;
constexpr int kPausedWakeMilliseconds = 500;
constexpr auto kLayerFormat = SDL_PIXELFORMAT_ARGB8888;
// A frame that changes more than this share of the screen is drawn whole, without the kept picture.
constexpr double kMostRedrawnShare = 0.5;
// Of the backdrop's brightness in a window's margins, out of 255: the screen stands out against it.
constexpr Uint8 kMarginShade = 170;
// Frames that a cover stays as it is before a copy of it is kept: one that changes all the time is not worth copying.
constexpr int kSteadyCoverFrames = 30;
// A frame whose changed areas need more draws than this is drawn whole. Until it makes the picture, a device holds a
// copy of its drawing state for each draw that changes the clip, the texture or the blending, 30 to 60 KB on a software
// one, and the areas of a busy frame, each drawing the batches over it in turn, could need several hundred of them.
constexpr std::size_t kMostAreaDraws = 300;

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

// At most two bands, kept in place so that a frame that asks for them allocates nothing.
struct Margins {
  std::array<SDL_Rect, 2> bands{};
  std::size_t count = 0;

  [[nodiscard]] bool empty() const { return count == 0; }
  [[nodiscard]] const SDL_Rect* begin() const { return bands.data(); }
  [[nodiscard]] const SDL_Rect* end() const { return bands.data() + count; }
  const SDL_Rect& operator[](std::size_t place) const { return bands.at(place); }
};

// The parts of a window of that size that the screen leaves, as the device fits the screen in: bands at the sides or
// at the top and bottom, or none.
Margins MarginsOf(glm::ivec2 window) {
  const float wanted = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  const float real = static_cast<float>(window.x) / static_cast<float>(std::max(window.y, 1));
  if (std::abs(wanted - real) < 0.0001f) return {};
  const float scale = std::min(static_cast<float>(window.x) / static_cast<float>(Screen::Width()),
                               static_cast<float>(window.y) / static_cast<float>(Screen::Height()));
  if (wanted > real) {
    const int shown = static_cast<int>(std::floor(static_cast<float>(Screen::Height()) * scale));
    const int top = (window.y - shown) / 2;
    return {{{{0, 0, window.x, top}, {0, top + shown, window.x, window.y - top - shown}}}, 2};
  }
  const int shown = static_cast<int>(std::floor(static_cast<float>(Screen::Width()) * scale));
  const int left = (window.x - shown) / 2;
  return {{{{0, 0, left, window.y}, {left + shown, 0, window.x - left - shown, window.y}}}, 2};
}

// Where a window of that size starts to show the screen, in its pixels.
glm::ivec2 ScreenOffset(glm::ivec2 window) {
  const Margins margins = MarginsOf(window);
  if (margins.empty()) return {0, 0};
  return margins[0].w == window.x ? glm::ivec2(0, margins[0].h) : glm::ivec2(margins[0].w, 0);
}

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15 + (hash << 12) + (hash >> 4);
  return hash * 0xbf58476d1ce4e5b9;
}

// Names what a quad makes of the screen's pixels in a window of that size.
std::uint64_t CoverKey(const DrawList& list, std::size_t first, glm::ivec2 window) {
  const auto batch = std::ranges::find_if(list.Batches(), [first](const DrawList::Batch& batch) {
    return first >= batch.first && first < batch.first + batch.count;
  });
  std::uint64_t hash = Mixed(0x510e527fade682d1, reinterpret_cast<std::uintptr_t>(batch->texture));
  hash = Mixed(hash, batch->texture ? batch->texture->Version() : 0);
  hash = Mixed(hash, static_cast<std::uint64_t>(window.x) << 32 | static_cast<std::uint32_t>(window.y));
  hash = Mixed(hash, std::bit_cast<std::uint32_t>(list.windowScale));
  for (const DrawList::Point& point : list.Points().subspan(first, 4)) {
    for (const float value : {point.position.x, point.position.y, point.uv.x, point.uv.y})
      hash = Mixed(hash, std::bit_cast<std::uint32_t>(value));
    hash = Mixed(hash, std::bit_cast<std::uint32_t>(point.color));
  }
  return hash == 0 ? 1 : hash;
}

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

// Each copy onto the window costs about as much as copying this many more pixels in one.
constexpr long long kPixelsOfACopy = 30000;

// Parts that lie close are shown as one, where that copies fewer pixels than the copies that it saves would cost. What
// lies between them is shown as it already is.
void JoinClose(std::vector<SDL_Rect>& parts) {
  const auto size = [](const SDL_Rect& rect) { return static_cast<long long>(rect.w) * rect.h; };
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t first = 0; first < parts.size() && !joined; ++first) {
      for (std::size_t second = first + 1; second < parts.size(); ++second) {
        SDL_Rect both{};
        SDL_UnionRect(&parts[first], &parts[second], &both);
        if (size(both) > size(parts[first]) + size(parts[second]) + kPixelsOfACopy) continue;
        parts[first] = both;
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(second));
        joined = true;
        break;
      }
    }
  }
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
  front_ = FrontCopy::Find(renderer_);
  auto [picture, pixels] = decoding.get();
  if (picture) ShowSplash(*picture, std::move(pixels));
  if (!picture && !splash.empty()) Log::Error("There is no picture {} to show at the start", splash);
}

Window::~Window() {
  Mixer::Close();
  Sprite::SetShownScale(1);
  Texture::SetDevice(nullptr);
  front_.reset();
  if (layer_) SDL_DestroyTexture(layer_);
  if (cover_) SDL_DestroyTexture(cover_);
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
  // A frame that changes nothing on screen is not presented: the window goes on showing the last one.
  const std::function<void()> show = [this] {
    if (Compose()) Present();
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
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      coverKey_ = 0;  // Its copy went with the device's textures.
      return Invalidate();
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
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return Invalidate();
    case SDL_WINDOWEVENT_MINIMIZED: return Runtime::SetPaused(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: Invalidate(); return Runtime::SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Runtime::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return Runtime::SetFocused(false);
    default: return;
  }
}

// Without a compositor the display keeps none of the window's pixels: wherever another window lay, or where the window
// has just grown or come back, it shows whatever was there. Nor can a part of the back buffer be trusted then. So the
// next frame is drawn whole and shown whole, whether or not anything in it changed.
void Window::Invalidate() {
  damage_.Forget();
  layerHolds_ = false;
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

void Window::Draw() {
  if (!Compose()) ShowUnchanged();
}

bool Window::Compose() {
  FollowScreen();
  SDL_RenderGetScale(renderer_, &list_.windowScale, nullptr);
  Sprite::SetShownScale(list_.windowScale);
  list_.Fill();
  glm::ivec2 output{0};
  SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
  if (std::exchange(layerSize_, output) != output) {
    if (layer_) SDL_DestroyTexture(std::exchange(layer_, nullptr));
    if (cover_) SDL_DestroyTexture(std::exchange(cover_, nullptr));
    coverKey_ = 0;
    if (!front_) layer_ = SDL_CreateTexture(renderer_, kLayerFormat, SDL_TEXTUREACCESS_STATIC, output.x, output.y);
    if (layer_) {
      SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(layer_, SDL_ScaleModeNearest);
    }
    layerHolds_ = false;
    damage_.Forget();
  }
  // No area of the screen reaches the margins: a new backdrop has them drawn anew with all the rest.
  if (std::exchange(shownBackdrop_, list_.backdrop) != list_.backdrop && !MarginsOf(output).empty()) {
    layerHolds_ = false;
    damage_.Forget();
  }
  const auto areas = damage_.Compare(list_, Screen::Size());
  if (areas.empty()) return false;
  const std::size_t cover = FindCover();
  const std::uint64_t coverKey = cover == SIZE_MAX ? 0 : CoverKey(list_, cover, output);
  seenFrames_ = coverKey != 0 && std::exchange(seenKey_, coverKey) == coverKey ? seenFrames_ + 1 : 0;
  // A cover that has stayed as it is gets its copy kept, in a frame that is drawn whole for it.
  const bool keepCover = coverKey != 0 && coverKey != coverKey_ && seenFrames_ >= kSteadyCoverFrames;

  // The device takes a clip's left and top edges to the window pixel at or before them and cuts its size down to whole
  // pixels, which can leave its right and bottom edges up to two pixels short: those are taken further, so that every
  // pixel whose centre lies in an area is redrawn, and no pixel whose centre lies beyond the slack with which quads are
  // picked for it.
  const int margin = static_cast<int>(std::ceil(1.5f / std::max(list_.windowScale, 0.01f)));
  const SDL_Rect screen{0, 0, Screen::Width(), Screen::Height()};
  reaches_.clear();
  long long reached = 0;
  for (const Damage::Area& area : areas) {
    const SDL_Rect reach{area.x, area.y, area.width + margin, area.height + margin};
    reaches_.push_back(reach);
    reached += static_cast<long long>(reach.w) * reach.h;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  const bool fromCopy = coverKey != 0 && coverKey == coverKey_;
  const std::size_t over = fromCopy ? cover + 4 : cover == SIZE_MAX ? 0 : cover;
  bool partly = layerHolds_ && !keepCover && reached <= static_cast<long long>(screen.w) * screen.h * kMostRedrawnShare;
  if (partly) {
    MeasureQuads();
    partly = PlanDraws(over) + (fromCopy || cover == SIZE_MAX ? reaches_.size() : 0) <= kMostAreaDraws;
  }
  if (!partly) {
    // Much changed: all is drawn anew, and the kept picture is taken again only once little changes.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    DrawMargins();
    if (keepCover) {
      DrawBatches(nullptr, cover, cover + 4);
      coverKey_ = KeepCover(output) ? coverKey : 0;
      DrawBatches(nullptr, cover + 4);
    } else {
      DrawBatches(nullptr, cover == SIZE_MAX ? 0 : cover);
    }
    showWhole_ = true;
    // What is drawn stays where it is copied from.
    if (front_) {
      layerHolds_ = true;
      return true;
    }
    layerHolds_ = layer_ && reached <= static_cast<long long>(screen.w) * screen.h * kMostRedrawnShare &&
                  Keep({0, 0, output.x, output.y});
    return true;
  }
  if (!front_) ShowUnchanged();
  std::size_t next = 0;
  for (std::size_t area = 0; area < reaches_.size(); ++area) {
    const SDL_Rect& reach = reaches_[area];
    SDL_RenderSetClipRect(renderer_, &reach);
    if (fromCopy) {
      ShowCover(reach, output);
    } else if (cover == SIZE_MAX) {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(renderer_, &reach);
    }
    for (; next < runs_.size() && runs_[next].area == area; ++next)
      Submit(*runs_[next].batch, runs_[next].first, runs_[next].count, &reach);
  }
  // Only those parts are shown; or the pixels are read back from the window, so that the kept picture is the very one
  // drawn.
  const float scale = list_.windowScale;
  const Vec2 offset = (Vec2(output) - Screen::Size() * scale) / 2.0f;
  for (const SDL_Rect& reach : reaches_) {
    const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(offset + Vec2(reach.x, reach.y) * scale)) - 2, 0);
    const glm::ivec2 high =
        glm::min(glm::ivec2(glm::ceil(offset + Vec2(reach.x + reach.w, reach.y + reach.h) * scale)) + 2, output);
    const SDL_Rect pixels{low.x, low.y, high.x - low.x, high.y - low.y};
    if (front_) {
      parts_.push_back(pixels);
    } else if (!Keep(pixels)) {
      layerHolds_ = false;
    }
  }
  return true;
}

bool Window::Keep(const SDL_Rect& pixels) {
  if (pixels.w <= 0 || pixels.h <= 0) return true;
  readBack_.resize(static_cast<std::size_t>(pixels.w) * pixels.h);
  // Window pixels, not logical ones, for a moment.
  SDL_RenderSetLogicalSize(renderer_, 0, 0);
  const bool read = SDL_RenderReadPixels(renderer_, &pixels, kLayerFormat, readBack_.data(), pixels.w * 4) == 0 &&
                    SDL_UpdateTexture(layer_, &pixels, readBack_.data(), pixels.w * 4) == 0;
  SDL_RenderSetLogicalSize(renderer_, Screen::Width(), Screen::Height());
  return read;
}

void Window::MeasureQuads() {
  const auto points = list_.Points();
  quadBounds_.resize(points.size() / 4);
  batchBounds_.resize(list_.Batches().size());
  for (std::size_t place = 0; place < batchBounds_.size(); ++place) {
    const DrawList::Batch& batch = list_.Batches()[place];
    Bounds& all = batchBounds_[place];
    all = {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (std::size_t first = batch.first; first + 4 <= batch.first + batch.count; first += 4) {
      Bounds& quad = quadBounds_[first / 4];
      quad.low = quad.high = points[first].position;
      for (std::size_t corner = first + 1; corner < first + 4; ++corner) {
        quad.low = glm::min(quad.low, points[corner].position);
        quad.high = glm::max(quad.high, points[corner].position);
      }
      all.low = glm::min(all.low, quad.low);
      all.high = glm::max(all.high, quad.high);
    }
  }
}

std::size_t Window::PlanDraws(std::size_t from) {
  runs_.clear();
  planning_ = true;
  for (const SDL_Rect& reach : reaches_) DrawBatches(&reach, from);
  planning_ = false;
  return runs_.size();
}

void Window::DrawBatches(const SDL_Rect* within, std::size_t from, std::size_t to) {
  // A pixel that the device's clip takes in lies less than half a window pixel outside the area.
  const float slack = std::max(1.0f, 0.5f / std::max(list_.windowScale, 0.01f));
  const auto reaches = [&](const Bounds& bounds) {
    return bounds.high.x + slack >= static_cast<float>(within->x) &&
           bounds.low.x - slack <= static_cast<float>(within->x + within->w) &&
           bounds.high.y + slack >= static_cast<float>(within->y) &&
           bounds.low.y - slack <= static_cast<float>(within->y + within->h);
  };
  const auto batches = list_.Batches();
  for (std::size_t place = 0; place < batches.size(); ++place) {
    const DrawList::Batch& batch = batches[place];
    const std::size_t begin = std::max(batch.first, from), end = std::min(batch.first + batch.count, to);
    if (begin >= end) continue;
    if (!within) {
      Submit(batch, begin, end - begin, nullptr);
      continue;
    }
    // None of a batch's quads reaches into an area that the batch as a whole stays clear of.
    if (!reaches(batchBounds_[place])) continue;
    // Runs of quads that reach into the area, in their order; the others cannot change its pixels.
    std::size_t run = begin;
    for (std::size_t quad = begin; quad + 4 <= end; quad += 4) {
      if (reaches(quadBounds_[quad / 4])) continue;
      if (quad > run) Submit(batch, run, quad - run, within);
      run = quad + 4;
    }
    if (end > run) Submit(batch, run, end - run, within);
  }
}

void Window::Submit(const DrawList::Batch& batch, std::size_t first, std::size_t count, const SDL_Rect* within) {
  const int indexCount = static_cast<int>(count / 4 * 6);
  for (int corner = static_cast<int>(indices_.size() / 6 * 4); std::ssize(indices_) < indexCount; corner += 4) {
    for (const int offset : {0, 1, 2, 0, 2, 3}) indices_.push_back(corner + offset);
  }
  const glm::ivec2 low(glm::round(batch.clip.Min())), high(glm::round(batch.clip.Max()));
  SDL_Rect clip{low.x, Screen::Height() - high.y, high.x - low.x, high.y - low.y};
  const bool whole = batch.clip.Size() == Screen::Size();
  if (within) {
    if (whole) clip = *within;
    if (!whole && SDL_IntersectRect(&clip, within, &clip) == SDL_FALSE) return;
  }
  if (planning_) {
    runs_.push_back({&batch, first, count, static_cast<std::size_t>(within - reaches_.data())});
    return;
  }
  SDL_RenderSetClipRect(renderer_, whole && !within ? nullptr : &clip);

  const SDL_BlendMode blend = batch.opaque     ? SDL_BLENDMODE_NONE
                              : batch.additive ? SDL_BLENDMODE_ADD
                                               : SDL_BLENDMODE_BLEND;
  SDL_Texture* texture = batch.texture ? batch.texture->Native() : nullptr;
  if (texture) {
    SDL_SetTextureBlendMode(texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, blend);
  }
  const DrawList::Point& corner = list_.Points()[first];
  constexpr int kStride = sizeof corner;
  SDL_RenderGeometryRaw(renderer_, texture, &corner.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(corner.color.data()), kStride, &corner.uv.x, kStride,
                        static_cast<int>(count), indices_.data(), indexCount, sizeof(int));
}

std::size_t Window::FindCover() const {
  const auto points = list_.Points();
  const Vec2 screen = Screen::Size();
  std::size_t found = SIZE_MAX;
  for (const DrawList::Batch& batch : list_.Batches()) {
    if (!batch.opaque || batch.clip.Size() != screen) continue;
    for (std::size_t first = batch.first; first + 4 <= batch.first + batch.count; first += 4) {
      const auto corners = points.subspan(first, 4);
      Vec2 low = corners[0].position, high = low;
      for (const DrawList::Point& corner : corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
      }
      // A rectangle with its corners in turn, so that its two triangles fill it.
      bool upright = true;
      for (std::size_t corner = 0; corner < 4; ++corner) {
        const Vec2 at = corners[corner].position, next = corners[(corner + 1) % 4].position;
        upright &= (at.x == low.x || at.x == high.x) && (at.y == low.y || at.y == high.y) &&
                   ((at.x == next.x) != (at.y == next.y));
      }
      if (upright && low.x <= 0 && low.y <= 0 && high.x >= screen.x && high.y >= screen.y) found = first;
    }
  }
  return found;
}

bool Window::KeepCover(glm::ivec2 output) {
  if (!cover_) {
    cover_ = SDL_CreateTexture(renderer_, kLayerFormat, SDL_TEXTUREACCESS_STATIC, output.x, output.y);
    if (!cover_) return false;
    SDL_SetTextureBlendMode(cover_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(cover_, SDL_ScaleModeNearest);
  }
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(output.x) * output.y);
  SDL_RenderSetLogicalSize(renderer_, 0, 0);  // Window pixels, for a moment.
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, kLayerFormat, pixels.data(), output.x * 4) == 0 &&
                    SDL_UpdateTexture(cover_, nullptr, pixels.data(), output.x * 4) == 0;
  SDL_RenderSetLogicalSize(renderer_, Screen::Width(), Screen::Height());
  return read;
}

void Window::ShowCover(const SDL_Rect& clip, glm::ivec2 output) {
  const float scale = list_.windowScale;
  const Vec2 offset(ScreenOffset(output));
  // A part a little larger than the clip, which cuts it, each pixel from the same pixel of the copy. The corners lie a
  // hundredth of a pixel past whole pixels, so that neither rounding nor truncating them moves the part.
  const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(offset + Vec2(clip.x, clip.y) * scale)) - 2, 0);
  const glm::ivec2 high =
      glm::min(glm::ivec2(glm::ceil(offset + Vec2(clip.x + clip.w, clip.y + clip.h) * scale)) + 2, output);
  if (low.x >= high.x || low.y >= high.y) return;
  const SDL_Rect part{low.x, low.y, high.x - low.x, high.y - low.y};
  constexpr float kPast = 0.01f;
  const SDL_FRect shown{(static_cast<float>(low.x) - offset.x + kPast) / scale,
                        (static_cast<float>(low.y) - offset.y + kPast) / scale,
                        (static_cast<float>(part.w) + kPast) / scale, (static_cast<float>(part.h) + kPast) / scale};
  SDL_RenderCopyF(renderer_, cover_, &part, &shown);
}

void Window::ShowUnchanged() {
  showWhole_ = true;
  if (front_ && layerHolds_) return;  // It is still there.
  if (!layerHolds_) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    DrawMargins();
    DrawBatches(nullptr);
    return;
  }
  // Pixel for pixel, the margins of a window of another shape included.
  SDL_RenderSetLogicalSize(renderer_, 0, 0);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
  SDL_RenderSetLogicalSize(renderer_, Screen::Width(), Screen::Height());
}

// The backdrop covers the whole window, centred, each band showing its part; the screen's pixels are left alone.
void Window::DrawMargins() {
  glm::ivec2 output{0};
  SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
  const Margins margins = MarginsOf(output);
  if (!list_.backdrop || margins.empty()) return;
  const Sprite& picture = *list_.backdrop;
  const Vec2 window(output), size = picture.Size() * std::max(window.x / picture.Size().x, window.y / picture.Size().y);
  const Vec2 low = (window - size) / 2.0f, high = low + size;
  // The copy that the screen draws it from: the margins need no pages of their own.
  const TextureRegion& region = picture.Region(list_.windowScale);
  const Vec2 top = region.uv.Min(), bottom = region.uv.Max();
  constexpr SDL_Color kDimmed{kMarginShade, kMarginShade, kMarginShade, 255};
  const std::array<SDL_Vertex, 4> corners{{{{low.x, low.y}, kDimmed, {top.x, top.y}},
                                           {{high.x, low.y}, kDimmed, {bottom.x, top.y}},
                                           {{high.x, high.y}, kDimmed, {bottom.x, bottom.y}},
                                           {{low.x, high.y}, kDimmed, {top.x, bottom.y}}}};
  constexpr std::array kTwoTriangles{0, 1, 2, 0, 2, 3};
  SDL_Texture* texture = region.texture->Native();
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_RenderSetLogicalSize(renderer_, 0, 0);  // Window pixels, for a moment.
  for (const SDL_Rect& margin : margins) {
    if (margin.w <= 0 || margin.h <= 0) continue;
    SDL_RenderSetClipRect(renderer_, &margin);
    SDL_RenderGeometry(renderer_, texture, corners.data(), corners.size(), kTwoTriangles.data(), kTwoTriangles.size());
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderSetLogicalSize(renderer_, Screen::Width(), Screen::Height());
}

void Window::Present() {
  glm::ivec2 output{0};
  SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
  // A window that has just changed its size swaps once: the device's buffers take the new size only then, and a copy
  // of the new size would reach past the old ones. The back buffer then holds nothing certain, so all is drawn again.
  if (std::exchange(presentedSize_, output) != output && front_) {
    layerHolds_ = showWhole_ = false;
    parts_.clear();
    return SDL_RenderPresent(renderer_);
  }
  if (!front_) return SDL_RenderPresent(renderer_);
  // The display may have resized the window while the frame was drawn, before its notice came. The device then turns
  // a part's rows over by the new height, and a part of the old size reaches outside its picture, which the display
  // refuses with an error that ends the program. So the frame is swapped in whole, as after a resize.
  if (!front_->Holds(output.x, output.y)) {
    layerHolds_ = showWhole_ = false;
    parts_.clear();
    return SDL_RenderPresent(renderer_);
  }
  // With no part recorded, the picture was drawn by other means than Compose.
  if (std::exchange(showWhole_, false) || parts_.empty()) {
    front_->Show({0, 0, output.x, output.y}, output.y);
  } else {
    JoinClose(parts_);
    for (const SDL_Rect& part : parts_) front_->Show(part, output.y);
  }
  parts_.clear();
}

Bitmap Window::Capture() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  Bitmap bitmap(width, height, {0, 0, 0, 255});
  // The whole window: with the screen fitted in, the device would read only the screen's part.
  SDL_Renderer* device = renderer_;
  SDL_RenderSetLogicalSize(device, 0, 0);
  SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), width * 4);
  SDL_RenderSetLogicalSize(device, Screen::Width(), Screen::Height());
  return bitmap;
}

}  // namespace engine
