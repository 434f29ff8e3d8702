/*
 * Draws its numbers from Next, which advances a 64-bit state by a fixed step and mixes the result,
 * so a stream can be repeated from its seed alone. The four shared streams start with fixed seeds,
 * until Seed gives them new ones drawn from a single number.
 */
#include "engine/core/Random.h"

#include <fmt/core.h>

#include <array>

namespace engine {
namespace {

std::array<Random, 4>& Streams() {
  static std::array<Random, 4> streams{Random(1), Random(2), Random(3), Random(4)};
  return streams;
}

}  // namespace

Random& Random::Rules() { return Streams()[0]; }
Random& Random::Visuals() { return Streams()[1]; }
Random& Random::Services() { return Streams()[2]; }
Random& Random::Bot() { return Streams()[3]; }

void Random::Seed(std::uint64_t seed) {
  Random source(seed);
  for (Random& stream : Streams()) stream = Random(source.Next());
}

// SplitMix64: the same numbers with every standard library.
std::uint64_t Random::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

float Random::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened to 64 bits first, since the difference can exceed an int: from -2000000000 to
  // 2000000000 it is 4000000000.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec2 Random::InsideUnitCircle() {
  // Without the root, points would crowd the centre: half the radius holds only a quarter of the
  // area.
  const float distance = std::sqrt(Value());
  return Direction(Range(0.0f, 360.0f)) * distance;
}

std::string Random::Guid() {
  const std::uint64_t high = Next(), low = Next();
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                     0x8000 | low >> 50, low & 0xffff'ffff'ffff);
}

}  // namespace engine
