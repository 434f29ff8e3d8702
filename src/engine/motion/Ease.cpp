/*
 * Maps progress from 0 to 1 onto an eased curve. Evaluate derives the "out" and "in-out" forms
 * from a table of "in" curves, so the table must keep the order of the enumeration.
 */
#include "engine/motion/Ease.h"

#include <array>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr float kOvershoot = 1.70158f;

// Four parabolas of equal stiffness, whose raised floors make them meet at 1: the second gives
// 0.25 + 0.75 there.
float OutBounce(float t) {
  constexpr float kStiffness = 7.5625f, kSpan = 2.75f;
  const auto hop = [t](float center, float floor) {
    return kStiffness * (t - center / kSpan) * (t - center / kSpan) + floor;
  };
  if (t < 1 / kSpan) return hop(0, 0);
  if (t < 2 / kSpan) return hop(1.5f, 0.75f);
  return t < 2.5f / kSpan ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

// Dips below 0 first: halfway, with the usual overshoot, it gives about -0.088.
float InBack(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

// The "in" curve of each family, in the enumeration's order; the other two are its mirror images.
constexpr std::array<float (*)(float), 10> kInCurves{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f); },
    [](float t) { return InBack(t, kOvershoot); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float t) {
  // Also pins both ends exactly, where the exponential curves would miss 0 slightly.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  // Without Linear, the values run in threes: index 4 is family 1, form 1, so the squared curve
  // mirrored.
  const int index = static_cast<int>(ease) - 1;
  const auto in =
      ease == Ease::InOutBack ? +[](float u) { return InBack(u, kOvershoot * 1.525f); } : kInCurves[index / 3];
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace engine
