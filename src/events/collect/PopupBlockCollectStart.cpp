/*
 * Shows the player's present step with a countdown to the end of the open window or to the next
 * one, and skips itself when there is no step to show.
 */
#include "events/collect/PopupBlockCollectStart.h"

#include "data/ZNTimer.h"
#include "events/SkipPopup.h"
#include "events/collect/CollectHarvest.h"
#include "events/collect/CollectStepView.h"

namespace Fizzgrove {

void PopupBlockCollectStart::Start() {
  if (!CurrentCollectStep()) return SkipPopup(*this);
  Popup::Start();
  // Called here so that the step and the countdown are filled in as soon as Start is done.
  Update();
}

void PopupBlockCollectStart::Update() {
  const bool isOpen = ZNTimer::Instance().CheckBlockCollect();
  Require<CollectStepView>("Step")->ShowCurrentStep();
  Require("EndsIn")->SetActive(isOpen);
  Require("StartsIn")->SetActive(!isOpen);
  Require<Text>("Timer/Time")->SetText(ZNTimer::GetReplaceTime3(CollectStepView::SecondsToShow(isOpen)));
}

}  // namespace Fizzgrove
