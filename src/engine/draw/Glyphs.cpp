/*
 * Chooses a face for a character, measures it once at a large size and renders its picture at one
 * of a few fixed sizes, packed into a texture. PictureOf rounds the wanted size and outline to a
 * stored variant; Render takes the face and the ink's centre from Measure and draws a bitmap only
 * when that variant is first asked for. One FontSet holds the opened faces and both caches.
 * Measuring and rendering share the faces, so each sets its own size and outline before it uses
 * one.
 */
#include "engine/draw/Glyphs.h"

#include <SDL_ttf.h>

#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/core/Errors.h"
#include "engine/core/Forever.h"
#include "engine/draw/Texture.h"
#include "engine/system/Application.h"

namespace engine::Glyphs {
namespace {

// Metrics taken at this size are divided by it to give units of the font size: an advance of 256
// pixels becomes 0.5.
constexpr int kMeasuringSize = 512;
constexpr std::array kPictureSizes{14, 18, 24, 32, 44, 60, 84, 120};
// In the order of Font.
constexpr std::array kFiles{"Quicksand-Bold.ttf", "NanumSquareRoundB.ttf", "DroidSansFallbackFull.ttf"};

// The Japanese face has no bold cut, so its strokes are widened by this share of the font size.
constexpr float kThickening = 0.03f;

struct Character {
  int face;
  float advance;
  Vec2 center;  // Of its ink.
};

class FontSet {
 public:
  const Character& Measure(Font font, char32_t code) {
    const auto key = static_cast<std::uint64_t>(font) << 32 | code;
    if (const auto known = characters_.find(key); known != characters_.end()) return known->second;
    const int face = FaceFor(font, code);
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
    TTF_GlyphMetrics32(Open(face, kMeasuringSize, 0), code, &left, &right, &bottom, &top, &advance);
    return characters_[key] = {face, static_cast<float>(advance) / kMeasuringSize,
                               Vec2(left + right, bottom + top) / (2.0f * kMeasuringSize)};
  }

  const Picture& Render(Font font, char32_t code, int size, int outline) {
    const Character& character = Measure(font, code);
    // The entry is made before rendering, so a character without ink stays stored as an empty
    // picture and is not rendered again. The key holds the face, not the font, so fonts that fall
    // back to the same face share the picture.
    const auto [place, isNew] = pictures_.try_emplace({character.face, code, size, outline});
    if (!isNew) return place->second;
    auto bitmap =
        Bitmap::Take(TTF_RenderGlyph32_Blended(Open(character.face, size, outline), code, {255, 255, 255, 255}));
    if (bitmap && character.face == static_cast<int>(Font::Japanese))
      Thicken(*bitmap, kThickening * static_cast<float>(size));
    if (bitmap) bitmap = Ink(*bitmap);
    if (!bitmap) return place->second;
    // Half the bitmap, clear border included: 30 pixels at size 60 reach 0.25 to each side of the
    // centre.
    const Vec2 reach = Vec2(bitmap->width, bitmap->height) / (2.0f * static_cast<float>(size));
    return place->second = {Texture::Pack(*bitmap), Rect::Between(character.center - reach, character.center + reach)};
  }

 private:
  // Smears the ink to the right and down.
  static void Thicken(Bitmap& line, float pixels) {
    // At size 44 the widening is 1.32 pixels: one full pass, then one with a share of 0.32.
    for (; pixels > 0; --pixels) {
      const float share = std::min(pixels, 1.0f);
      for (const glm::ivec2& step : {glm::ivec2(1, 0), glm::ivec2(0, 1)}) {
        // Runs backwards, so that each pixel reads a neighbour this pass has not changed yet;
        // forwards, ink would spread along the whole line.
        for (int y = line.height - 1; y >= step.y; --y) {
          for (int x = line.width - 1; x >= step.x; --x) {
            const int own = line.At(x, y)[3], before = line.At(x - step.x, y - step.y)[3];
            line.At(x, y)[3] = static_cast<std::uint8_t>(own + std::lround(share * std::max(before - own, 0)));
          }
        }
      }
    }
  }

  // The inked part in white, with a clear pixel around it.
  static std::optional<Bitmap> Ink(const Bitmap& line) {
    glm::ivec2 low(line.width, line.height), high(-1);
    for (int y = 0; y < line.height; ++y) {
      for (int x = 0; x < line.width; ++x) {
        if (line.At(x, y)[3] < 12) continue;
        low = glm::min(low, {x, y});
        high = glm::max(high, {x, y});
      }
    }
    if (high.x < 0) return std::nullopt;
    // Ink in columns 4 to 9 is six wide, and 9 - 4 + 3 = 8 leaves room for the border.
    Bitmap ink(high.x - low.x + 3, high.y - low.y + 3, {255, 255, 255, 0});
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) ink.At(x - low.x + 1, y - low.y + 1)[3] = line.At(x, y)[3];
    }
    return ink;
  }

  int FaceFor(Font font, char32_t code) {
    // Latin letters and digits keep the game's own face in every language.
    const bool ideograph = code >= 0x3000 && code < 0xac00;
    const int first = code < 0x250 ? 0 : ideograph ? static_cast<int>(Font::Japanese) : static_cast<int>(font);
    // The preferred face is tried first, then the others in order; face 0 also serves a character
    // that none of them has.
    for (const int face : {first, 0, 1, 2}) {
      if (TTF_GlyphIsProvided32(Open(face, 0, 0), code)) return face;
    }
    return 0;
  }

  // Size 0 takes the face as it is.
  TTF_Font* Open(int face, int size, int outline) {
    TTF_Font*& font = faces_[face];
    if (!font) {
      const auto file = Application::AssetPath() / "fonts" / kFiles[face];
      if (TTF_WasInit() == 0) TTF_Init();
      font = TTF_OpenFont(file.c_str(), kMeasuringSize);
      if (!font) throw FatalError("The font " + file.string() + " cannot be read");
      TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    if (size > 0) {
      TTF_SetFontSize(font, size);
      TTF_SetFontOutline(font, outline);
    }
    return font;
  }

  std::array<TTF_Font*, kFiles.size()> faces_{};
  std::unordered_map<std::uint64_t, Character> characters_;
  std::map<std::tuple<int, char32_t, int, int>, Picture> pictures_;
};

}  // namespace

float Advance(Font font, char32_t code) { return Forever<FontSet>().Measure(font, code).advance; }

const Picture& PictureOf(Font font, char32_t code, float fontSize, float outline) {
  // The smallest stored size not below the wanted one, so 20 takes 24; beyond the last, 150 takes
  // 120.
  const auto suited = std::ranges::lower_bound(kPictureSizes, fontSize, std::less());
  const int size = suited == kPictureSizes.end() ? kPictureSizes.back() : *suited;
  const int outlinePixels =
      outline > 0 ? std::clamp(static_cast<int>(std::lround(outline * static_cast<float>(size))), 1, size / 2) : 0;
  return Forever<FontSet>().Render(font, code, size, outlinePixels);
}

}  // namespace engine::Glyphs
