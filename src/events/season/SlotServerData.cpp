/*
 * Adds a level gate to the yearly window: with startLevel at 5, level 5 passes and level 4 does
 * not. The two slot events' popups are named here too.
 */
#include "events/season/SlotServerData.h"

#include "data/PlayerDataManager.h"
#include "events/season/ServerDataHalloween.h"
#include "events/season/ServerDataSaint.h"
#include "ui/PopupType.h"

namespace Fizzgrove {

bool SlotServerData::IsEventTime() const {
  return PlayerDataManager::Instance().CurrentLevelNo >= startLevel && CalendarServerData::IsEventTime();
}

PopupType ServerDataHalloween::NameSpecialPopup() const { return PopupType::PopupSlotSale; }

PopupType ServerDataSaint::NameSpecialPopup() const { return PopupType::PopupSaintSale; }

}  // namespace Fizzgrove
