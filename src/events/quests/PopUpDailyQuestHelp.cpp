/*
 * Moves the coin counter's layer out of the way while the help is shown, and back on closing.
 */
#include "events/quests/PopUpDailyQuestHelp.h"

#include "ui/UIManager.h"

namespace Fizzgrove {

void PopUpDailyQuestHelp::OnEnable() {
  UIManager::Instance().SetCoinCurrencyMenuLayer(false);
  Popup::OnEnable();
}

void PopUpDailyQuestHelp::OnEventClose() {
  UIManager::Instance().SetCoinCurrencyMenuLayer(true);
  Popup::OnEventClose();
}

}  // namespace Fizzgrove
