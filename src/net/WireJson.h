#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Converts records that list their WIRE_FIELDS to and from JSON. Reading matches names regardless of letter case,
// passes over unknown and null members, and throws at a member of the wrong kind.
namespace Fizzgrove::Wire {

using Json = nlohmann::ordered_json;

namespace detail {

template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;

// Takes the first name off a comma-separated list.
std::string_view NextName(std::string_view& names);
const Json* FindMember(const Json& object, std::string_view name);
void Expect(bool isRightKind, const char* kind);

// Servers are loose about quoting, so a number may come as text and a text as a number.
double ReadNumber(const Json& json);
int ReadInt(const Json& json);
std::string ReadText(const Json& json);

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
  if constexpr (detail::Optional<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (detail::List<T>) {
    Json rows = Json::array();
    for (const auto& row : value) rows.push_back(ToJson(row));
    return rows;
  } else if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else {
    Json object = Json::object();
    value.VisitFields([&](std::string_view names, const auto&... fields) {
      ((object[std::string(detail::NextName(names))] = ToJson(fields)), ...);
    });
    return object;
  }
}

template <class T>
void FromJson(const Json& json, T& value) {
  if constexpr (detail::Optional<T>) {
    FromJson(json, value.emplace());
  } else if constexpr (detail::List<T>) {
    detail::Expect(json.is_array(), "an array");
    value.clear();
    for (const Json& row : json) FromJson(row, value.emplace_back());
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = detail::ReadText(json);
  } else if constexpr (std::is_same_v<T, bool>) {
    value = json.get<bool>();
  } else if constexpr (std::is_floating_point_v<T>) {
    value = static_cast<T>(detail::ReadNumber(json));
  } else if constexpr (std::is_scalar_v<T>) {
    value = static_cast<T>(detail::ReadInt(json));
  } else {
    detail::Expect(json.is_object(), "an object");
    const auto read = [&](std::string_view name, auto& field) {
      if (const Json* member = detail::FindMember(json, name); member && !member->is_null()) FromJson(*member, field);
    };
    value.VisitFields([&](std::string_view names, auto&... fields) { (read(detail::NextName(names), fields), ...); });
  }
}

template <class T>
std::string Write(const T& value) {
  return ToJson(value).dump();
}

template <class T>
T Read(std::string_view text) {
  T value{};
  FromJson(Json::parse(text), value);
  return value;
}

}  // namespace Fizzgrove::Wire
