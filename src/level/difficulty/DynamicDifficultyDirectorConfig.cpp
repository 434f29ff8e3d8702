/*
 * Keeps one shared set of tuning values, replaces them as a group and prints them to the debug
 * log.
 */
#include "level/difficulty/DynamicDifficultyDirectorConfig.h"

#include "engine/core/Log.h"

namespace Fizzgrove {

DynamicDifficultyDirectorConfig& DynamicDifficultyDirectorConfig::GetInstance() {
  // Built on the first call with the header's defaults and kept until the program ends, so every
  // caller gets the same object.
  static DynamicDifficultyDirectorConfig instance;
  return instance;
}

// The parameters do not follow the order of the fields, and neighbours share a type, so swapped
// arguments would still compile.
void DynamicDifficultyDirectorConfig::ApplyConfig(float activationRatio, int easierStep, int harderStep,
                                                  int maxMagnitude, float chaseDistance) {
  BalancingActivationMoveRatio = activationRatio;
  DifficultyDecreaseMagnitude = easierStep;
  DifficultyIncreaseMagnitude = harderStep;
  MaxEmphasizeMagnitude = maxMagnitude;
  ProgressChaseDistance = chaseDistance;
}

void DynamicDifficultyDirectorConfig::Print() const {
  using engine::Log;
  Log::DebugInfo("------- Difficulty Director Config -------");
  Log::DebugInfo("ProgressChaseDistance: {}", ProgressChaseDistance);
  Log::DebugInfo("BalancingActivationMoveRatio: {}", BalancingActivationMoveRatio);
  Log::DebugInfo("DifficultyDecreaseMagnitude: {}", DifficultyDecreaseMagnitude);
  Log::DebugInfo("DifficultyIncreaseMagnitude: {}", DifficultyIncreaseMagnitude);
  Log::DebugInfo("MaxEmphasizeMagnitude: {}", MaxEmphasizeMagnitude);
  Log::DebugInfo("------- Difficulty Director Config End -------");
}

}  // namespace Fizzgrove
