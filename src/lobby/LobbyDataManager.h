#pragma once

namespace Fizzgrove {

// Carries the outcome of the last level across the scene change back to the lobby.
struct LobbyDataManager {
  static inline bool IsGameFailed = false;
  static inline bool IsTrophyMode = false;
  static inline int LastTrophyChallengeLv = 0;
  // A trophy was won, and its level ball has not shown it yet.
  static inline bool IsAcquireTrophy = false;
  static inline bool IsAllAcquireTrophy = false;
};

}  // namespace Fizzgrove
