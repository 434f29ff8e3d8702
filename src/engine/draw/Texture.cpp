#include "engine/draw/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <unordered_set>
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
// The side of a cell of texels that is marked as clear or not: small enough to follow the edge of a picture with
// clear parts, large enough that a look at a tile's texels takes a few words.
constexpr int kCellSide = 4;
constexpr int kCellsPerWord = 64;

SDL_Renderer* graphicsDevice = nullptr;
std::uint64_t lastTextureVersion = 0;
std::uint64_t texturesGone = 0;

constexpr unsigned kTexture2d = 0x0DE1, kTextureBinding2d = 0x8069, kRgba = 0x1908, kUnsignedByte = 0x1401,
                   kPackRowLength = 0x0D02;

// Reads a texture's pixels back from an OpenGL device: the way to carry them over when a page that does not keep them
// in memory grows.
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
      pages.emplace_back(kPageSide, kPageSide, Texture::Growing{}, kept);
      nextY = 0;
    }
    return shelves.emplace_back(Shelf{&pages.back(), std::exchange(nextY, nextY + height), height, 0});
  }

  void Clear() {
    shelves.clear();
    pages.clear();
    nextY = kPageSide;
  }

  Texture::Kept kept = Texture::Kept::InMemory;
  std::deque<Texture> pages;
  std::vector<Shelf> shelves;
  int nextY = kPageSide;
};

// The rows of `from` pixels at the start of rows of `to` pixels.
template <typename T>
std::vector<T> Widened(const std::vector<T>& kept, glm::ivec2 from, glm::ivec2 to) {
  std::vector<T> widened(static_cast<std::size_t>(to.x) * to.y);
  for (int row = 0; row < from.y; ++row)
    std::copy_n(kept.begin() + std::ptrdiff_t{row} * from.x, from.x, widened.begin() + std::ptrdiff_t{row} * to.x);
  return widened;
}

// Every texture there is, so that a device that lost them all gets each again.
std::unordered_set<Texture*>& Living() { return Forever<std::unordered_set<Texture*>>(); }

// Letters are drawn once, into pages that last; pictures can be read again from their files.
Atlas& AtlasOf(Texture::Pages pages) {
  if (!graphicsDevice) pages = Texture::Pages::Letters;
  Atlas& atlas = Forever<std::array<Atlas, 2>>().at(static_cast<std::size_t>(pages));
  atlas.kept = pages == Texture::Pages::Letters ? Texture::Kept::Alpha : Texture::Kept::InFile;
  return atlas;
}

}  // namespace

void Texture::SetDevice(SDL_Renderer* device) { graphicsDevice = device; }

Texture::Texture(int width, int height, Kept kept)
    : size_(width, height),
      held_(size_),
      version_(++lastTextureVersion),
      cellWords_((width + kCellSide * kCellsPerWord - 1) / (kCellSide * kCellsPerWord)) {
  // What the device holds before the first upload is not known.
  shown_.assign(static_cast<std::size_t>(cellWords_) * ((height + kCellSide - 1) / kCellSide), ~std::uint64_t{0});
  if (!graphicsDevice || kept == Kept::InMemory) pixels_ = Bitmap(width, height);
  if (graphicsDevice && kept == Kept::Alpha) alpha_.assign(static_cast<std::size_t>(width) * height, 0);
  Living().insert(this);
  MakeNative();
}

void Texture::MakeNative() {
  if (!graphicsDevice) return;
  native_ = SDL_CreateTexture(graphicsDevice, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, held_.x, held_.y);
  SDL_SetTextureScaleMode(native_, SDL_ScaleModeLinear);
}

void Texture::UploadAgain() {
  for (Texture* texture : Living()) {
    if (!texture->native_ || !graphicsDevice) continue;
    SDL_DestroyTexture(texture->native_);
    texture->MakeNative();
    if (const std::vector<std::uint32_t> kept = texture->KeptPixels(); !kept.empty())
      SDL_UpdateTexture(texture->native_, nullptr, kept.data(), texture->held_.x * 4);
    texture->version_ = ++lastTextureVersion;
  }
}

