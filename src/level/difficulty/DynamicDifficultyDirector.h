#pragma once

#include <memory>

#include "level/difficulty/DynamicDifficultyDirectorConfig.h"
#include "level/difficulty/RandomChipGenerator.h"

namespace Fizzgrove {

// Helps a player who falls behind: after each move it raises or lowers the emphasis of the board's colour generator.
// It keeps the tuning that it was made with, so a level never changes its rules half way.
class DynamicDifficultyDirector {
 public:
  explicit DynamicDifficultyDirector(std::shared_ptr<RandomChipGenerator> chipGenerator,
                                     const DynamicDifficultyDirectorConfig& config = {})
      : _chipGenerator(std::move(chipGenerator)), _config(config) {}

  void ApplyConfig(const DynamicDifficultyDirectorConfig& config) { _config = config; }

  // Both ratios are what is left of what the level started with.
  void OnMoveFinished(float remainingMoveRatio, float remainingObjectiveRatio);

  // Extra help, which grows as the last quarter of the moves runs out.
  int GetEmergencyFactor(float remainingMoveRatio) const;

 private:
  std::shared_ptr<RandomChipGenerator> _chipGenerator;
  DynamicDifficultyDirectorConfig _config;
};

}  // namespace Fizzgrove
