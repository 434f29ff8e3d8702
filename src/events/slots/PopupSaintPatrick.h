#pragma once

#include "events/slots/SlotMachinePopup.h"

namespace Fizzgrove {

// Saint Patrick's slot machine, which lights up the line of its pay table that was won last.
class PopupSaintPatrick : public SlotMachinePopup {
 public:
  PopupSaintPatrick();

  void InitActiceFalseEffect() { ActiceFalseEffect(-1); }
  // Lights that line alone.
  void ActiceFalseEffect(int idx);

 private:
  ServerItemIndex ItemPaidFor(const SlotPrize& prize) const override;
  void ShowPaidButton(Button& button, bool available) override { button.SetInteractable(available); }
  void ShowLastPrize(const SlotPrize& prize) override;

  int _tableIdx = 0;
};

}  // namespace Fizzgrove
