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

// What a row may grant at once: coins, items, points or seconds. Balances stop at the top of int by themselves.
inline constexpr Bounds<int> kAmountRange{0, INT_MAX};
// The weight of one choice in a draw, as level text has it. Eight slices of a wheel, or a few thousand rows, still add
// up to an int.
inline constexpr Bounds<int> kWeightRange{0, 100'000};
// The most levels that the map and the records are made for. The lobby builds an episode of its map for every twenty
// levels, some 14 KB each, and the player record saves a score and a star count for every level passed, so this many
// take about 70 MB; ten times as many would take most of a small machine's memory, and the top of an int hundreds of
// gigabytes.
inline constexpr int kMostLevels = 100'000;
// The moves of a level, and those that the dynamic difficulty adds or takes, so that no sum of them overflows and the
// end-of-level bonus, which spends the moves left one by one, ends in reasonable time.
inline constexpr int kMostMoves = 9'999;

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
