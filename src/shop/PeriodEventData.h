#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

enum class PeriodEvent { None, Christmas, Valentine, Max };

// The yearly windows, in local time, in which a seasonal pack is on sale, and whether the player has bought it.
struct PeriodEventData {
  static DateTime GetPeriodStartDateTime(PeriodEvent period);
  // The first moment after the window.
  static DateTime GetPeriodEndDateTime(PeriodEvent period);
  static PeriodEvent GetCurrentPeriodEvent();

  static bool AlreadyBuyPeriodEventPack(PeriodEvent period);
  static void SetBuyPeriodEventPack(PeriodEvent period);

  // The places where the pack could offer itself and hear of its closing. At present it is never offered.
  static bool CheckAndOpenPopup() { return false; }
  static void OnEventClosePeriodEventPopup() {}
};

}  // namespace Fizzgrove
