/*
 * Writes the fixed first drops and the weighted drops of generators as level text, and finds and
 * sums the weighted entries.
 */
#include <fmt/format.h>

#include <algorithm>

#include "level/MapData.h"
#include "level/format/LevelText.h"

namespace Fizzgrove {

bool MapDataGeneratorDrop::IsAllRandomValue() const {
  return std::ranges::all_of(dropBlocks, &MapDataDropBlock::IsRandomPlainChip);
}

std::string MapDataGeneratorDrop::GetJsonFormat() const {
  if (IsAllRandomValue()) return "";
  std::vector<std::string> codes;
  for (const MapDataDropBlock& drop : dropBlocks) {
    // The place in the list is the order of dropping, so a random chip needs its "0": JoinFilled
    // would drop an empty part, and "N0" is refused when read.
    codes.push_back(drop.IsRandomPlainChip() ? "0" : MapData::GetChipJsonFormat(drop.chipType, drop.chipColor));
  }
  return fmt::format("{}{}={}", generatorParseX, generatorParseY, LevelText::JoinFilled(codes, ':'));
}

int MapDataGeneratorSpecialDrop::GetGeneratorSpecialBlockIndex(std::string_view code) {
  const auto found = std::ranges::find(blockListNames, code);
  // "N1H" gives 6 and "N0W" gives 24, counted from 0.
  return found == blockListNames.end() ? -1 : static_cast<int>(found - blockListNames.begin());
}

void MapDataGeneratorSpecialDrop::SumWeights() {
  // Starting from 0 lets the sum be taken again after weights change.
  totalProb = 0;
  for (const MapDataDropProbBlock& drop : dropBlocks) totalProb += drop.prob;
}

std::string MapDataGeneratorSpecialDrop::GetJsonFormat() const {
  std::vector<std::string> items;
  for (const MapDataDropProbBlock& drop : dropBlocks) {
    // Entries may be left out here because each one names its own chip code, unlike the fixed
    // drops, which go by position.
    if (drop.prob <= 0) continue;
    items.push_back(fmt::format("{}-{}", MapData::GetChipJsonFormat(drop.chipType, drop.chipColor), drop.prob));
  }
  if (items.empty()) return "";
  return fmt::format("GS|{}{}={}", generatorParseX, generatorParseY, LevelText::JoinFilled(items, ':'));
}

}  // namespace Fizzgrove