Texture::Texture(int width, int height, Growing, Kept kept) : Texture(HeldSide(width), HeldSide(height), kept) {
  size_ = {width, height};
  uvScale_ = Vec2(size_) / Vec2(held_);
  // A page is drawn only from the pictures packed on it, each with the edge that its filter reaches.
  cellWords_ = (width + kCellSide * kCellsPerWord - 1) / (kCellSide * kCellsPerWord);
  shown_.assign(static_cast<std::size_t>(cellWords_) * ((height + kCellSide - 1) / kCellSide), 0);
}

void Texture::Reach(int right, int bottom) {
  if (!native_ || (right <= held_.x && bottom <= held_.y)) return;
  glm::ivec2 held = glm::min(glm::ivec2(std::bit_ceil(static_cast<unsigned>(std::max(right, held_.x))),
                                        std::bit_ceil(static_cast<unsigned>(std::max(bottom, held_.y)))),
                             size_);
  // Past a quarter of its pixels a page is likely to fill: it takes them all at once, and never holds half of them
  // beside all.
  if (held.x * held.y > size_.x * size_.y / 4) held = size_;
  std::vector<std::uint32_t> kept = KeptPixels();
  if (kept.empty()) kept.resize(static_cast<std::size_t>(held_.x) * held_.y);
  if (pixels_.pixels.empty() && alpha_.empty() && !ReadBackOf(graphicsDevice).Read(native_, kept)) {
    Log::Error("A page of pictures cannot grow: its pixels cannot be read back");
    return;
  }
  SDL_DestroyTexture(native_);
  native_ = SDL_CreateTexture(graphicsDevice, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, held.x, held.y);
  SDL_SetTextureScaleMode(native_, SDL_ScaleModeLinear);
  const SDL_Rect area{0, 0, held_.x, held_.y};
  SDL_UpdateTexture(native_, &area, kept.data(), held_.x * 4);
  if (!pixels_.pixels.empty()) {
    pixels_.pixels = Widened(pixels_.pixels, held_, held);
    pixels_.width = held.x;
    pixels_.height = held.y;
  }
  if (!alpha_.empty()) alpha_ = Widened(alpha_, held_, held);
  held_ = held;
  uvScale_ = Vec2(size_) / Vec2(held_);
  version_ = ++lastTextureVersion;
}

Texture::Texture(const Bitmap& bitmap, Kept kept) : Texture(bitmap.width, bitmap.height, kept) {
  Upload(0, 0, bitmap.width, bitmap.height, bitmap.pixels.data());
  opaque_ = bitmap.IsOpaque();
}

std::uint64_t Texture::Generation() { return texturesGone; }

Texture::~Texture() {
  ++texturesGone;
  Living().erase(this);
  if (native_ && graphicsDevice) SDL_DestroyTexture(native_);
}

void Texture::Upload(int x, int y, int width, int height, const void* rgba) {
  const SDL_Rect area{x, y, width, height};
  version_ = ++lastTextureVersion;
  if (native_) SDL_UpdateTexture(native_, &area, rgba, width * 4);
  MarkShown(x, y, width, height, static_cast<const Bitmap::Pixel*>(rgba));
  for (int row = 0; row < height && !pixels_.pixels.empty(); ++row) {
    std::memcpy(&pixels_.At(x, y + row), static_cast<const Bitmap::Pixel*>(rgba) + std::ptrdiff_t{row} * width,
                sizeof(Bitmap::Pixel) * width);
  }
  for (int row = 0; row < height && !alpha_.empty(); ++row) {
    const Bitmap::Pixel* line = static_cast<const Bitmap::Pixel*>(rgba) + std::ptrdiff_t{row} * width;
    std::uint8_t* kept = &alpha_[static_cast<std::size_t>(y + row) * held_.x + x];
    for (int column = 0; column < width; ++column) kept[column] = line[column][3];
  }
}

