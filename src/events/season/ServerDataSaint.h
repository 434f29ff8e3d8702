/*
 * Gives the Saint Patrick slot event its key, coin category and icon. It differs from Halloween in
 * these values and its popup alone.
 */
#pragma once

#include "events/season/SlotServerData.h"

namespace Fizzgrove {

class ServerDataSaint : public SlotServerData {
 public:
  EventConstants::eEventKey KEY() const override { return EventConstants::eEventKey::SAINTPATRICK; }
  PopupType NameSpecialPopup() const override;
  CoinCategory AppEventCoinCategory() const override { return CoinCategory::SaintPatrick_Event; }
  std::string IconName() const override { return "IconSaintPatrick"; }
};

}  // namespace Fizzgrove
