/*
 * Works out a canvas's scale from the ratios of the screen's sides to the reference resolution's;
 * any other match mode throws.
 */
#include "ui/widgets/CanvasUtils.h"

#include <stdexcept>

namespace Fizzgrove {

float CanvasUtils::GetScaleFactor(float width, float height, Vec2 referenceResolution, float matchWidthOrHeight,
                                  Canvas::MatchMode screenMatchMode) {
  const Vec2 ratio = Vec2(width, height) / referenceResolution;
  switch (screenMatchMode) {
    case Canvas::MatchMode::WidthOrHeight:
      // A 720x1280 screen on a 640x960 reference has ratios 1.125 and 1.333; a match of 0 gives
      // the first, 1 the second.
      return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
    case Canvas::MatchMode::Expand: return std::min(ratio.x, ratio.y);
    case Canvas::MatchMode::Shrink: return std::max(ratio.x, ratio.y);
  }
  throw std::invalid_argument("this screen match mode is not supported");
}

}  // namespace Fizzgrove
