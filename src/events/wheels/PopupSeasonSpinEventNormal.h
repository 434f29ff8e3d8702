#pragma once

#include "events/wheels/PopupSeasonSpinEventBase.h"

namespace Fizzgrove {

// The discount wheel of Black Friday and of Valentine's Day, whose tables are built in.
class PopupSeasonSpinEventNormal : public PopupSeasonSpinEventBase {
 private:
  std::vector<SpinItemData> spinItemDataFirst() const override;
  std::vector<SpinItemData> spinItemDataUnder50Coin() const override;
  std::vector<SpinItemData> spinItemDataOver50Coin() const override;
  std::optional<SpinDiscountItemData> spinDiscountItemDataFirst() const override;
  std::vector<SpinDiscountItemData> spinDiscountItemData() const override;
};

}  // namespace Fizzgrove
