#include "engine/draw/Texture.h"

#include <SDL.h>

#include <cstring>
#include <deque>
#include <utility>

#include "engine/core/Forever.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr int kShelfStep = 16;

SDL_Renderer* graphicsDevice = nullptr;
std::uint64_t lastTextureVersion = 0;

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
      pages.emplace_back(kPageSide, kPageSide);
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

Texture::Texture(int width, int height) : version_(++lastTextureVersion) {
  if (!graphicsDevice) {
    pixels_ = Bitmap(width, height);
    return;
  }
  native_ = SDL_CreateTexture(graphicsDevice, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_SetTextureScaleMode(native_, SDL_ScaleModeLinear);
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
