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

  // The most letters that are laid out; the rest of a longer text is left out. The whole 720 x 1280 screen holds some
  // 17,000 letters of half an em at 9.6 pixels, the smallest that a text of 32 shrinks to, so a box shows more only in
  // type too small to read. This many take a few hundred kilobytes, and well under a millisecond for each of the
  // twenty or so layouts of a text that shrinks as far as it may.
  static constexpr std::size_t kMostLetters = 20'000;

  // A side of `box` that is 0 sets no limit.
  TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

  // Leaves out what does not fit the box as laid out: the lines past its foot (past its head, for a text aligned to the
  // foot), and the letters of a line past its side.
  void KeepWithin(Vec2 box, Align align);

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
