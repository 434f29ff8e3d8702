#pragma once

#include <array>
#include <string>

namespace Fizzgrove {

// Why a level ended. Reports carry it for wins and quits as well as for losses.
enum class GameFailResultReason {
  None,
  Clear,
  UserManualQuitButton,
  ScoreNoStar,    // The moves ran out below the first star.
  MissionFailed,  // The moves ran out at or above the first star.
  NoMoreMoveCount,
  ShuffleLimit,  // No shuffle gave a playable board.
  NotMoveBlock,
  Other,  // The player declined to continue.
};

// The member's name, as reports spell it.
inline std::string ToString(GameFailResultReason reason) {
  constexpr std::array kNames{"None",         "Clear",         "UserManualQuitButton",
                              "ScoreNoStar",  "MissionFailed", "NoMoreMoveCount",
                              "ShuffleLimit", "NotMoveBlock",  "Other"};
  return kNames.at(static_cast<int>(reason));
}

}  // namespace Fizzgrove
