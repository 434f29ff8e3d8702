#pragma once

#include <string>

namespace Fizzgrove {

// A level's game mode. The values are stored in the level table.
enum class GoalTarget {
  NotAssign = -1,
  Score,
  BringDown,
  Marzipath,
  RescueVS,
  RescueMouse,
  RescueGingerMan,
  BonusRoulette,
  BonusScore,
  Jelly,
  Digging,
  CollectCracker,
  Max,
};

// The member's name, as reports and tables spell it.
std::string ToString(GoalTarget value);

}  // namespace Fizzgrove
