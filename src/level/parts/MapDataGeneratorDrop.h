#pragma once

#include <array>
#include <string>

#include "level/ChipType.h"

namespace Fizzgrove {

// A chip that a generator drops.
struct MapDataDropBlock {
  ChipType chipType = ChipType::SimpleChip;
  int chipColor = 0;  // 1 to 6, or 0 for a random colour.

  bool IsRandomPlainChip() const { return chipType == ChipType::SimpleChip && chipColor == 0; }
};

// The chips that a generator drops first, in order. After them it drops random ones.
struct MapDataGeneratorDrop {
  static constexpr int kLength = 7;

  std::array<MapDataDropBlock, kLength> dropBlocks;
  int generatorParseX = 0;
  int generatorParseY = 0;

  bool IsAllRandomValue() const;

  // As in "40=N1:N2H:0:0:0:0:0"; empty when every drop is random.
  std::string GetJsonFormat() const;
};

}  // namespace Fizzgrove
