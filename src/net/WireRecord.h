#pragma once

#include <climits>
#include <cstddef>
#include <optional>
#include <string>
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
// the range that the game can use, or kAsSent, each text with the most bytes that the game takes of it, and every other
// field plain. A number or a text listed as plain, or a plain field given a range, does not compile.
//
//   WIRE_CHECKED("coin table", WIRE_NUMBER(lid, {1, INT_MAX}), WIRE_NUMBER(coin, kAmountRange),
//                WIRE_TEXT(name, kMostNameBytes))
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

// One field of WIRE_CHECKED: a number with its range (a Bounds, or kAsSent), a text with its most bytes, or any other
// field. A longer text fails the read of the whole text that holds it, as a table past its rows does; a cut text is
// cut to its bound instead, at the end of a letter.
#define WIRE_NUMBER(field, ...) list.Number(#field, field, __VA_ARGS__)
#define WIRE_TEXT(field, mostBytes) list.Text(#field, field, mostBytes)
#define WIRE_CUT_TEXT(field, mostBytes) list.CutText(#field, field, mostBytes)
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

// The most bytes of the texts of the tables and replies. A row or reply with a longer one is refused whole, so that
// what is stored stays; a support notice's message is cut instead. What the game's own tables, levels and texts hold
// is far below each, and none of them sizes anything by more than it can hold.
//
// Names, keys, ids, dates, prices, flags, a country, an A/B group, a reply's result, a board's road, colour weights and
// tutorial points, and a level header's goal and mode texts: the longest that ships has 40 bytes (an option's id), a
// level's goal text with four goals and its mode text with every number at its widest about 110.
inline constexpr std::size_t kMostNameBytes = 256;
// A text for people: an event's description, a text of the server's that the game shows. The longest of the game's own
// texts has 175 letters; 4 KiB hold more than 1,300 letters of three bytes, more than a popup can show.
inline constexpr std::size_t kMostProseBytes = 4 << 10;
// The cells of a board. Every cell of a 9 x 9 board with every layer that the level text can write, each number of one
// digit as the format has them, takes some 83 bytes and the board 6.8 KB; the largest board that ships takes 754.
inline constexpr std::size_t kMostBoardBytes = 16 << 10;
// The drop lists of a board. Every cell a generator of weighted drops that lists all 27 chips, each with a weight of
// six digits (the most that kWeightRange allows), takes some 302 bytes and the board 24.5 KB.
inline constexpr std::size_t kMostDropBytes = 64 << 10;
// The moving or the rotating parts of a board: one at each of its 81 cells takes under 700 bytes.
inline constexpr std::size_t kMostBoardPartsBytes = 2 << 10;
// The marks of the server's copy of the player record: a name for each event pack bought and each free spin taken,
// some tens of them.
inline constexpr std::size_t kMostBackupMarksBytes = 64 << 10;
// A web address from outside: a store page, a picture or the folder of pictures, an ad's landing page, its file or its
// postback. Those that the game is sent take under 100 bytes; browsers and web servers commonly refuse an address past
// 2 KiB, and the feed's folder of pictures goes into the analytics events, which are kept on disk until they are sent.
inline constexpr std::size_t kMostAddressBytes = 2 << 10;
// A support notice's message, cut past this. The popup's message panel holds some three lines of 40 letters at its
// type size and under 1,500 letters at the smallest that a text shrinks to; 1 KiB is 1,024 Latin letters or 341
// Korean or Japanese ones.
inline constexpr std::size_t kMostNoticeBytes = 1 << 10;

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
template <class T>
inline constexpr bool kIsText = std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>;

// Fails the read that holds the text, which is past its bound, saying so (engine::JsonRefusal).
[[noreturn]] void RefuseText(std::string_view source, std::string_view field, std::size_t bytes, std::size_t most);
// Logs that the text is past its bound and cuts it there.
void CutText(std::string_view source, std::string_view field, std::string& text, std::size_t most);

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
  template <class T>
  requires kIsText<T>
  void Text(std::string_view name, T& value, std::size_t most) {
    if (json_) {
      json_->operator()<T>(name, value);
    } else if (const std::string* text = Held(value); text && text->size() > most) {
      RefuseText(source_, name, text->size(), most);
    }
  }
  void CutText(std::string_view name, std::string& value, std::size_t most) {
    if (json_) {
      json_->operator()(name, value);
    } else if (value.size() > most) {
      Fizzgrove::CutText(source_, name, value, most);
    }
  }
  // A number or a text from outside is listed with its bound: as a plain field it is not a candidate. As in
  // CarryFields, an empty optional is written as null, which the server's copy of the player record expects.
  template <class T>
  requires(!kHoldsNumbers<T> && !kIsText<T>) void Other(std::string_view name, T& value) {
    if (json_) json_->operator()<T>(name, value);
  }

 private:
  static const std::string* Held(const std::string& text) { return &text; }
  static const std::string* Held(const std::optional<std::string>& text) { return text ? &*text : nullptr; }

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
