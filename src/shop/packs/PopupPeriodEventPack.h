#pragma once

#include <vector>

#include "shop/packs/PackPopup.h"

namespace Fizzgrove {

// Sells the pack of Christmas or Valentine's Day, and counts down to the end of its window. Attributes:
// periodEventType, priceDollarForLog, discountRate; its <data item count> rows are the boosters.
class PopupPeriodEventPack : public PackPopup {
 public:
  void Configure(const Properties& properties) override;
  void Start() override;
  void Update() override;
  void OnEventClose() override;

 private:
  PeriodEvent periodEventType = PeriodEvent::None;
  std::vector<PurchaseGrant::Item> boosters_;
  int discountRate = 0;  // per cent
  DateTime endDateTime;
  Ref<Text> TextRemainTime;
};

}  // namespace Fizzgrove
