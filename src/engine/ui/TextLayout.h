#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"

namespace engine {

// A text broken into lines.
struct TextLayout {
  struct Letter {
    char32_t code;
    float advance;  // In units of the font size.
    std::optional<Color> color;
  };
  struct Line {
    std::size_t first, end;
    float width;  // In units of the font size.
  };

  // A side of `box` that is 0 sets no limit.
  TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

  // The pieces of a text between its tags, each with its own colour if it has one.
  static std::vector<std::pair<std::string_view, std::optional<Color>>> Runs(std::string_view text);

  Vec2 Size() const;

  std::vector<Letter> letters;
  std::vector<Line> lines;
  float fontSize;
  float lineHeight;  // In units of the font size.

 private:
  // False when it had to break inside a word.
  bool Break(float maxWidth);
  void AddLine(std::size_t first, std::size_t end);
};

}  // namespace engine
