#pragma once

#include <span>

#include "frame/Prelude.h"

namespace Fizzgrove {

// Shades the image or text on its object from top to bottom. An Offset below 0.5 draws the top towards the bottom's
// colour, and one above it the bottom towards the top's. Attributes: topColor, bottomColor, Offset.
class Gradient : public MeshEffect {
 public:
  Color topColor = Color::White();
  Color bottomColor = Color::Black();
  float Offset = 0.5f;

  void ModifyMesh(std::span<Quad> quads) override;
  virtual void ModifyVertices(std::span<Quad> quads);
  virtual void ChangeColor(Color top, Color bottom);

  void Configure(const Properties& properties) override;
};

// A gradient that fades with its text.
class GradientText : public Gradient {
 public:
  void ModifyVertices(std::span<Quad> quads) override;
};

}  // namespace Fizzgrove
