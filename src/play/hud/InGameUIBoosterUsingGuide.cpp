/*
 * Switches the booster buttons between normal play and the state in which one booster is armed.
 * Buttons are handed in first through RegistBoosterButton. Enabling the overlay hides their count
 * badges, TurnOnOnlyOneBoosterUI locks all buttons but one, and disabling the overlay unlocks them
 * and restores the badges.
 */
#include "play/hud/InGameUIBoosterUsingGuide.h"

#include "data/PlayerDataManager.h"
#include "play/boosters/Booster.h"

namespace Fizzgrove {

void InGameUIBoosterUsingGuide::Configure(const Properties& properties) {
  properties.Read("icons", SpriteBoosterIcon);
  bg = Require("Dim");
  circle = Require("Circle");
  boardTopLocalPositionAboutGuide = Find("GuideBottom");
  textGuide = Require<Text>("GuideText");
  boosterIcon = Require<Image>("GuideIcon");
  boosterIconShadow = Require<Image>("GuideIconShadow");
}

void InGameUIBoosterUsingGuide::RegistBoosterButton(Ref<Button> button) {
  boosterButtons.push_back(button);
  registComplete = true;
}

void InGameUIBoosterUsingGuide::OnEnable() {
  if (!registComplete) return;
  for (const auto& button : boosterButtons) SetActive(button->Find("Button_number"), false);
  if (boardTopLocalPositionAboutGuide) {
    // The marker's local y becomes the overlay's height: -180 gives 180.
    object()->SetSizeDelta({0, std::abs(boardTopLocalPositionAboutGuide->LocalPosition().y)});
  }
}

void InGameUIBoosterUsingGuide::OnDisable() {
  for (const auto& button : boosterButtons) {
    if (!button) continue;
    const Ref<Booster> booster = button->Get<Booster>();
    // A shuffle booster with none left is the one case in which the badge stays hidden.
    const bool emptyShuffle = booster && booster->boosterType == BoosterType::Shuffle &&
                              PlayerDataManager::Instance().BoosterCount[BoosterType::Shuffle] == 0;
    button->SetInteractable(true);
    SetActive(button->Find("Button_number"), !emptyShuffle);
  }
}

// uiIndex is the place in the order of registration. All buttons are locked first, so a change
// from one booster to another leaves just the new one open.
void InGameUIBoosterUsingGuide::TurnOnOnlyOneBoosterUI(int uiIndex) {
  SetActive(boosterIcon, true);
  for (const auto& button : boosterButtons) button->SetInteractable(false);
  const Ref<Button> armed = boosterButtons.at(uiIndex);
  armed->SetInteractable(true);
  circle->SetActive(true);
  circle->SetPosition(armed->object()->Position());
}

void InGameUIBoosterUsingGuide::SetIconImage(BoosterType boosterType) {
  const auto index = static_cast<std::size_t>(boosterType);
  // Icons are stored by the enum's value; a type without an entry keeps the former picture.
  if (index >= SpriteBoosterIcon.size()) return;
  for (const auto& image : {boosterIcon, boosterIconShadow}) {
    image->SetSprite(SpriteBoosterIcon[index]);
    image->SetNativeSize();
  }
}

void InGameUIBoosterUsingGuide::ShowIcon(bool shown) {
  boosterIcon->SetEnabled(shown);
  boosterIconShadow->SetEnabled(shown);
}

}  // namespace Fizzgrove
