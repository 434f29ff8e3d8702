#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Strings.h"

namespace engine {

// What refuses a text from outside: a table of more rows than it may have, or a field past its bound. It fails the
// whole read, and says which bound and by how much, for the one warning that the reader gives.
class JsonRefusal : public std::length_error {
 public:
  using std::length_error::length_error;
};

// Carries a record to or from JSON by field name. A record lists its fields once, for both directions:
//
//   struct Row {
//     int id = 0;
//     std::vector<Reward> rewards;
//     void Describe(JsonFields& field) { field("id", id)("rewards", rewards); }
//   };
//
// A field may be a bool, number, enumeration (as its number), string, record, or an optional, vector or map (keyed by
// string or int) of those. Reading is lenient: a missing or null field keeps its value, and numbers and texts convert
// into each other. A field of the wrong shape fails the whole read. An empty optional is not written. A record that
// comes from outside may also have `void CheckBounds()`, which runs after each read of it and holds its numbers to
// what the game can use (engine/core/Bounds.h). One that comes in arrays may also give `kMostRows` and `kTable`, its
// name for the log: read with Json::ParseBounded, an array of more of them fails the whole read before any is made.
class JsonFields {
 public:
  using Node = nlohmann::ordered_json;
  using Visit = std::function<void(JsonFields&)>;

  bool IsReading() const { return reading_; }

  template <class T>
  JsonFields& operator()(std::string_view name, T& value) {
    if (Node* member = Member(name)) Child(*member, reading_).Carry(value);
    return *this;
  }
  template <class T>
  JsonFields& operator()(std::string_view name, std::optional<T>& value) {
    if (!reading_ && !value) return *this;
    if (Node* member = Member(name)) Child(*member, reading_).Carry(value);
    return *this;
  }

  void Carry(bool& value);
  void Carry(int& value);
  void Carry(std::int64_t& value);
  void Carry(float& value);
  void Carry(double& value);
  void Carry(std::string& value);
  void Carry(Node& value);

  template <class T>
  void Carry(T& value) {
    if constexpr (std::is_enum_v<T>) {
      int number = static_cast<int>(value);
      Carry(number);
      value = static_cast<T>(number);
    } else if (BeginObject()) {
      value.Describe(*this);
      if constexpr (requires { value.CheckBounds(); }) {
        if (reading_) value.CheckBounds();
      }
    }
  }
  template <class T>
  void Carry(std::optional<T>& value) {
    if (reading_ && !IsNull()) value.emplace();
    if (value) Carry(*value);
  }
  template <class T>
  void Carry(std::vector<T>& values) {
    if (reading_) values.clear();
    const std::size_t size = BeginArray(values.size());
    if constexpr (requires { T::kMostRows; }) {
      if (reading_ && boundRows_ && size > T::kMostRows) RefuseRows(T::kTable, size, T::kMostRows);
    }
    values.resize(size);
    for (std::size_t index = 0; index < values.size(); ++index) Child(Element(index), reading_).Carry(values[index]);
  }
  template <class Key, class T, class Order>
  void Carry(std::map<Key, T, Order>& values) {
    if (!BeginObject()) return;
    if (reading_) {
      values.clear();
      ForEachMember([&values](const std::string& name, JsonFields& member) { member.Carry(values[KeyOf<Key>(name)]); });
    } else {
      for (auto& [key, value] : values) Child(Append(fmt::format("{}", key)), false).Carry(value);
    }
  }

  // With `boundRows`, an array of records past their kMostRows fails the read. A read refused for a bound leaves why in
  // `refusal`, or logs it as a warning where there is none to take it.
  static bool Read(std::string_view text, const Visit& visit, bool boundRows = false, std::string* refusal = nullptr);
  static std::string Write(const Visit& visit, int indent);
  static std::vector<std::pair<std::string, std::string>> Flatten(const Visit& visit);

 private:
  JsonFields(Node& node, bool reading, bool boundRows = false)
      : node_(&node), reading_(reading), boundRows_(boundRows) {}
  JsonFields Child(Node& node, bool reading) const { return {node, reading, boundRows_}; }

  template <class Key>
  static Key KeyOf(const std::string& name) {
    if constexpr (std::is_same_v<Key, std::string>) {
      return name;
    } else {
      return Strings::ToInt(name).value();
    }
  }

  [[noreturn]] static void RefuseRows(std::string_view table, std::size_t rows, std::size_t most);
  bool IsNull() const;
  bool BeginObject();
  std::size_t BeginArray(std::size_t size);
  Node* Member(std::string_view name);
  Node& Append(std::string name);
  Node& Element(std::size_t index);
  void ForEachMember(const std::function<void(const std::string&, JsonFields&)>& visit);

  Node* node_;
  bool reading_;
  bool boundRows_;
};

namespace Json {

// Nothing for a text that is not JSON, is null, or is not of T's shape, or has a field past its bound (CheckBounds()).
// Why a bound refused it goes into `refusal` where one is given, and to the log as a warning otherwise.
template <class T>
std::optional<T> Parse(std::string_view text, std::string* refusal = nullptr) {
  std::optional<T> value = T();
  if (!JsonFields::Read(
          text, [&value](JsonFields& json) { json.Carry(*value); }, false, refusal))
    value.reset();
  return value;
}

// The same for a text from outside the game, such as a server's reply: an array of more records than their kMostRows
// fails it as well.
template <class T>
std::optional<T> ParseBounded(std::string_view text, std::string* refusal = nullptr) {
  std::optional<T> value = T();
  if (!JsonFields::Read(
          text, [&value](JsonFields& json) { json.Carry(*value); }, true, refusal))
    value.reset();
  return value;
}

// On one line unless `indent` is given.
template <class T>
std::string Write(const T& value, int indent = -1) {
  return JsonFields::Write([&value](JsonFields& json) { json.Carry(const_cast<T&>(value)); }, indent);
}

// The record's fields as texts, in order, as a form takes them.
template <class T>
std::vector<std::pair<std::string, std::string>> ToFields(const T& record) {
  return JsonFields::Flatten([&record](JsonFields& json) { json.Carry(const_cast<T&>(record)); });
}

}  // namespace Json
}  // namespace engine
