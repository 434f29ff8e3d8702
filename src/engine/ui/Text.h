#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Renderer.h"

namespace engine {

// Which face is tried first; a character that it lacks comes from the others.
enum class Font { Default, Korean, Japanese };
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The point of a rectangle that an alignment names, in fractions from the bottom left.
Vec2 PointOf(Align align);

// Each field is an attribute of <text>.
struct TextStyle {
  Font font = Font::Default;
  float fontSize = 32;
  Align align = Align::Center;
  bool wrap = true;
  bool fit = true;  // Shrinks until it fits the rectangle.
  float lineSpacing = 1;
  float outline = 0;
  Color outlineColor = Color::Black();
  Vec2 shadow{0};  // The offset of a copy behind the text; it has the outline's colour unless given its own.
  std::optional<Color> shadowColor;
  std::optional<Color> gradient;  // The colour at the foot of each line.
  bool dimmed = false;            // Greys every colour, as on a disabled button.

  bool operator==(const TextStyle&) const = default;
};

// <text>: text in its object's rectangle; a side of length 0 sets no limit. <color=#rrggbb>..</color> colours a part.
class Text : public Renderer {
 public:
  TextStyle style;

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  void SetNumber(long long number) { SetText(std::to_string(number)); }
  // Without its tags.
  std::string PlainText() const;
  // The room that it needs at its full font size, wrapped to the rectangle's width.
  Vec2 PreferredSize() const;
  // The room that it takes as shown.
  Vec2 ShownSize() const;

  void Configure(const Properties& properties) override;
  void Draw(DrawList& list) override;
  std::size_t Look() const override { return std::hash<std::string>{}(text_); }

 private:
  struct Cache;
  // Lays the text out anew if it, its style or its rectangle has changed.
  Cache& Current() const;

  std::string text_;
  mutable std::shared_ptr<Cache> cache_;
  mutable bool stale_ = true;
};

}  // namespace engine
