/*
 * Tells tablets from phones by screen shape and physical size.
 */
#pragma once

#include "frame/Prelude.h"

namespace Kestrel::CrossPromotion::DeviceDetectingUtils {

inline float DeviceDiagonalSizeInInches() { return Length(Screen::Size()) / Screen::Dpi(); }

inline bool IsTablet() {
  constexpr float kPhoneAspectRatio = 2;
  constexpr float kLargestPhoneInches = 6.5f;
  const Vec2 size = Screen::Size();
  // Dividing the longer side by the shorter makes rotation irrelevant. A 2048 by 1536 screen at
  // 264 dpi has ratio 1.33 and about 9.7 inches, so it is a tablet.
  return std::max(size.x, size.y) / std::min(size.x, size.y) < kPhoneAspectRatio &&
         DeviceDiagonalSizeInInches() > kLargestPhoneInches;
}

}  // namespace Kestrel::CrossPromotion::DeviceDetectingUtils
