#pragma once

#include <climits>
#include <string_view>

#include "engine/core/Bounds.h"
#include "engine/io/Json.h"

// Describes a record whose field names are its JSON keys.
#define WIRE_FIELDS(...) \
  void Describe(engine::JsonFields& json) { Fizzgrove::CarryFields(json, #__VA_ARGS__, __VA_ARGS__); }

// The same for a record that adds fields to those of Base.
#define WIRE_FIELDS_AFTER(Base, ...)                         \
  void Describe(engine::JsonFields& json) {                  \
    Base::Describe(json);                                    \
    Fizzgrove::CarryFields(json, #__VA_ARGS__, __VA_ARGS__); \
  }

namespace Fizzgrove {

using engine::Bounded;
using engine::BoundedOr;
using engine::Bounds;

// `names` holds the fields' names, separated by commas. An empty optional is written as null.
template <class... Fields>
void CarryFields(engine::JsonFields& json, std::string_view names, Fields&... fields) {
  const auto nextName = [&names] {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    return name;
  };
  (json.operator()<Fields>(nextName(), fields), ...);
}

}  // namespace Fizzgrove
