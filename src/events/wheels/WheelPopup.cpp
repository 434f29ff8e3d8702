/*
 * Holds what the wheel popups share: finding their parts, fitting the backdrop to the screen,
 * blocking exits and running the wheel. Turning the wheel does not lock the popup by itself, so a
 * derived class calls Lock before it and Unlock after.
 */
#include "events/wheels/WheelPopup.h"

#include "events/wheels/PrizeWheel.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

constexpr float kResultPauseSeconds = 0.5f;
constexpr float kPortraitOverhang = 100;

}  // namespace

void WheelPopup::Awake() {
  Popup::Awake();
  objCloseButton = Require("Close");
  wheel_ = Require<PrizeWheel>("Wheel");
  BGRectTransform = Require("Backdrop");
}

void WheelPopup::Update() {
  // Checked every frame, so turning the device takes effect at once. A square screen counts as
  // portrait. Only the sides move, and the vertical offsets are written back as they were.
  const float overhang = Screen::Height() < Screen::Width() ? 0 : kPortraitOverhang;
  BGRectTransform->SetOffsets({-overhang, BGRectTransform->OffsetMin().y}, {overhang, BGRectTransform->OffsetMax().y});
}

void WheelPopup::Lock() {
  PopupManager::Instance().DisableBackCloseEvent();
  UseClosingByBlocker = false;  // The manager's switch comes back on whenever a popup above this one closes.
  DisableBackKey = true;
  objCloseButton->SetActive(false);
  enableButton = false;
}

void WheelPopup::Unlock() {
  DisableBackKey = false;
  objCloseButton->SetActive(true);
  enableButton = true;
}

Routine WheelPopup::TurnWheel(int slice) {
  co_await wheel_->SpinTo(slice);
  co_await WaitSeconds(kResultPauseSeconds);
}

}  // namespace Fizzgrove
