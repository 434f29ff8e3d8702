#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/draw/Bitmap.h"

namespace engine {

class Texture;

// Where a picture's pixels lie. `uv` has its origin at the texture's top left.
struct TextureRegion {
  Texture* texture = nullptr;
  Rect uv;
};

// A picture. Those of assets/art last for the whole run and load their pixels when first drawn; hold them as plain
// pointers. Those made at run time are shared.
class Sprite : public std::enable_shared_from_this<Sprite> {
 public:
  Sprite(std::string name, Vec2 size, Insets borders = {});
  ~Sprite();

  // "shop/pig"; null when there is none.
  static const Sprite* Find(std::string_view name);
  // Rows run from the top, four bytes a pixel.
  static std::shared_ptr<Sprite> FromPixels(int width, int height, std::span<const std::uint8_t> rgba);
  // From the bytes of a PNG or JPEG file; null when they do not decode.
  static std::shared_ptr<Sprite> Decode(std::string_view bytes);
  // Frees the pixels of every picture of assets/art; those still shown load again when they are next drawn.
  static void ReleaseUnused();
  // Frees the pixels of a picture of assets/art that has a texture of its own; it loads again when it is next drawn.
  void Release() const;
  // The window's size as a share of the logical screen's. Below 1, pictures load at the size that the window shows
  // them, and load again once the window has grown well past it.
  static void SetShownScale(float scale);

  // Replaces the pixels of a picture made by FromPixels.
  void SetPixels(std::span<const std::uint8_t> rgba);

  const std::string& Name() const { return name_; }
  Vec2 Size() const { return size_; }
  const Insets& Borders() const { return borders_; }
  // A small picture drawn at less than half its size (`scale`) comes from a reduced copy, so that it does not shimmer.
  const TextureRegion& Region(float scale = 1) const;

  // Decodes the picture's file; null when it cannot. It touches nothing else, so that it can run on another thread
  // while the window opens.
  std::optional<Bitmap> Read() const;
  // Makes what Read gave ready to be drawn as it is, at full size, until the pictures are next released.
  void Prepare(std::optional<Bitmap> pixels) const;

 private:
  static int LevelFor(float scale);
  void Load(int level) const;
  void Install(int level, std::optional<Bitmap> bitmap, float shownScale) const;

  std::string name_;
  Vec2 size_;
  Insets borders_;
  mutable std::array<TextureRegion, 3> levels_;
  mutable float loadedScale_ = 0;  // Of the full size, in the first of levels_.
  mutable std::unique_ptr<Texture> ownTexture_;
};

}  // namespace engine
