#pragma once

#include <array>

#include "board/ScoreType.h"

namespace Fizzgrove {

// The score table.
class ScoreManager {
 public:
  static constexpr int baseBlockScore = 20;  // For each further chip of a long match.
  static constexpr std::array<int, static_cast<int>(ScoreType::Max)> scoreArray = {
      60,   60,              // A match of three; a chip crushed by a special.
      120,  200,  120, 200,  // Making a special.
      120,  200,  120, 200,  // Setting one off.
      240,  240,  320, 520,  // Combinations with a 2x2 chip,
      320,  240,  520,       // with a line bomb,
      400,  600,  800,       // and the rest.
      3000, 4000,            // A move left over; a goal item.
  };

  static constexpr int GetScoreUnit(ScoreType scoreType) {
    return scoreType == ScoreType::None ? 0 : scoreArray.at(static_cast<int>(scoreType));
  }
};

}  // namespace Fizzgrove
