#include "engine/draw/FrontCopy.h"

#include <SDL.h>

#include <cstring>
#include <string_view>

namespace engine {

// The functions of the GLX client library that a part's copy needs, found through SDL. X11's own types stay out of the
// engine's headers: a display and a context are opaque here, a drawable is an X identifier.
struct FrontCopy::Device {
  void* (*currentDisplay)() = nullptr;
  void* (*currentContext)() = nullptr;
  unsigned long (*currentDrawable)() = nullptr;
  int (*queryContext)(void* display, void* context, int attribute, int* value) = nullptr;
  const char* (*extensions)(void* display, int screen) = nullptr;
  void (*copyPart)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
  void (*queryDrawable)(void* display, unsigned long drawable, int attribute, unsigned int* value) = nullptr;
};

namespace {

constexpr int kScreenAttribute = 0x800C;  // GLX_SCREEN
constexpr int kWidthAttribute = 0x801D;   // GLX_WIDTH
constexpr int kHeightAttribute = 0x801E;  // GLX_HEIGHT

template <typename Function>
void Find(Function& function, const char* name) {
  function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool Lists(const char* list, std::string_view name) {
  for (std::string_view rest = list ? list : ""; !rest.empty();) {
    const std::size_t end = std::min(rest.find(' '), rest.size());
    if (rest.substr(0, end) == name) return true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

const FrontCopy::Device* DeviceFor(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0) return nullptr;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return nullptr;
  // Makes the renderer's context current.
  SDL_RenderFlush(renderer);
  static FrontCopy::Device device;
  Find(device.currentDisplay, "glXGetCurrentDisplay");
  Find(device.currentContext, "glXGetCurrentContext");
  Find(device.currentDrawable, "glXGetCurrentDrawable");
  Find(device.queryContext, "glXQueryContext");
  Find(device.extensions, "glXQueryExtensionsString");
  Find(device.copyPart, "glXCopySubBufferMESA");
  Find(device.queryDrawable, "glXQueryDrawable");
  if (!device.currentDisplay || !device.currentContext || !device.currentDrawable || !device.queryContext ||
      !device.extensions || !device.copyPart || !device.queryDrawable)
    return nullptr;
  // A context made through EGL has no GLX context, and a server without the extension would end the program.
  void* const display = device.currentDisplay();
  void* const context = device.currentContext();
  if (!display || !context || context != SDL_GL_GetCurrentContext() || device.currentDrawable() == 0) return nullptr;
  int screen = 0;
  if (device.queryContext(display, context, kScreenAttribute, &screen) != 0) return nullptr;
  return Lists(device.extensions(display, screen), "GLX_MESA_copy_sub_buffer") ? &device : nullptr;
}

}  // namespace

std::unique_ptr<FrontCopy> FrontCopy::Find(SDL_Renderer* renderer) {
  const Device* device = DeviceFor(renderer);
  // A window of one buffer shows what is drawn at once.
  int doubled = 0;
  if (device && (SDL_GL_GetAttribute(SDL_GL_DOUBLEBUFFER, &doubled) != 0 || doubled == 0)) return nullptr;
  return device ? std::unique_ptr<FrontCopy>(new FrontCopy(renderer, *device)) : nullptr;
}

FrontCopy::FrontCopy(SDL_Renderer* renderer, const Device& device) : renderer_(renderer), device_(device) {}

FrontCopy::~FrontCopy() = default;

bool FrontCopy::Holds(int width, int height) const {
  // Asked of the display itself: the window's size as the program knows it waits for the display's notice.
  unsigned int held[2] = {0, 0};
  device_.queryDrawable(device_.currentDisplay(), device_.currentDrawable(), kWidthAttribute, &held[0]);
  device_.queryDrawable(device_.currentDisplay(), device_.currentDrawable(), kHeightAttribute, &held[1]);
  return static_cast<int>(held[0]) == width && static_cast<int>(held[1]) == height;
}

void FrontCopy::Show(const SDL_Rect& pixels, int windowHeight) {
  if (pixels.w <= 0 || pixels.h <= 0) return;
  // Runs what the renderer has queued, in the context that the copy then uses.
  SDL_RenderFlush(renderer_);
  // The device counts rows from the bottom.
  device_.copyPart(device_.currentDisplay(), device_.currentDrawable(), pixels.x, windowHeight - pixels.y - pixels.h,
                   pixels.w, pixels.h);
}

}  // namespace engine
