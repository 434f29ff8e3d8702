#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class DrawList;

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// Corners run top left, top right, bottom right, bottom left. No texture means a plain colour.
struct Quad {
  std::array<Vertex, 4> corners;
  Texture* texture = nullptr;

  static Quad Of(const Rect& area, const TextureRegion& region, const Color& color = {});
};

// Whatever is drawn. Disabling it hides it and leaves its object. Attributes: color, additive.
class Renderer : public Behaviour {
 public:
  bool additive = false;

  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  void Configure(const Properties& properties) override;
  Renderer* AsRenderer() final { return this; }
  virtual void Draw(DrawList& list) = 0;
  // Names what it shows, beside where and how strongly it shows it: its picture or its text. A change of it is news
  // that the draw list never holds back (see DrawList::HoldBelow).
  virtual std::size_t Look() const { return 0; }

 private:
  Color color_;
};

// A renderer of one picture, which is kept alive while it is shown. Attributes: sprite, flipX, flipY.
class PictureRenderer : public Renderer {
 public:
  bool flipX = false, flipY = false;

  const Sprite* GetSprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite);
  void SetSprite(const std::shared_ptr<Sprite>& sprite) { SetSprite(sprite.get()); }
  // An unknown name shows nothing.
  void SetSprite(std::string_view name) { SetSprite(Sprite::Find(name)); }
  void SetSprite(std::nullptr_t) { SetSprite(static_cast<const Sprite*>(nullptr)); }

  void Configure(const Properties& properties) override;
  std::size_t Look() const override { return std::hash<const Sprite*>{}(sprite_); }

 protected:
  // Mirrors the quads as asked, applies the object's mesh effects and draws them.
  void Submit(DrawList& list, std::span<Quad> quads);

 private:
  const Sprite* sprite_ = nullptr;
  std::shared_ptr<const Sprite> keptSprite_;
};

// <sprite>: a picture at its own size, with the object's pivot on the object's position.
class SpriteRenderer : public PictureRenderer {
 public:
  void Draw(DrawList& list) override;
  // Where its picture is drawn on the screen, whatever the turns and scales above it; empty without a picture.
  Rect ScreenRect() const;

 private:
  Rect Area() const;
};

// A picture stretched along a line through world points. Attribute: width.
class LineRenderer : public PictureRenderer {
 public:
  std::vector<Vec2> points;
  float width = 8;

  void Configure(const Properties& properties) override;
  void Draw(DrawList& list) override;
};

// Changes the quads of the image or text on its object each time they are drawn. They arrive with the renderer's
// colour.
class MeshEffect : public Behaviour {
 public:
  virtual void ModifyMesh(std::span<Quad> quads) = 0;
};

}  // namespace engine
