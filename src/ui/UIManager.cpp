/*
 * Finds the interface's fixed parts in Awake and then switches them: the loading overlay, the
 * pointer's input and the quest alert. The overlay and the orientation check remember their last
 * state and act when it changes. Awake has to run first, because the other methods use the
 * references it fills in.
 */
#include "ui/UIManager.h"

#include "events/quests/DailyQuestAlert.h"
#include "frame/BurstGameSettings.h"
#include "platform/native/NativeBridge.h"
#include "ui/widgets/UIModalLoading.h"

namespace Fizzgrove {

void UIManager::Awake() {
  SingletonBehaviour::Awake();
  modalLoading = Require<UIModalLoading>("ModalLoading");
  CoinCurrencyCamera = Require<Camera>("CoinCurrencyCamera");
  CoinButtonTransform = Require("CoinCounter");
  flightLayer_ = Require("Flights");
  flightUnderPopupsLayer_ = Require("FlightsUnderPopups");
  dailyQuestAlert_ = object()->GetInChildren<DailyQuestAlert>(true);
  OnClick("AddCoins", {this, [this, button = Require<Button>("AddCoins")] { OnPopupShopCoin(button); }});
}

std::string UIManager::StoreURL() { return BurstGameSettings::StoreDetailsURL() + BurstGameSettings::BundleName(); }

// A safe area of 2300 on a screen 2400 high gives true. Widths are not compared, so a cutout at
// the side alone does not count.
bool UIManager::IsNotchScreen() { return Screen::SafeArea().height < Screen::Size().y; }

int UIManager::getSDKInt() {
  return platform::ValueOf<int>(platform::NativeBridge::Instance().GetStatic("android.os.Build$VERSION", "SDK_INT"));
}

void UIManager::ShowLoading() {
  if (!std::exchange(IsModalLoading, true)) modalLoading->FadeIn();
}

void UIManager::HideLoading() {
  if (std::exchange(IsModalLoading, false)) modalLoading->FadeOut();
}

void UIManager::DisableEventSystem() {
  if (const Ref<EventSystem> input = EventSystem::Current()) {
    // Stored only when there is a current system, so a second call that finds none keeps the
    // reference that EnableEventSystem needs.
    currentEventSystem = input;
    input->SetEnabled(false);
  }
}

void UIManager::EnableEventSystem() {
  if (currentEventSystem) currentEventSystem->SetEnabled(true);
}

void UIManager::SetEventSystem(bool isOn) {
  const Ref<EventSystem> input = EventSystem::Main();
  input->object()->SetActive(isOn);
  if (isOn) input->SetEnabled(true);
}

void UIManager::SetResolution(Vec2 resolution) {
  referenceResolution = resolution;
  eventChangeResolution(resolution);
}

void UIManager::FixedUpdate() {
  // Without a listener the stored orientation is not updated either. It begins as Unknown, so the
  // first check with a listener raises the event.
  if (eventOrientation.Empty()) return;
  // A square screen counts as portrait.
  const auto now = Screen::Width() > Screen::Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
  if (std::exchange(CurrentOrientationLandscapeOrPortrait, now) != now) eventOrientation(now);
}

void UIManager::ShowDailyQuestAlert(const DailyQuestWrapper& data) {
  dailyQuestAlert_->Show();
  dailyQuestAlert_->SetUI(data);
}

void UIManager::HideDailyQuestAlert() {
  if (dailyQuestAlert_) dailyQuestAlert_->Hide();
}

}  // namespace Fizzgrove
