#pragma once

#include <array>
#include <stack>

#include "play/BoosterType.h"

namespace Fizzgrove {

// Facts about the level being played, filled in by level play and the shop. They stay readable after the level has
// ended, for its reports, until the next one starts.
struct CurrentLevelCache {
  static void Reset();

  static inline int GameKey = -1;
  static inline bool HadShopOpened = false;
  static inline bool HadPaidBefore = false;
  static inline bool IsLevelEndedWithSuccess = false;
  static inline int InitialCoin = 0;
  static inline int InitialMoveCount = 0;
  static inline int CoinMoveCount = 0;            // continues bought with coins
  static inline int ADMoveCount = 0;              // continues earned with an ad
  static inline std::stack<int> IAPProductStack;  // store products bought
  static inline std::stack<int> CoinItemStack;    // booster packs bought with coins
  static inline std::array<int, kBoosterTypeCount> UsedBoosterCounts{};
  static inline bool PaidBeforeLevel = false;
};

}  // namespace Fizzgrove
