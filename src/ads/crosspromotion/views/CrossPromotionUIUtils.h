#pragma once

#include "ui/widgets/CanvasUtils.h"

// Helpers for view templates that lay themselves out.
namespace Kestrel::CrossPromotion {

namespace CrossPromotionUIUtils {

// The scale of a canvas that matches its reference resolution by a weighted blend of width and height.
inline float GetScaleFactor(float width, float height, Vec2 referenceResolution, float matchWidthOrHeight) {
  return Fizzgrove::CanvasUtils::GetScaleFactor(width, height, referenceResolution, matchWidthOrHeight,
                                                Canvas::MatchMode::WidthOrHeight);
}

}  // namespace CrossPromotionUIUtils

namespace VectorExtension {

inline Vec2 ChangeX(Vec2 vector, float x) { return {x, vector.y}; }
inline Vec2 ChangeY(Vec2 vector, float y) { return {vector.x, y}; }

}  // namespace VectorExtension
}  // namespace Kestrel::CrossPromotion
