/*
 * Draws a string with wrapping, outline, shadow and gradient, and keeps the result between frames.
 * Work is split in two: the layout depends on text, style and rectangle, the quads also on the
 * colour, and each is redone only when something it depends on has changed. Measuring the shown
 * size and drawing share the same cached layout. Opacity is applied while drawing, so a fade
 * rebuilds nothing.
 */
#include "engine/ui/Text.h"

#include "engine/core/Forever.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Glyphs.h"
#include "engine/layout/Properties.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

// Of the font size. The baseline lies so that capitals are centred on their line.
constexpr float kCapHeight = 0.7f;

// Towards a grey of the same lightness with a little slate in it, so that white turns pale and an outline dark.
Color Dimmed(const Color& color) {
  const float light = 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
  const float grey = 0.1f + 0.9f * light;
  // White becomes about (0.90, 0.86, 1) and black about (0.07, 0.07, 0.09). The target has the
  // colour's own alpha, so opacity does not change.
  return Lerp(color, Color{grey * 0.88f, grey * 0.84f, grey, color.a}, 0.85f);
}

}  // namespace

Vec2 PointOf(Align align) {
  // Relies on the order of the enumerators, three to a row from the top: TopRight is 2, so column
  // 2 and row 0 give (1, 1); Bottom is 7 and gives (0.5, 0).
  const int column = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
  return Vec2(column, 2 - row) / 2.0f;
}

// A text as it was last laid out, and its quads once it has been drawn.
struct Text::Cache {
  TextStyle style;
  Rect box;
  TextLayout layout;
  // Empty until the quads are built, so a new layout always has them built at its first drawing.
  std::optional<Color> color;
  std::vector<Quad> behind, faces;

  // Calls `visit` with each letter and its pen's place.
  void ForEachLetter(auto visit) const {
    const Vec2 anchor = PointOf(style.align);
    const float top = box.y + box.height * anchor.y + layout.Size().y * (1 - anchor.y);
    // The pen stands on the baseline. At font size 40 it lies 34 below the line's top, and
    // capitals 28 high leave 6 free above and below.
    Vec2 pen(0, top - layout.fontSize * (1 + kCapHeight) / 2);
    for (const auto& line : layout.lines) {
      pen.x = box.x + (box.width - line.width * layout.fontSize) * anchor.x;
      for (std::size_t index = line.first; index < line.end; ++index) {
        visit(layout.letters[index], pen);
        pen.x += layout.letters[index].advance * layout.fontSize;
      }
      pen.y -= layout.lineHeight * layout.fontSize;
    }
  }

  Quad* AddGlyph(std::vector<Quad>& quads, char32_t code, Vec2 pen, float outline, const Color& shade) const {
    // The outline is passed as a share of the full font size, not of the shrunk one.
    const auto& picture = Glyphs::PictureOf(style.font, code, layout.fontSize, outline / style.fontSize);
    if (!picture.region.texture) return nullptr;
    const Rect area =
        Rect::Between(pen + picture.area.Min() * layout.fontSize, pen + picture.area.Max() * layout.fontSize);
    // The pointer holds only until the next quad is added to the same vector.
    return &quads.emplace_back(Quad::Of(area, picture.region, shade));
  }

  void BuildQuads(const Color& faceColor) {
    color = faceColor;
    behind.clear();
    faces.clear();
    const auto shown = [this](const Color& each) { return style.dimmed ? Dimmed(each) : each; };
    const Color outline = shown(style.outlineColor);
    // All shadows go in before the first outline, and faces have a list of their own, so no shadow
    // or outline covers a neighbouring letter's face.
    if (style.shadow != Vec2(0)) {
      const Vec2 offset = style.shadow * (layout.fontSize / style.fontSize);
      const Color shade = style.shadowColor ? shown(*style.shadowColor) : outline;
      ForEachLetter(
          [&](const auto& letter, Vec2 pen) { AddGlyph(behind, letter.code, pen + offset, style.outline, shade); });
    }
    ForEachLetter([&](const auto& letter, Vec2 pen) {
      if (style.outline > 0) AddGlyph(behind, letter.code, pen, style.outline, outline);
      Quad* face = AddGlyph(faces, letter.code, pen, 0, shown(letter.color.value_or(faceColor)));
      // A letter coloured by a tag keeps its flat colour. For the others the blend runs from the
      // gradient's colour at the baseline to the face colour at the height of capitals, and
      // dimming comes after the blend.
      if (!face || !style.gradient || letter.color) return;
      for (Vertex& corner : face->corners) {
        corner.color = shown(
            Lerp(*style.gradient, faceColor, Clamp01((corner.position.y - pen.y) / (kCapHeight * layout.fontSize))));
      }
    });
  }
};

