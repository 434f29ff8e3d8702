#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace engine {

// Pixels in memory: red, green, blue and straight alpha, in rows from the top.
struct Bitmap {
  using Pixel = std::array<std::uint8_t, 4>;

  int width = 0, height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  // PNG or JPEG.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  // Frees the surface.
  static std::optional<Bitmap> Take(SDL_Surface* surface);
  bool SavePng(const std::filesystem::path& file) const;

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  // The nearest pixel, for a place outside.
  const Pixel& Clamped(int x, int y) const;

  Bitmap Halved() const;
  // Smaller, each pixel the average of the part of the picture that it covers, weighted by alpha as Halved does.
  Bitmap Shrunk(int newWidth, int newHeight) const;
  // The part may reach outside, where the edge pixels repeat.
  Bitmap Part(int x, int y, int partWidth, int partHeight) const;
  // Gives clear pixels the colour of a visible neighbour, so that filtering draws no dark fringe.
  void BleedColors();
  bool IsOpaque() const;
};

}  // namespace engine
