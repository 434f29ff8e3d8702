#include "engine/ui/TextLayout.h"

#include <limits>

#include "engine/core/Strings.h"
#include "engine/draw/Glyphs.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.16f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.3f;
// A text with line breaks of its own shrinks this far before it takes further ones.
constexpr float kOwnLinesShare = 0.8f;

// Japanese and Chinese have no spaces, and break between any two characters but before these.
bool MayBreakBetween(char32_t before, char32_t after) {
  const auto unspaced = [](char32_t code) { return (code >= 0x3000 && code < 0xa000) || code >= 0xff00; };
  if (before == ' ') return true;
  return (unspaced(before) || unspaced(after)) &&
         std::u32string_view(U" 、。！？ー」）っゃゅょッャュョァィゥェォ!?").find(after) == std::u32string_view::npos;
}

constexpr float kEndless = std::numeric_limits<float>::max();

Vec2 LimitOf(Vec2 box) { return Vec2(box.x > 0 ? box.x : kEndless, box.y > 0 ? box.y : kEndless); }

}  // namespace

std::vector<std::pair<std::string_view, std::optional<Color>>> TextLayout::Runs(std::string_view text) {
  constexpr std::string_view kOpen = "<color=", kClose = "</color>";
  std::vector<std::pair<std::string_view, std::optional<Color>>> runs;
  std::vector<std::optional<Color>> colors{std::nullopt};
  // The first '>' at or past a point no later than `at`. It is looked for again only once `at` has passed it, so a
  // text full of '<' is read once, not once for each of them.
  std::size_t tagEnd = text.find('>');
  for (std::size_t at = 0; at < text.size();) {
    const std::string_view rest = text.substr(at);
    if (tagEnd < at) tagEnd = text.find('>', at);
    if (rest.starts_with(kOpen) && tagEnd != std::string_view::npos) {
      colors.push_back(Color::Parse(text.substr(at + kOpen.size(), tagEnd - at - kOpen.size())));
      at = tagEnd + 1;
    } else if (rest.starts_with(kClose)) {
      if (colors.size() > 1) colors.pop_back();
      at += kClose.size();
    } else {
      const std::size_t end = std::min(rest.find('<', 1), rest.size());
      // A '<' that opens no tag goes on with the run before it.
      if (!runs.empty() && runs.back().second == colors.back() &&
          runs.back().first.data() + runs.back().first.size() == rest.data()) {
        runs.back().first = text.substr(at - runs.back().first.size(), runs.back().first.size() + end);
      } else {
        runs.emplace_back(rest.substr(0, end), colors.back());
      }
      at += end;
    }
  }
  return runs;
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box)
    : fontSize(style.fontSize), lineHeight(kLineHeight * style.lineSpacing) {
  for (const auto& [run, color] : Runs(text)) {
    // No letter takes more than four bytes.
    const std::size_t room = kMostLetters - letters.size();
    for (const char32_t code : Strings::Decode(Strings::LettersWithin(run, room * 4))) {
      if (letters.size() == kMostLetters) break;
      if (code >= ' ' || code == '\n')
        letters.push_back({code, code == '\n' ? 0 : Glyphs::Advance(style.font, code), color});
    }
    if (letters.size() == kMostLetters) break;
  }
  const Vec2 limit = LimitOf(box);
  if (style.fit && text.find('\n') != std::string_view::npos) {
    Break(kEndless);
    const float share = (limit.x - 1) / std::max(Size().x, 1.0f);
    if (share < 1 && share >= kOwnLinesShare) fontSize *= share;
  }
  while (true) {
    const bool wordsAreWhole = Break(style.wrap && box.x > 0 ? box.x / fontSize : kEndless);
    const bool fits = wordsAreWhole && Size().x <= limit.x && Size().y <= limit.y;
    if (fits || !style.fit || fontSize <= style.fontSize * kSmallestShare) break;
    fontSize *= kShrinkStep;
  }
}

void TextLayout::KeepWithin(Vec2 box, Align align) {
  const Vec2 limit = LimitOf(box);
  const auto height = [this](std::size_t count) { return (1 + lineHeight * static_cast<float>(count - 1)) * fontSize; };
  std::size_t count = lines.size();
  while (count > 0 && height(count) > limit.y) --count;
  // A text held to the foot of its box, as a log is, shows its last lines.
  if (PointOf(align).y == 0) lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(count));
  lines.resize(count);
  for (Line& line : lines) {
    while (line.end > line.first && line.width * fontSize > limit.x) line.width -= letters[--line.end].advance;
  }
}

Vec2 TextLayout::Size() const {
  if (lines.empty()) return Vec2(0);
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return Vec2(width, 1 + lineHeight * static_cast<float>(lines.size() - 1)) * fontSize;
}

void TextLayout::AddLine(std::size_t first, std::size_t end) {
  while (end > first && letters[end - 1].code == ' ') --end;
  float width = 0;
  for (std::size_t index = first; index < end; ++index) width += letters[index].advance;
  lines.push_back({first, end, width});
}

bool TextLayout::Break(float maxWidth) {
  lines.clear();
  bool wordsAreWhole = true;
  for (std::size_t first = 0; first <= letters.size();) {
    std::size_t end = first, lastBreak = first;
    for (float width = 0; end < letters.size() && letters[end].code != '\n'; ++end) {
      if (end > first && MayBreakBetween(letters[end - 1].code, letters[end].code)) lastBreak = end;
      width += letters[end].advance;
      if (width > maxWidth && end > first && letters[end].code != ' ') break;
    }
    const bool overflowed = end < letters.size() && letters[end].code != '\n';
    if (overflowed && lastBreak > first) end = lastBreak;
    wordsAreWhole &= !overflowed || lastBreak > first;
    AddLine(first, end);
    first = overflowed ? end : end + 1;
  }
  return wordsAreWhole;
}

}  // namespace engine
