#pragma once

#include <string>
#include <vector>

#include "frame/Prelude.h"
#include "shop/IPurchaseHistoryManager.h"

namespace Fizzgrove {

struct PurchaseHistoryData {
  std::string ProductId;
  float Price = 0;        // US dollars
  DateTime PurchaseDate;  // UTC

  void Describe(JsonFields& field);
};

// Keeps the spending totals and the last five purchases in the plain preferences.
class PurchaseHistoryManager : public IPurchaseHistoryManager {
 public:
  static constexpr size_t MaxPurchaseHistoryCount = 5;

  void RecordPurchaseHistory(const std::string& productId, float priceDollar) override;
  void SavePurchaseHistory() override;
  void LoadPurchaseHistory() override;
  float GetAveragePriceForRecentPurchased5Products() const override;
  bool IsPaidUser() const override { return PayCount > 0; }
  PurchaseHistoryData GetLastPurchaseHistoryData() const;

 private:
  std::vector<PurchaseHistoryData> recent_;  // oldest first
};

}  // namespace Fizzgrove
