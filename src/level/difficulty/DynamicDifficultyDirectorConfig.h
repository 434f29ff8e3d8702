#pragma once

namespace Fizzgrove {

// The tuning of the difficulty director. The remote configuration overwrites the shared instance.
struct DynamicDifficultyDirectorConfig {
  // The player is behind while the share of moves left is below this much of the share of goal pieces left.
  float ProgressChaseDistance = 0.8f;
  // The director acts only once the share of moves left is below this; 0 switches it off.
  float BalancingActivationMoveRatio = 0;
  int DifficultyDecreaseMagnitude = 10;
  int DifficultyIncreaseMagnitude = 30;
  int MaxEmphasizeMagnitude = 30;

  static DynamicDifficultyDirectorConfig& GetInstance();

  void ApplyConfig(float activationRatio, int easierStep, int harderStep, int maxMagnitude, float chaseDistance);
  void Print() const;
};

}  // namespace Fizzgrove
