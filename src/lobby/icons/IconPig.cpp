/*
 * Draws the piggy bank's icon from the saved coin count, with the full picture from kPigCapacity
 * coins upwards, and opens the piggy bank popup on a press.
 */
#include "lobby/icons/IconPig.h"

#include "data/PlayerDataManager.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

void IconPig::SetCoin() {
  const int coins = PlayerDataManager::Instance()._pigCoin;
  Require<Image>("Picture")->SetSprite(coins >= PlayerDataManager::kPigCapacity ? "lobby/icon_pig_full"
                                                                                : "lobby/icon_pig");
  Require<Text>("Caption")->SetNumber(coins);
}

void IconPig::OnActivePopup() { PopupManager::Instance().Open(PopupType::PopupPiggyBank); }

}  // namespace Fizzgrove
