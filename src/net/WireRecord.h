#pragma once

#include <climits>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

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

// The fields of a record that comes from outside, listed once for reading, writing and CheckBounds(): each number with
// the range that the game can use, or kAsSent, and every other field plain. A number listed as plain, or a plain field
// given a range, does not compile.
//
//   WIRE_CHECKED("coin table", WIRE_NUMBER(lid, {1, INT_MAX}), WIRE_NUMBER(coin, kAmountRange), WIRE_FIELD(name))
#define WIRE_CHECKED(source, ...)                           \
  void Describe(engine::JsonFields& json) {                 \
    [[maybe_unused]] Fizzgrove::CheckedFields list{json};   \
    __VA_ARGS__;                                            \
  }                                                         \
  void CheckBounds() {                                      \
    [[maybe_unused]] Fizzgrove::CheckedFields list{source}; \
    __VA_ARGS__;                                            \
  }

// The same for a record that adds fields to those of Base, whose own are read and checked first.
#define WIRE_CHECKED_AFTER(Base, source, ...)                                         \
  void Describe(engine::JsonFields& json) {                                           \
    Base::Describe(json);                                                             \
    [[maybe_unused]] Fizzgrove::CheckedFields list{json};                             \
    __VA_ARGS__;                                                                      \
  }                                                                                   \
  void CheckBounds() {                                                                \
    if constexpr (requires(Base & base) { base.CheckBounds(); }) Base::CheckBounds(); \
    [[maybe_unused]] Fizzgrove::CheckedFields list{source};                           \
    __VA_ARGS__;                                                                      \
  }

// A row of a table, which also names the most rows that a table of them may have: a reply or a file with more is
// refused whole, before any row is made (engine/io/Json.h).
#define WIRE_ROW(table, mostRows, ...)               \
  static constexpr std::string_view kTable = table;  \
  static constexpr std::size_t kMostRows = mostRows; \
  WIRE_CHECKED(table, __VA_ARGS__)

// One field of WIRE_CHECKED: a number with its range (a Bounds, or kAsSent), or any other field.
#define WIRE_NUMBER(field, ...) list.Number(#field, field, __VA_ARGS__)
#define WIRE_FIELD(field) list.Other(#field, field)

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
// An option that names a level from which something opens; one past the most levels opens it never.
inline constexpr Bounds<int> kFromLevelRange{0, kMostLevels + 1};
// An option that counts minutes, hours, tries or ads, and is only compared.
inline constexpr Bounds<int> kCountRange{0, INT_MAX};
// An option that gives an event's window, or the gap between two, in days. A century is longer than any event that a
// player would see, and two of them added up stay an int.
inline constexpr Bounds<int> kEventDaysRange{0, 36'525};
// The moves that the dynamic difficulty adds to a level or takes from it.
inline constexpr Bounds<int> kMoveChangeRange{-kMostMoves, kMostMoves};

// The most rows of a tuning table: coins, options, events and their rewards, block-collect steps, the two move
// balances, interstitial rules, the Christmas tables and the daily quests. The largest that ships has 36 rows and the
// option table 28, while the game reads about sixty option keys; a thousand leaves more than twenty-five times the
// room, and a draw over a thousand rows, each weighing at most kWeightRange.most, still adds up to an int.
inline constexpr std::size_t kMostTuningRows = 1'000;
// The most level headers: one for each level that the level limit can reach.
inline constexpr std::size_t kMostLevelRows = kMostLevels;
// The most boards. The shipped table has 135 boards for 120 levels, and no level more than 3; twice as many boards as
// levels at the highest level limit leaves room for a game of many more multi-board levels than that.
inline constexpr std::size_t kMostBoardRows = 2 * kMostLevelRows;
// The most rows of the version list. The game knows 14 tables and asks for every name that it does not know, all in
// one request; a hundred keeps that request short.
inline constexpr std::size_t kMostTableVersions = 100;

// A number that is only compared, never paid out, added up or used as a size: an id, a date, a star score, a kind. It
// is taken as it comes.
struct AsSent {};
inline constexpr AsSent kAsSent;

template <class T>
concept WireNumber = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <class T>
inline constexpr bool kHoldsNumbers = WireNumber<T>;
template <class T>
inline constexpr bool kHoldsNumbers<std::optional<T>> = WireNumber<T>;

// Reads or writes the fields of a WIRE_CHECKED list, or holds its numbers to their ranges.
class CheckedFields {
 public:
  explicit CheckedFields(engine::JsonFields& json) : json_(&json) {}
  explicit CheckedFields(std::string_view source) : source_(source) {}

  template <class T>
  requires std::is_arithmetic_v<T>
  void Number(std::string_view name, T& value, Bounds<std::type_identity_t<T>> range) {
    if (json_) {
      json_->operator()<T>(name, value);
    } else {
      value = Bounded(source_, name, value, range);
    }
  }
  template <WireNumber T>
  void Number(std::string_view name, T& value, AsSent) {
    if (json_) json_->operator()<T>(name, value);
  }
  // A number from outside is listed with its range, or with kAsSent: as a plain field it is not a candidate. As in
  // CarryFields, an empty optional is written as null, which the server's copy of the player record expects.
  template <class T>
  requires(!kHoldsNumbers<T>) void Other(std::string_view name, T& value) {
    if (json_) json_->operator()<T>(name, value);
  }

 private:
  engine::JsonFields* json_ = nullptr;
  std::string_view source_;
};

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
