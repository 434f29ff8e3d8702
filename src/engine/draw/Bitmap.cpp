/*
 * Decodes pictures into rows of RGBA bytes and resamples them in memory. Decode reads PNG or JPEG
 * through SDL_image and hands the surface to Take, which owns it from then on and copies its
 * pixels into a Bitmap. Halved and Shrunk average colours weighted by alpha, so that the hidden
 * colours of transparent pixels do not show. Both return new bitmaps, as Part does, while
 * BleedColors changes its own pixels in place.
 */
#include "engine/draw/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {
namespace {

constexpr int kMaxSide = 8192;
using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  // SDL reads straight from the caller's bytes without copying them; the source is closed before
  // this method returns.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return std::nullopt;
  SDL_Surface* surface = IMG_isPNG(source)   ? IMG_LoadPNG_RW(source)
                         : IMG_isJPG(source) ? IMG_LoadJPG_RW(source)
                                             : nullptr;
  SDL_RWclose(source);
  return Take(surface);
}

std::optional<Bitmap> Bitmap::Take(SDL_Surface* surface) {
  Surface given(surface, SDL_FreeSurface);
  if (!given || given->w > kMaxSide || given->h > kMaxSide || given->w == 0 || given->h == 0) return std::nullopt;
  // A large picture is held twice at most, never three times: pixels without a palette or a transparent colour go
  // straight into the bitmap; the others through a surface of the right format, which outlives the decoded one alone.
  const SDL_PixelFormat& format = *given->format;
  if (!SDL_ISPIXELFORMAT_INDEXED(format.format) && SDL_HasColorKey(given.get()) == SDL_FALSE) {
    Bitmap bitmap(given->w, given->h);
    if (SDL_ConvertPixels(given->w, given->h, format.format, given->pixels, given->pitch, SDL_PIXELFORMAT_RGBA32,
                          bitmap.pixels.data(), given->w * 4) == 0)
      return bitmap;
  }
  // The conversion is finished before reset frees the old surface that it reads from.
  given.reset(SDL_ConvertSurfaceFormat(given.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!given) return std::nullopt;
  Bitmap bitmap(given->w, given->h);
  SDL_ConvertPixels(given->w, given->h, SDL_PIXELFORMAT_RGBA32, given->pixels, given->pitch, SDL_PIXELFORMAT_RGBA32,
                    bitmap.pixels.data(), given->w * 4);
  return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  // The surface borrows the pixels and is only read from, so the const_cast changes nothing, and
  // freeing the surface leaves them alone.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

const Bitmap::Pixel& Bitmap::Clamped(int x, int y) const {
  return At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

Bitmap Bitmap::Halved() const {
  // Rounds up, so no row or column is lost: a width of 5 gives 3, and the last column reads column
  // 4 twice through Clamped.
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      std::array<int, 4> sum{};
      for (int corner = 0; corner < 4; ++corner) {
        const Pixel& pixel = Clamped(2 * x + corner % 2, 2 * y + corner / 2);
        for (int channel = 0; channel < 3; ++channel) sum[channel] += pixel[channel] * pixel[3];
        sum[3] += pixel[3];
      }
      // Dividing by the alpha sum undoes the weights: one opaque pixel of 200 among three
      // transparent ones stays 200, with an alpha of 255 / 4 = 63. Four transparent ones divide 0
      // by 1 and give black.
      for (int channel = 0; channel < 3; ++channel) half.At(x, y)[channel] = sum[channel] / std::max(sum[3], 1);
      half.At(x, y)[3] = sum[3] / 4;
    }
  }
  return half;
}

namespace {

// The pixels of a row (or column) of `from` that one of `to` covers, each with the share of it that it covers.
struct Cover {
  int first;
  std::vector<float> shares;
};

// The shares of one cover add up to 1, but for rounding. From 5 to 2 the step is 2.5: the first
// cover takes pixels 0 to 2 with 0.4, 0.4 and 0.2, the second pixels 2 to 4 with 0.2, 0.4 and 0.4.
std::vector<Cover> Covers(int from, int to) {
  std::vector<Cover> covers(to);
  const double step = static_cast<double>(from) / to;
  for (int index = 0; index < to; ++index) {
    const double start = index * step, end = (index + 1) * step;
    Cover& cover = covers[index];
    cover.first = static_cast<int>(start);
    for (int source = cover.first; source < from && source < end; ++source) {
      const double covered = std::min<double>(end, source + 1) - std::max<double>(start, source);
      cover.shares.push_back(static_cast<float>(covered / step));
    }
  }
  return covers;
}

}  // namespace

Bitmap Bitmap::Shrunk(int newWidth, int newHeight) const {
  newWidth = std::clamp(newWidth, 1, width);
  newHeight = std::clamp(newHeight, 1, height);
  if (newWidth == width && newHeight == height) return *this;
  const std::vector<Cover> columns = Covers(width, newWidth), rows = Covers(height, newHeight);
  Bitmap shrunk(newWidth, newHeight);
  // Colours weighted by alpha, then alpha, for each pixel of one row of the result.
  std::vector<std::array<float, 4>> sums(newWidth);
  for (int y = 0; y < newHeight; ++y) {
    std::ranges::fill(sums, std::array<float, 4>{});
    for (std::size_t row = 0; row < rows[y].shares.size(); ++row) {
      const Pixel* line = &At(0, rows[y].first + static_cast<int>(row));
      for (int x = 0; x < newWidth; ++x) {
        const Cover& cover = columns[x];
        for (std::size_t column = 0; column < cover.shares.size(); ++column) {
          const Pixel& pixel = line[cover.first + column];
          const float weight = rows[y].shares[row] * cover.shares[column], alpha = weight * pixel[3];
          for (int channel = 0; channel < 3; ++channel) sums[x][channel] += alpha * pixel[channel];
          sums[x][3] += alpha;
        }
      }
    }
    for (int x = 0; x < newWidth; ++x) {
      const auto& sum = sums[x];
      Pixel& pixel = shrunk.At(x, y);
      // The sums hold alpha times colour, so the division restores the colour; its floor keeps a
      // wholly transparent pixel at 0 instead of dividing by zero.
      for (int channel = 0; channel < 3; ++channel)
        pixel[channel] =
            static_cast<std::uint8_t>(std::clamp(std::lround(sum[channel] / std::max(sum[3], 1e-6f)), 0L, 255L));
      // The shares add up to 1, so this sum is already the mean alpha.
      pixel[3] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[3]), 0L, 255L));
    }
  }
  return shrunk;
}

Bitmap Bitmap::Part(int x, int y, int partWidth, int partHeight) const {
  Bitmap part(partWidth, partHeight);
  for (int row = 0; row < partHeight; ++row) {
    for (int column = 0; column < partWidth; ++column) part.At(column, row) = Clamped(x + column, y + row);
  }
  return part;
}

void Bitmap::BleedColors() {
  // Acts only when exactly one of the two is transparent, and gives that one the other's colour
  // but keeps its alpha of 0. It therefore never becomes a source itself, and colours spread by
  // one pixel only.
  const auto bleed = [](Pixel& a, Pixel& b) {
    if ((a[3] == 0) == (b[3] == 0)) return;
    std::copy_n((a[3] == 0 ? b : a).begin(), 3, (a[3] == 0 ? a : b).begin());
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Looking right and down meets each pair of neighbours once.
      if (x + 1 < width) bleed(At(x, y), At(x + 1, y));
      if (y + 1 < height) bleed(At(x, y), At(x, y + 1));
    }
  }
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel[3] == 255; });
}

}  // namespace engine
