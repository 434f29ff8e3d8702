#pragma once

#include <string>

namespace Fizzgrove {

// What the game knows of the player's real-money spending. Nothing is stored until SavePurchaseHistory.
class IPurchaseHistoryManager {
 public:
  virtual ~IPurchaseHistoryManager() = default;

  int PayCount = 0;
  float PayTotalDollar = 0;
  int LastPayUnixTimeStamp = 0;

  // Adds to the recent purchases and sets the time of the last; the count and the total are the caller's.
  virtual void RecordPurchaseHistory(const std::string& productId, float priceDollar) = 0;
  virtual void SavePurchaseHistory() = 0;
  virtual void LoadPurchaseHistory() = 0;
  virtual float GetAveragePriceForRecentPurchased5Products() const = 0;
  virtual bool IsPaidUser() const = 0;
};

}  // namespace Fizzgrove
