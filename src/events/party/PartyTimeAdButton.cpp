/*
 * Lets the subclass decide through IsAvailable whether a click may show its ad, then refreshes the
 * button and passes the result to its owner.
 */
#include "events/party/PartyTimeAdButton.h"

#include "ads/AdNetworkManager.h"
#include "events/party/IPartyTimeManager.h"

namespace Fizzgrove {

void PartyTimeAdButton::Awake() {
  InjectableBehaviour::Awake();
  Get<Button>()->onClick.Add({this, &PartyTimeAdButton::OnRewardAdButtonClicked});
}

void PartyTimeAdButton::OnRewardAdButtonClicked() {
  // Asked again at the click, since the button's look dates from the last UpdateUI.
  if (IsAvailable()) AdNetworkManager::Instance().ShowRewardAd(place_, access_, {this, &PartyTimeAdButton::OnAdClosed});
}

void PartyTimeAdButton::OnAdClosed(bool watched) {
  // Comes before the callback, because the owner may close its popup in there.
  UpdateUI();
  _watchedAdCallback(watched, place_);
}

bool PartyTimeFreePointAdButton::IsAvailable() const {
  return _partyTimeManager->IsRewardAdForFreeGoalCountAvailable();
}

bool PartyTimeKeepPointAdButton::IsAvailable() const {
  return _partyTimeManager->IsRewardAdForKeepGoalCountAvailable();
}

void PartyTimeKeepPointAdButton::UpdateUI() {
  PartyTimeAdButton::UpdateUI();
  Require<Text>("AdsLeft")->SetText(fmt::format("{}/{}", _partyTimeManager->GetAvailableRewardAdCountForKeepGoalCount(),
                                                _partyTimeManager->GetMaxRewardAdCountForKeepGoalCount()));
}

}  // namespace Fizzgrove
