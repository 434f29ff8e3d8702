#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/draw/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Pixels that can be drawn: on the graphics device while a window is open, and else in memory, for screenshots. The
// pixels may be kept in memory beside the device's too, for a device that loses them.
class Texture {
 public:
  static void SetDevice(SDL_Renderer* device);
  // After the device lost its textures: gives every texture a new one on the device, with the pixels it keeps in
  // memory. Each stays the same object, so whatever points at a texture or into a page, as a text's letters do, draws
  // as before; those kept in their files are to be released and read again by whoever made them.
  static void UploadAgain();
  // Moves on whenever a texture goes, since another may then be made at its place: whatever keeps the address of a
  // texture from frame to frame, with coordinates on it, keeps them only while this stays the same.
  static std::uint64_t Generation();

  // Whether the pixels stay in memory beside the device's, to be uploaded again when the device loses them, or are read
  // again from their file by whoever made them. `Alpha` is for pictures in white, as letters are: only the alpha stays,
  // a byte a pixel, and the pixels come back white with it. Without a device every pixel always stays in memory.
  enum class Kept { InMemory, Alpha, InFile };
  Texture(int width, int height, Kept kept = Kept::InMemory);
  explicit Texture(const Bitmap& bitmap, Kept kept = Kept::InMemory);
  // A page of that full size, a power of two, whose pixels on the device start small and grow by powers of two as it
  // fills, where the device can give its pixels back; each picture keeps its place on it.
  struct Growing {};
  Texture(int width, int height, Growing, Kept kept);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Pages of small pictures. Those of letters last; those of pictures go all at once, when a scene is left. Without a
  // device both share pages that last, so that a screenshot comes out the same however the pages were filled.
  enum class Pages { Letters, Pictures };

  // Puts a small picture on a page that it shares with others, so that they are drawn in one batch. The region's
  // coordinates are shares of the page's full size.
  static TextureRegion Pack(const Bitmap& bitmap, Pages pages = Pages::Letters);
  // Frees all pages of pictures, and answers whether it did. Whoever holds a region on them must then forget it.
  static bool Release(Pages pages);

  void Upload(int x, int y, int width, int height, const void* rgba);

  // What a texture coordinate is multiplied by to reach the device's pixels: 1, but on a page that holds less than its
  // full size so far, the full size over the size held, a power of two.
  Vec2 UvScale() const { return uvScale_; }

  SDL_Texture* Native() const { return native_; }
  const Bitmap& Pixels() const { return pixels_; }
  bool IsOpaque() const { return opaque_; }
  // Changes with every upload, and no two textures ever share one, so that a cached picture knows when it is stale.
  std::uint64_t Version() const { return version_; }
  // Whether the device may draw anything but clear pixels from between those texture coordinates, as the draw list
  // holds them: `None` only when every texel that its filter reaches from there has an alpha of 0, and `All` when each
  // part of them may show something. Known by cells of texels; a texel that was never uploaded counts as clear on a
  // page, where nothing samples it, and as showing elsewhere.
  enum class Shown { None, Some, All };
  Shown ShowsBetween(Vec2 low, Vec2 high) const;

 private:
  void MakeNative();
  // Makes the device hold at least the pixels up to that right and bottom edge, and keeps those it holds.
  void Reach(int right, int bottom);
  // Marks the cells that the uploaded texels fall in: a cell that the upload covers whole shows where they do, and one
  // that it covers in part keeps its mark for the others.
  void MarkShown(int x, int y, int width, int height, const Bitmap::Pixel* rgba);
  // The pixels kept in memory, as the device holds them, or none when they are kept in a file.
  std::vector<std::uint32_t> KeptPixels() const;

  SDL_Texture* native_ = nullptr;
  glm::ivec2 size_, held_;
  Vec2 uvScale_{1};
  std::uint64_t version_;
  Bitmap pixels_;                    // As many as the device holds; none when kept in a file or as alpha.
  std::vector<std::uint8_t> alpha_;  // Rows of as many as the device holds, when kept as alpha.
  // A bit for each cell of texels, whether any of them may be other than clear; rows of `cellWords_` words.
  std::vector<std::uint64_t> shown_;
  int cellWords_ = 0;
  bool opaque_ = false;
};

}  // namespace engine
