/*
 * Feeds the wheel of the base class with the Christmas tables: each override forwards to the
 * injected manager and adds no rule of its own. They return by value, so the wheel gets copies
 * that a later LoadData on the manager does not change.
 */
#pragma once

#include "events/christmas/IChristmasEventManager.h"
#include "events/wheels/PopupSeasonSpinEventBase.h"

namespace Fizzgrove {

// The discount wheel of Christmas, whose tables come from the server.
class PopupChristmasSpinEvent : public PopupSeasonSpinEventBase {
 private:
  std::vector<SpinItemData> spinItemDataFirst() const override { return christmas_->SpinProbabilityForNewbie(); }
  std::vector<SpinItemData> spinItemDataUnder50Coin() const override {
    return christmas_->SpinProbabilityUnder50Coin();
  }
  std::vector<SpinItemData> spinItemDataOver50Coin() const override { return christmas_->SpinProbabilityOver50Coin(); }
  std::optional<SpinDiscountItemData> spinDiscountItemDataFirst() const override {
    return christmas_->SpinPackageDataForNewbie();
  }
  std::vector<SpinDiscountItemData> spinDiscountItemData() const override { return christmas_->SpinPackageData(); }

  Inject<IChristmasEventManager> christmas_;
};

}  // namespace Fizzgrove
