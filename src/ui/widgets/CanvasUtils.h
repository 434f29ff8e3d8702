#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

namespace CanvasUtils {

// The scale that a canvas would take on a screen of that size.
float GetScaleFactor(float width, float height, Vec2 referenceResolution, float matchWidthOrHeight,
                     Canvas::MatchMode screenMatchMode);

}  // namespace CanvasUtils

}  // namespace Fizzgrove
