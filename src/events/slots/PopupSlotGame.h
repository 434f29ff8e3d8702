/*
 * Hides the paid button entirely while the next spin is free, and lights the lucky lights as long
 * as the gauge is full.
 */
#pragma once

#include "events/slots/SlotMachinePopup.h"

namespace Fizzgrove {

// Halloween's slot machine.
class PopupSlotGame : public SlotMachinePopup {
 public:
  PopupSlotGame();

 private:
  void ShowPaidButton(Button& button, bool available) override { button.object()->SetActive(available); }
  void ShowFullGauge(bool full) override { Require("LuckyLights")->SetActive(full); }
  void ReportPrize(const SlotPrize& prize, bool wasFree) override;
};

}  // namespace Fizzgrove
