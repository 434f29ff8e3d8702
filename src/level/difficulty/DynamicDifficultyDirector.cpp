/*
 * Turns the standing of a level after a move into emphasis on its chip generator. A player behind
 * the expected pace gets more, up to a ceiling, and one who keeps pace loses some.
 */
#include "level/difficulty/DynamicDifficultyDirector.h"

#include <algorithm>

namespace Fizzgrove {

void DynamicDifficultyDirector::OnMoveFinished(float remainingMoveRatio, float remainingObjectiveRatio) {
  if (!_chipGenerator || remainingMoveRatio >= _config.BalancingActivationMoveRatio) return;

  const bool isBehind = remainingMoveRatio < _config.ProgressChaseDistance * remainingObjectiveRatio;
  if (!isBehind) return _chipGenerator->ReduceEmphasizeLevel(_config.DifficultyIncreaseMagnitude);

  const int help = _config.DifficultyDecreaseMagnitude + GetEmergencyFactor(remainingMoveRatio);
  // The ceiling holds for the sum: at magnitude 20 of 30, a help of 15 adds 10.
  const int room = _config.MaxEmphasizeMagnitude - _chipGenerator->EmphasizeMagnitude();
  _chipGenerator->AddEmphasizeLevel(std::min(help, room));
}

int DynamicDifficultyDirector::GetEmergencyFactor(float remainingMoveRatio) const {
  constexpr double kEmergencyMoveRatio = 0.25;
  constexpr double kGain = 10;
  constexpr double kRoundingSlack = 1e-4;  // So that a ratio of 0.2 gives 5 and not 4.999.
  const double factor = (kEmergencyMoveRatio - remainingMoveRatio) * kGain * _config.DifficultyDecreaseMagnitude;
  // With more than a quarter of the moves left the product is negative, and the floor of 0 keeps
  // it from reducing the regular help.
  return std::max(0, static_cast<int>(factor + kRoundingSlack));
}

}  // namespace Fizzgrove
