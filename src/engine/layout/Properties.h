#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

namespace engine {

class Sprite;
struct LayoutNode;

// The attributes of a layout element. Each Read leaves its value alone when the attribute is absent, and throws an
// error naming the file when it is malformed. An attribute that nothing reads is an error too.
class Properties {
 public:
  explicit Properties(const LayoutNode& node) : node_(&node) {}

  bool Has(std::string_view key) const { return Raw(key) != nullptr; }
  // As written; null when absent.
  const std::string* Raw(std::string_view key) const;

  void Read(std::string_view key, bool& value) const;
  void Read(std::string_view key, int& value) const;
  void Read(std::string_view key, float& value) const;
  void Read(std::string_view key, std::string& value) const;  // "@KEY" is translated; "\n" breaks the line.
  void Read(std::string_view key, Vec2& value) const;         // "x y", or one number for both.
  void Read(std::string_view key, Insets& value) const;       // "left top right bottom", or one number for all.
  void Read(std::string_view key, Color& value) const;
  void Read(std::string_view key, const Sprite*& value) const;
  // Lists are separated by spaces.
  void Read(std::string_view key, std::vector<int>& values) const;
  void Read(std::string_view key, std::vector<float>& values) const;
  void Read(std::string_view key, std::vector<std::string>& values) const;
  void Read(std::string_view key, std::vector<Color>& values) const;
  void Read(std::string_view key, std::vector<const Sprite*>& values) const;

  // By member name (for values up to kLast) or by number.
  template <int kLast = 63, class E>
  requires std::is_enum_v<E>
  void Read(std::string_view key, E& value) const {
    if (const std::string* text = Raw(key)) {
      const std::optional<E> member = ParseEnum<E, -1, kLast>(*text);
      value = member ? *member : static_cast<E>(Get(key, 0));
    }
  }

  template <class T>
  T Get(std::string_view key, T fallback = {}) const {
    Read(key, fallback);
    return fallback;
  }

  // The element's <data> children, for lists of records.
  std::vector<Properties> Rows() const { return Children("data"); }
  std::vector<Properties> Children(std::string_view tag) const;

  const LayoutNode& Node() const { return *node_; }
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  const LayoutNode* node_;
};

}  // namespace engine
