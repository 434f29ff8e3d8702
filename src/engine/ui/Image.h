#pragma once

#include "engine/draw/Renderer.h"

namespace engine {

// <image>: a picture that fills its object's rectangle, keeping the sprite's borders unstretched. An element with no
// size takes the sprite's; one with a colour and no sprite is a plain rectangle.
// Attributes: fill, fillAmount, preserveAspect, tiled, uvRect, borderScale, and backdrop for the picture behind a
// scene, which a window of another shape also shows in its margins, once for a large picture shown only once, whose
// pixels are given back when the image is hidden, and stillBelow for a veil over the screen, under which nothing needs
// to move: while it is shown at its full opacity, what is drawn before it holds still (DrawList::HoldBelow).
class Image : public PictureRenderer {
 public:
  // Where the filled part begins. The radial ones begin at the top.
  enum class Fill { None, Left, Right, Bottom, Top, Clockwise, Anticlockwise };

  Fill fill = Fill::None;
  float fillAmount = 1;
  bool preserveAspect = false;
  // Repeats the picture at its own size from the bottom left.
  bool tiled = false;
  // The part of an endlessly repeated picture that is shown, in pictures, from the bottom left: a reel moves its y.
  Rect uvRect{0, 0, 1, 1};
  float borderScale = 1;
  bool backdrop = false;
  bool once = false;
  bool stillBelow = false;

  void SetNativeSize();

  void Configure(const Properties& properties) override;
  void Draw(DrawList& list) override;
  void OnDisable() override;
  // A filled image, such as a gauge, shows how full it is: news, like a new picture.
  std::size_t Look() const override;

 private:
  bool plain_ = false;
};

}  // namespace engine
