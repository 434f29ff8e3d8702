#pragma once

#include "engine/draw/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {

// The characters of the game's fonts. Lengths are in units of the font size.
namespace Glyphs {

struct Picture {
  TextureRegion region;  // No texture for a blank.
  Rect area;             // From the pen's place on the baseline.
};

float Advance(Font font, char32_t code);
// Rendered to suit `fontSize`. With an outline, it is the outline alone, to be drawn behind the plain picture.
const Picture& PictureOf(Font font, char32_t code, float fontSize, float outline);

}  // namespace Glyphs
}  // namespace engine