std::vector<std::uint32_t> Texture::KeptPixels() const {
  std::vector<std::uint32_t> kept;
  if (!pixels_.pixels.empty()) {
    kept.resize(static_cast<std::size_t>(held_.x) * held_.y);
    std::memcpy(kept.data(), pixels_.pixels.data(), kept.size() * sizeof(std::uint32_t));
  } else if (!alpha_.empty()) {
    kept.reserve(alpha_.size());
    for (const std::uint8_t alpha : alpha_)
      kept.push_back(std::bit_cast<std::uint32_t>(Bitmap::Pixel{255, 255, 255, alpha}));
  }
  return kept;
}

void Texture::MarkShown(int x, int y, int width, int height, const Bitmap::Pixel* rgba) {
  if (width <= 0 || height <= 0) return;
  const glm::ivec2 low = glm::ivec2(x, y) / kCellSide, high = (glm::ivec2(x + width, y + height) - 1) / kCellSide;
  for (int row = low.y; row <= high.y; ++row) {
    for (int column = low.x; column <= high.x; ++column) {
      const glm::ivec2 cellFrom = glm::ivec2(column, row) * kCellSide, cellTo = glm::min(cellFrom + kCellSide, size_);
      const glm::ivec2 from = glm::max(cellFrom, glm::ivec2(x, y)),
                       to = glm::min(cellTo, glm::ivec2(x + width, y + height));
      bool shows = false;
      for (int texelY = from.y; texelY < to.y && !shows; ++texelY) {
        const Bitmap::Pixel* line = rgba + std::ptrdiff_t{texelY - y} * width - x;
        for (int texelX = from.x; texelX < to.x && !shows; ++texelX) shows = line[texelX][3] != 0;
      }
      const bool whole = from == cellFrom && to == cellTo;
      std::uint64_t& word = shown_[static_cast<std::size_t>(row) * cellWords_ + column / kCellsPerWord];
      const std::uint64_t bit = std::uint64_t{1} << (column % kCellsPerWord);
      if (whole) word &= ~bit;
      if (shows) word |= bit;
    }
  }
}

Texture::Shown Texture::ShowsBetween(Vec2 low, Vec2 high) const {
  // The filter blends the two texels on each side of a sample's centre, and the device's coordinates may stray a
  // little: one texel more on each side. Beyond the edges the device repeats the edge's texels.
  const Vec2 held(held_);
  const Vec2 first = glm::floor(low * held - 1.5f), last = glm::floor(high * held + 0.5f) + 1.0f;
  if (!(first.x <= last.x && first.y <= last.y)) return Shown::All;  // Not a number.
  const glm::ivec2 from = glm::ivec2(glm::clamp(first, Vec2(0), held - 1.0f)) / kCellSide,
                   to = glm::ivec2(glm::clamp(last, Vec2(0), held - 1.0f)) / kCellSide;
  bool any = false, all = true;
  for (int row = from.y; row <= to.y; ++row) {
    const std::uint64_t* line = &shown_[static_cast<std::size_t>(row) * cellWords_];
    for (int word = from.x / kCellsPerWord; word <= to.x / kCellsPerWord; ++word) {
      const int lowBit = std::max(from.x - word * kCellsPerWord, 0),
                highBit = std::min(to.x - word * kCellsPerWord, kCellsPerWord - 1);
      const std::uint64_t bits = (~std::uint64_t{0} >> (kCellsPerWord - 1 - highBit)) & (~std::uint64_t{0} << lowBit);
      any = any || (line[word] & bits) != 0;
      all = all && (line[word] & bits) == bits;
      if (any && !all) return Shown::Some;
    }
  }
  return all ? Shown::All : any ? Shown::Some : Shown::None;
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
