#include "engine/draw/Texture.h"

#include <SDL.h>

#include <bit>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

#include "engine/core/Forever.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr int kShelfStep = 16;
// The least side of a page on the device.
constexpr int kLeastHeldSide = 64;

SDL_Renderer* graphicsDevice = nullptr;
std::uint64_t lastTextureVersion = 0;

constexpr unsigned kTexture2d = 0x0DE1, kTextureBinding2d = 0x8069, kRgba = 0x1908, kUnsignedByte = 0x1401,
                   kPackRowLength = 0x0D02;

// Reads a texture's pixels back from an OpenGL device: the only way to carry them over when a page grows.
struct ReadBack {
  void (*getIntegers)(unsigned name, int* values) = nullptr;
  void (*setStore)(unsigned name, int value) = nullptr;
  void (*getImage)(unsigned target, int level, unsigned format, unsigned type, void* pixels) = nullptr;

  explicit ReadBack(SDL_Renderer* device) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(device, &info) != 0 || std::strcmp(info.name, "opengl") != 0) return;
    getIntegers = reinterpret_cast<decltype(getIntegers)>(SDL_GL_GetProcAddress("glGetIntegerv"));
    setStore = reinterpret_cast<decltype(setStore)>(SDL_GL_GetProcAddress("glPixelStorei"));
    getImage = reinterpret_cast<decltype(getImage)>(SDL_GL_GetProcAddress("glGetTexImage"));
  }

  bool Works() const { return getIntegers && setStore && getImage; }

  // Rows from the top, four bytes a pixel, as they were uploaded.
  bool Read(SDL_Texture* texture, std::vector<std::uint32_t>& pixels) const {
    if (!Works() || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return false;
    int bound = 0, rowLength = 0;
    getIntegers(kTextureBinding2d, &bound);
    // Reading the window's pixels leaves the device set to rows of the window's width.
    getIntegers(kPackRowLength, &rowLength);
    setStore(kPackRowLength, 0);
    if (bound != 0) getImage(kTexture2d, 0, kRgba, kUnsignedByte, pixels.data());
    setStore(kPackRowLength, rowLength);
    SDL_GL_UnbindTexture(texture);
    return bound != 0;
  }
};

const ReadBack& ReadBackOf(SDL_Renderer* device) {
  static SDL_Renderer* known = nullptr;
  static ReadBack readBack(nullptr);
  if (std::exchange(known, device) != device) readBack = ReadBack(device);
  return readBack;
}

// A growing page starts at this side on a device that gives its pixels back, and else takes the whole side at once.
int HeldSide(int side) {
  return graphicsDevice && ReadBackOf(graphicsDevice).Works() ? std::min(side, kLeastHeldSide) : side;
}

// Pages are cut into shelves, each filled from the left with pictures of about one height.
struct Atlas {
  struct Shelf {
    Texture* page;
    int y, height, used;
  };

  Shelf& ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves) {
      if (shelf.height >= height && shelf.height < height + height / 4 + kShelfStep && shelf.used + width <= kPageSide)
        return shelf;
    }
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (nextY + height > kPageSide) {
      pages.emplace_back(kPageSide, kPageSide, Texture::Growing{});
      nextY = 0;
    }
    return shelves.emplace_back(Shelf{&pages.back(), std::exchange(nextY, nextY + height), height, 0});
  }

  void Clear() {
    shelves.clear();
    pages.clear();
    nextY = kPageSide;
  }

  std::deque<Texture> pages;
  std::vector<Shelf> shelves;
  int nextY = kPageSide;
};

Atlas& AtlasOf(Texture::Pages pages) {
  if (!graphicsDevice) pages = Texture::Pages::Letters;
  return Forever<std::array<Atlas, 2>>().at(static_cast<std::size_t>(pages));
}

}  // namespace

void Texture::SetDevice(SDL_Renderer* device) { graphicsDevice = device; }

Texture::Texture(int width, int height) : size_(width, height), held_(size_), version_(++lastTextureVersion) {
  if (!graphicsDevice) {
    pixels_ = Bitmap(width, height);
    return;
  }
  native_ = SDL_CreateTexture(graphicsDevice, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_SetTextureScaleMode(native_, SDL_ScaleModeLinear);
}

Texture::Texture(int width, int height, Growing) : Texture(HeldSide(width), HeldSide(height)) {
  size_ = {width, height};
  uvScale_ = Vec2(size_) / Vec2(held_);
}

void Texture::Reach(int right, int bottom) {
  if (!native_ || (right <= held_.x && bottom <= held_.y)) return;
  glm::ivec2 held = glm::min(glm::ivec2(std::bit_ceil(static_cast<unsigned>(std::max(right, held_.x))),
                                        std::bit_ceil(static_cast<unsigned>(std::max(bottom, held_.y)))),
                             size_);
  // Past a quarter of its pixels a page is likely to fill: it takes them all at once, and never holds half of them
  // beside all.
  if (held.x * held.y > size_.x * size_.y / 4) held = size_;
  std::vector<std::uint32_t> kept(static_cast<std::size_t>(held_.x) * held_.y);
  if (!ReadBackOf(graphicsDevice).Read(native_, kept)) {
    Log::Error("A page of pictures cannot grow: its pixels cannot be read back");
    return;
  }
  SDL_DestroyTexture(native_);
  native_ = SDL_CreateTexture(graphicsDevice, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, held.x, held.y);
  SDL_SetTextureScaleMode(native_, SDL_ScaleModeLinear);
  const SDL_Rect area{0, 0, held_.x, held_.y};
  SDL_UpdateTexture(native_, &area, kept.data(), held_.x * 4);
  held_ = held;
  uvScale_ = Vec2(size_) / Vec2(held_);
  version_ = ++lastTextureVersion;
}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.width, bitmap.height) {
  Upload(0, 0, bitmap.width, bitmap.height, bitmap.pixels.data());
  opaque_ = bitmap.IsOpaque();
}

Texture::~Texture() {
  if (native_ && graphicsDevice) SDL_DestroyTexture(native_);
}

void Texture::Upload(int x, int y, int width, int height, const void* rgba) {
  const SDL_Rect area{x, y, width, height};
  version_ = ++lastTextureVersion;
  if (native_) SDL_UpdateTexture(native_, &area, rgba, width * 4);
  for (int row = 0; row < height && !pixels_.pixels.empty(); ++row) {
    std::memcpy(&pixels_.At(x, y + row), static_cast<const Bitmap::Pixel*>(rgba) + std::ptrdiff_t{row} * width,
                sizeof(Bitmap::Pixel) * width);
  }
}

TextureRegion Texture::Pack(const Bitmap& bitmap, Pages pages) {
  // The repeated edge keeps the neighbours on the page out of the filter.
  const Bitmap padded = bitmap.Part(-1, -1, bitmap.width + 2, bitmap.height + 2);
  Atlas::Shelf& shelf = AtlasOf(pages).ShelfFor(padded.width, padded.height);
  const int x = std::exchange(shelf.used, shelf.used + padded.width);
  shelf.page->Reach(x + padded.width, shelf.y + padded.height);
  shelf.page->Upload(x, shelf.y, padded.width, padded.height, padded.pixels.data());
  const Vec2 corner(x + 1, shelf.y + 1);
  return {shelf.page,
          Rect::Between(corner / Vec2(kPageSide), (corner + Vec2(bitmap.width, bitmap.height)) / Vec2(kPageSide))};
}

bool Texture::Release(Pages pages) {
  if (pages == Pages::Letters || !graphicsDevice) return false;
  AtlasOf(pages).Clear();
  return true;
}

}  // namespace engine
