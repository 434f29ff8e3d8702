/*
 * Translates chips to and from their codes in level text, and chip types to and from powerups. One
 * constant table holds the pairs, and FindCode searches it by whichever column the caller has, so
 * reading and writing share the same rows. A value without a row ends in a fallback such as None.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "level/MapData.h"
#include "level/format/LevelText.h"

namespace Fizzgrove {
namespace {

// A chip code is "N", a colour digit (0 for chips without a colour) and the kind's letter.
struct ChipCode {
  ChipType type;
  Powerup power;
  std::string_view letter;
  bool hasColor;
};

constexpr ChipCode kChipCodes[] = {
    {ChipType::SimpleChip, Powerup::None, "", true},
    {ChipType::SimpleBomb, Powerup::SimpleBomb, "B", true},
    {ChipType::HBomb, Powerup::ColorHBomb, "H", true},
    {ChipType::VBomb, Powerup::ColorVBomb, "V", true},
    {ChipType::Chip2x2, Powerup::Chip2x2, "C", true},
    {ChipType::RainbowBomb, Powerup::RainbowBomb, "W", false},
    {ChipType::BringDown, Powerup::BringDownObject, "D", false},
    {ChipType::ChamelonChip, Powerup::Chameleon, "R", false},
    {ChipType::OreoCracker, Powerup::OreoCracker, "O", false},
};

// Value is deduced from both arguments, so they must agree exactly: a plain string literal does
// not compile for `letter`. The first matching row wins.
template <typename Value>
const ChipCode* FindCode(Value ChipCode::*field, Value value) {
  const ChipCode* code = std::ranges::find(kChipCodes, value, field);
  return code == std::end(kChipCodes) ? nullptr : code;
}

}  // namespace

ChipType MapData::GetChipTypeFromString(std::string_view code) {
  if (code == "E") return ChipType::Empty;
  const ChipCode* kind = FindCode(&ChipCode::letter, LevelText::From(code, 2));
  const int color = GetChipColorFromString(code);
  const bool isColor = color >= 1 && color <= MaxBlockColor;
  // "N1H" leaves "H" with colour 1 and gives HBomb. "N0" is refused because a plain chip needs a
  // colour, and "N3W" because a colourless kind needs the 0.
  if (kind && (kind->hasColor ? isColor : code.starts_with("N0"))) return kind->type;
  engine::Log::Warning("not yet supported block name : {}", code);
  return ChipType::None;
}

int MapData::GetChipColorFromString(std::string_view code) {
  return code.starts_with('N') ? LevelText::DigitAt(code, 1).value_or(0) : 0;
}

std::string MapData::GetChipJsonFormat(ChipType chipType, int chipID) {
  if (chipType == ChipType::None) return "0";
  if (chipType == ChipType::Empty) return "E";
  const ChipCode* kind = FindCode(&ChipCode::type, chipType);
  // A type without a row loses its kind here and is written like a plain chip.
  if (!kind) return fmt::format("N{}", chipID);
  return fmt::format("N{}{}", kind->hasColor ? chipID : 0, kind->letter);
}

ChipType MapData::GetChipTypeFromPower(Powerup power) {
  // Powerup::None finds the first row, so it gives SimpleChip, not None.
  const ChipCode* kind = FindCode(&ChipCode::power, power);
  return kind ? kind->type : ChipType::None;
}

Powerup MapData::ChipTypeToPowerup(ChipType chipType) {
  const ChipCode* kind = FindCode(&ChipCode::type, chipType);
  return kind ? kind->power : Powerup::None;
}

Powerup MapData::GetPowerupFromLetter(char letter) {
  // A view of one character never equals the empty letter of SimpleChip.
  const ChipCode* kind = FindCode(&ChipCode::letter, std::string_view(&letter, 1));
  return kind ? kind->power : Powerup::None;
}

}  // namespace Fizzgrove
