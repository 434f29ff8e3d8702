/*
 * Reads colours from text, and inverts affine maps or finds the upright box around a mapped
 * rectangle. Text that is no colour and a map that cannot be inverted both give an empty optional.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <map>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  static const std::map<std::string_view, Color> kNamed{
      {"white", White()},        {"black", Black()},        {"clear", Clear()},
      {"red", Hex(0xff0000)},    {"green", Hex(0x008000)},  {"blue", Hex(0x0000ff)},
      {"yellow", Hex(0xffff00)}, {"orange", Hex(0xffa500)}, {"grey", Hex(0x808080)}};
  if (const auto named = kNamed.find(text); named != kNamed.end()) return named->second;
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  std::uint32_t bits = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
  // The digits must reach the end of the text: "#12g" stops at the g and is refused, as is a lone
  // "#".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Times 17 doubles a hex digit: a is 10, and 170 is aa.
  const auto nibble = [bits](int index) { return static_cast<int>(bits >> (4 * index) & 15) * 17; };
  switch (text.size()) {
    case 3: return Bytes(nibble(2), nibble(1), nibble(0));
    case 4: return Bytes(nibble(3), nibble(2), nibble(1), nibble(0));
    case 6: return Hex(static_cast<int>(bits));
    case 8: return Hex(static_cast<int>(bits >> 8)).WithAlpha(static_cast<float>(bits & 255) / 255);
    default: return std::nullopt;
  }
}

std::optional<Affine> Affine::Inverse() const {
  const double determinant = a * d - b * c;
  if (std::abs(determinant) < 1e-20) return std::nullopt;
  Affine inverse{d / determinant, -b / determinant, -c / determinant, a / determinant};
  // The inverse must undo the shift after its own scaling. With scale 2 and x = 6, inverse.a is
  // 0.5 and inverse.x is -3, so 2 goes to 10 and back to 2.
  inverse.x = -(inverse.a * x + inverse.c * y);
  inverse.y = -(inverse.b * x + inverse.d * y);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  // Absolute values keep turned or mirrored sides from cancelling out. A quarter turn (a = 0, b =
  // 1, c = -1, d = 0) makes a 4 by 2 rectangle 2 by 4.
  const Vec2 size(std::abs(a) * rect.width + std::abs(c) * rect.height,
                  std::abs(b) * rect.width + std::abs(d) * rect.height);
  const Vec2 center = (*this)(rect.Center());
  return Rect::Between(center - size / 2.0f, center + size / 2.0f);
}

}  // namespace engine
