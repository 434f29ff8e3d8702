#pragma once

#include <array>
#include <string>
#include <string_view>

#include "level/parts/MapDataGeneratorDrop.h"

namespace Fizzgrove {

struct MapDataDropProbBlock : MapDataDropBlock {
  int prob = 0;
};

// The weights by which a generator draws every chip that it drops.
struct MapDataGeneratorSpecialDrop {
  // The chip code that each entry stands for. The level editor shows the same list.
  static constexpr std::array<std::string_view, 27> blockListNames = {
      "N1",  "N2",  "N3",  "N4",  "N5",  "N6",  "N1H", "N2H", "N3H", "N4H", "N5H", "N6H", "N1V", "N2V",
      "N3V", "N4V", "N5V", "N6V", "N1B", "N2B", "N3B", "N4B", "N5B", "N6B", "N0W", "N0L", "N0R"};

  // It has a place in the list but no chip type, so its entry is written as "0", which names no place when read: a
  // weight for it cannot be kept.
  static constexpr std::string_view kUnwritableCode = "N0L";

  // The position of a code in `blockListNames`, or -1.
  static int GetGeneratorSpecialBlockIndex(std::string_view code);

  std::array<MapDataDropProbBlock, blockListNames.size()> dropBlocks;
  int generatorParseX = 0;
  int generatorParseY = 0;
  int totalProb = 0;  // Summed up when the board is built.

  void SumWeights();

  // As in "GS|42=N1H-10:N0W-5"; empty when no entry has a weight.
  std::string GetJsonFormat() const;
};

}  // namespace Fizzgrove