void Text::SetText(std::string_view text) {
  if (text_ == text) return;
  text_ = text;
  stale_ = true;
}

std::string Text::PlainText() const {
  std::string plain;
  for (const auto& [run, color] : TextLayout::Runs(text_)) plain += run;
  return plain;
}

Vec2 Text::PreferredSize() const {
  TextStyle unshrunk = style;
  unshrunk.fit = false;
  // Lays the text out on each call, outside the cache, and does not trim it, so the result may be
  // higher than the rectangle.
  return TextLayout(text_, unshrunk, object()->Size()).Size();
}

Vec2 Text::ShownSize() const { return Current().layout.Size(); }

void Text::Configure(const Properties& properties) {
  Renderer::Configure(properties);
  properties.Read("text", text_);
  properties.Read("font", style.font);
  properties.Read("fontSize", style.fontSize);
  properties.Read("align", style.align);
  properties.Read("wrap", style.wrap);
  properties.Read("fit", style.fit);
  properties.Read("lineSpacing", style.lineSpacing);
  properties.Read("outline", style.outline);
  properties.Read("outlineColor", style.outlineColor);
  properties.Read("shadow", style.shadow);
  // Left unset when the attribute is missing, which is what makes the shadow fall back on the
  // outline's colour.
  if (properties.Has("shadowColor")) style.shadowColor = properties.Get<Color>("shadowColor");
  if (properties.Has("gradient")) style.gradient = properties.Get<Color>("gradient");
  properties.Read("dimmed", style.dimmed);
  // The layout and the outline both divide by the font size.
  if (style.fontSize <= 0) properties.Fail("fontSize must be above 0");
}

Text::Cache& Text::Current() const {
  const Rect box = object()->LocalRect();
  // The stale flag must be tested first: it starts out true, and that keeps the empty cache from
  // being read. The cache holds no copy of the text, so a new text is noticed by this flag alone.
  if (std::exchange(stale_, false) || cache_->style != style || cache_->box != box) {
    TextLayout layout(text_, style, box.Size());
    layout.KeepWithin(box.Size(), style.align);
    cache_ = std::make_shared<Cache>(Cache{style, box, std::move(layout)});
  }
  return *cache_;
}

void Text::Draw(DrawList& list) {
  const Rect box = object()->LocalRect();
  // A fitted text stays within a box that has an area, so the box can stand for it here. Otherwise
  // it may reach outside and is drawn regardless.
  if (text_.empty() || (style.fit && !box.Empty() && !list.Sees(box))) return;
  Cache& cache = Current();
  // Compared at full opacity, so that a change of alpha does not rebuild the quads.
  if (cache.color != GetColor().WithAlpha(1)) cache.BuildQuads(GetColor().WithAlpha(1));
  const Color fade = Color().WithAlpha(Alpha());
  for (const Quad& quad : cache.behind) list.Add(quad, fade);

  const auto effect = Get<MeshEffect>();
  if (!effect || !effect->Enabled()) {
    for (const Quad& quad : cache.faces) list.Add(quad, fade);
    return;
  }
  // The effect changes a copy; working on the cached faces would add its change again in each
  // frame. The fade is multiplied in beforehand, so these quads are added without it. Shadows and
  // outlines do not pass through the effect.
  auto& faces = Forever<std::vector<Quad>>() = cache.faces;
  for (Quad& quad : faces) {
    for (Vertex& corner : quad.corners) corner.color = corner.color * fade;
  }
  effect->ModifyMesh(faces);
  for (const Quad& quad : faces) list.Add(quad);
}

}  // namespace engine
