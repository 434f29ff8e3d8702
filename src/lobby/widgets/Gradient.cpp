/*
 * Colours each quad's upper and lower corners with two mixes of topColor and bottomColor, computed
 * once per mesh; the text variant first takes over its text's alpha.
 */
#include "lobby/widgets/Gradient.h"

namespace Fizzgrove {
namespace {

Color Mix(const Color& from, const Color& to, float share) {
  const Color mixed = Lerp(from, to, Clamp01(share));
  const auto toByte = [](float channel) { return static_cast<int>(std::nearbyint(Clamp01(channel) * 255)); };
  return Color::Bytes(toByte(mixed.r), toByte(mixed.g), toByte(mixed.b), toByte(mixed.a));
}

}  // namespace

void Gradient::Configure(const Properties& properties) {
  properties.Read("topColor", topColor);
  properties.Read("bottomColor", bottomColor);
  properties.Read("Offset", Offset);
}

void Gradient::ChangeColor(Color top, Color bottom) {
  topColor = top;
  bottomColor = bottom;
}

void Gradient::ModifyMesh(std::span<Quad> quads) {
  if (IsActiveAndEnabled()) ModifyVertices(quads);
}

void Gradient::ModifyVertices(std::span<Quad> quads) {
  // At Offset 0.5 both shares are 1, so the colours stay pure. At 0.25 the top takes 0.75 of
  // topColor, while the bottom's share of 1.25 is clamped to 1.
  const Color top = Mix(bottomColor, topColor, Offset + 0.5f), bottom = Mix(topColor, bottomColor, 1.5f - Offset);
  for (Quad& quad : quads) {
    quad.corners[0].color = quad.corners[1].color = top;
    quad.corners[2].color = quad.corners[3].color = bottom;
  }
}

void GradientText::ModifyVertices(std::span<Quad> quads) {
  // Replaces the alpha of both colours, configured or not, cut down to a whole byte step: 0.5
  // becomes 127/255.
  topColor.a = bottomColor.a = std::trunc(Get<Text>()->Alpha() * 255) / 255;
  Gradient::ModifyVertices(quads);
}

}  // namespace Fizzgrove
