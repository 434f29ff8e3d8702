/*
 * Gives the Halloween slot event its key, coin category and icon. The popup is defined in
 * SlotServerData.cpp, which includes the enumerators of PopupType.
 */
#pragma once

#include "events/season/SlotServerData.h"

namespace Fizzgrove {

class ServerDataHalloween : public SlotServerData {
 public:
  EventConstants::eEventKey KEY() const override { return EventConstants::eEventKey::HALLOWEEN; }
  PopupType NameSpecialPopup() const override;
  CoinCategory AppEventCoinCategory() const override { return CoinCategory::Halloween_Event; }
  std::string IconName() const override { return "IconHalloween"; }
};

}  // namespace Fizzgrove
