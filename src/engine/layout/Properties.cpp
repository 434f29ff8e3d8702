/*
 * Turns the attribute text of a layout node into typed values. Raw looks an attribute up and marks
 * it as used, a parser yields an optional, and Convert turns an empty optional into a LayoutError
 * through Fail. The scalar overloads go through ReadOne and the parsed lists through ReadList, so
 * a new type needs little more than a parser that returns an optional. Properties keeps a bare
 * pointer to its node, which must outlive it.
 */
#include "engine/layout/Properties.h"

#include "engine/core/Strings.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutLibrary.h"

namespace engine {
namespace {

std::optional<bool> ToBool(std::string_view text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

// Two layers of "nothing" are at work: an empty or "none" name gives a filled optional holding a
// null pointer, a valid way to clear a picture, while an unknown name gives an empty optional and
// so an error.
std::optional<const Sprite*> ToSprite(std::string_view name) {
  const Sprite* sprite = Sprite::Find(name);
  return sprite || name.empty() || name == "none" ? std::optional(sprite) : std::nullopt;
}

// Fail throws, so the optional is known to hold a value when it is dereferenced.
auto Convert(const Properties& properties, std::string_view key, std::string_view text, auto parse) {
  const auto value = parse(text);
  if (!value) properties.Fail(fmt::format("\"{}\" is not a valid {}", text, key));
  return *value;
}

void ReadOne(const Properties& properties, std::string_view key, auto& value, auto parse) {
  if (const std::string* text = properties.Raw(key)) value = Convert(properties, key, *text, parse);
}

void ReadList(const Properties& properties, std::string_view key, auto& values, auto parse) {
  const std::string* text = properties.Raw(key);
  if (!text) return;
  // A list that is present replaces the caller's defaults instead of adding to them. A bad word
  // throws after this point, so the caller's list may then be partly filled.
  values.clear();
  for (const auto& word : Strings::Words(*text)) values.push_back(Convert(properties, key, word, parse));
}

// Exactly kCount numbers, or one for all of them.
template <std::size_t kCount>
std::optional<std::array<float, kCount>> ToNumbers(std::string_view text) {
  const auto words = Strings::Words(text);
  if (words.size() != 1 && words.size() != kCount) return std::nullopt;
  std::array<float, kCount> numbers{};
  for (std::size_t index = 0; index < kCount; ++index) {
    // With one word the remainder is 0 for all places, so "4" read as four numbers gives 4 4 4 4.
    // No words at all were turned away above, which also keeps the divisor from being 0.
    const auto number = Strings::ToFloat(words[index % words.size()]);
    if (!number) return std::nullopt;
    numbers[index] = *number;
  }
  return numbers;
}

}  // namespace

const std::string* Properties::Raw(std::string_view key) const {
  const auto* attribute = node_->Find(key);
  if (!attribute) return nullptr;
  attribute->used = true;
  return &attribute->value;
}

void Properties::Read(std::string_view key, bool& value) const { ReadOne(*this, key, value, ToBool); }
void Properties::Read(std::string_view key, int& value) const { ReadOne(*this, key, value, Strings::ToInt); }
void Properties::Read(std::string_view key, float& value) const { ReadOne(*this, key, value, Strings::ToFloat); }
void Properties::Read(std::string_view key, Color& value) const { ReadOne(*this, key, value, Color::Parse); }
void Properties::Read(std::string_view key, const Sprite*& value) const { ReadOne(*this, key, value, ToSprite); }

void Properties::Read(std::string_view key, std::string& value) const {
  const std::string* text = Raw(key);
  if (!text) return;
  // Escaped line breaks are replaced in literal text alone; a translation is taken as its source
  // gives it.
  if (!text->starts_with('@')) {
    value = Strings::Replace(*text, "\\n", "\n");
    return;
  }
  const auto& source = LayoutLibrary::Get().textSource;
  const auto translated = source ? source(std::string_view(*text).substr(1)) : std::nullopt;
  if (!translated) Fail(fmt::format("there is no text \"{}\"", *text));
  value = *translated;
}

void Properties::Read(std::string_view key, Vec2& value) const {
  // Starting from the present numbers lets the assignment below run even when the attribute is
  // absent: it then writes back what was there.
  std::array numbers{value.x, value.y};
  ReadOne(*this, key, numbers, ToNumbers<2>);
  value = {numbers[0], numbers[1]};
}

void Properties::Read(std::string_view key, Insets& value) const {
  std::array numbers{value.left, value.top, value.right, value.bottom};
  ReadOne(*this, key, numbers, ToNumbers<4>);
  value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Properties::Read(std::string_view key, std::vector<int>& values) const {
  ReadList(*this, key, values, Strings::ToInt);
}
void Properties::Read(std::string_view key, std::vector<float>& values) const {
  ReadList(*this, key, values, Strings::ToFloat);
}
void Properties::Read(std::string_view key, std::vector<Color>& values) const {
  ReadList(*this, key, values, Color::Parse);
}
void Properties::Read(std::string_view key, std::vector<const Sprite*>& values) const {
  ReadList(*this, key, values, ToSprite);
}

void Properties::Read(std::string_view key, std::vector<std::string>& values) const {
  if (const std::string* text = Raw(key)) values = Strings::Words(*text);
}

std::vector<Properties> Properties::Children(std::string_view tag) const {
  std::vector<Properties> children;
  for (const auto& detail : node_->details) {
    if (detail.tag == tag) children.emplace_back(detail);
  }
  return children;
}

// The name is looked up with Find, not Raw, so reporting an error doesn't mark it as used. A
// message reads like "file: <tag name>: problem".
void Properties::Fail(std::string_view problem) const {
  const auto* name = node_->Find("name");
  throw LayoutError(fmt::format("{}: <{}{}>: {}", node_->file, node_->tag, name ? " " + name->value : "", problem));
}

}  // namespace engine
