/*
 * Draws the trophy icon from what the trophy manager reports and chooses which popup a press
 * opens. Start either hides the icon or wires its button and draws it once; after that the picture
 * changes only when UpdateUI runs again.
 */
#include "lobby/icons/IconTrophy.h"

#include "events/trophies/TrophyManager.h"
#include "frame/SoundSFX.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

void IconTrophy::Start() {
  if (_trophyManager->GetTrophyState() == TrophyManager::TrophyState::ContentsBlocked)
    return object()->SetActive(false);
  Get<Button>()->onClick.Add({this, &IconTrophy::OnClickBtn});
  UpdateUI();
}

bool IconTrophy::IsAvailable() const {
  return _trophyManager->GetTrophyState() == TrophyManager::TrophyState::Avaliable;
}

void IconTrophy::UpdateUI() {
  Require("Available")->SetActive(IsAvailable());
  Require("Unavailable")->SetActive(!IsAvailable());
  const bool hasNews = _trophyManager->GetTrophyIsNoti();
  Require("Dot")->SetActive(hasNews);
  Require<Animator>("Cup")->SetEnabled(hasNews);
  if (!hasNews) Require("Cup")->SetLocalRotation(0);  // It may have stopped in mid-sway.
  Require<Text>("Available/Caption")->SetNumber(_trophyManager->GetTrophyNumber());
}

void IconTrophy::OnClickBtn() {
  // Cleared before the closing UpdateUI, which asks the manager again whether there is news.
  _trophyManager->IsTrophyAcquireNoti = false;
  SoundSFX::Play(SFXIndex::PopupOpenEffectLow);
  PopupType type = PopupType::PopupTrophyUpcoming;
  if (IsAvailable()) {
    // Both halves count: with every trophy won but a reward still unclaimed, the challenge popup
    // opens rather than the master one.
    const bool nothingLeft = _trophyManager->IsAllTrophyClear() && !_trophyManager->IsAbleToAcquireTrophyReward();
    type = nothingLeft ? PopupType::PopUpTrophyMaster : PopupType::PopupTrophyChallenge;
  }
  PopupManager::Instance().Open(type);
  UpdateUI();
}

}  // namespace Fizzgrove
