/*
 * Shows one popup in three variants, picked from kVariants by the popup's data. Awake finds both
 * ad buttons and gives them their callbacks, then Start sets the text, the visible button and the
 * gauge. Closing clears the condition behind the offer that was shown, and a watched ad closes the
 * popup too.
 */
#include "events/party/PopupEventPartyInfo.h"

#include <array>
#include "events/party/IPartyTimeManager.h"
#include "events/party/PartyTimeAdButton.h"
#include "events/party/PartyTimeGauge.h"
#include "frame/texts/LocalizingStringManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

struct Variant {
  const char* descriptionKey;
  const char* button;
};

// In the order of PopupEventPartyInfo::PopupType.
constexpr std::array<Variant, 3> kVariants = {{{"CONTINUOUS_CLEAR_EVENT_DESC", "OK"},
                                               {"popup_partytime_free_points_ad_desc", "FreePointAd"},
                                               {"popup_partytime_keep_points_ad_desc", "KeepPointAd"}}};

}  // namespace

void PopupEventPartyInfo::Awake() {
  Popup::Awake();
  _freePointAdButton = Require<PartyTimeAdButton>("FreePointAd");
  _keepPointAdButton = Require<PartyTimeAdButton>("KeepPointAd");
  _freePointAdButton->Initialize({this, &PopupEventPartyInfo::OnWatchedFreePointAd});
  _keepPointAdButton->Initialize({this, &PopupEventPartyInfo::OnWatchedKeepPointAd});
}

void PopupEventPartyInfo::Start() {
  Popup::Start();
  UIManager::Instance().SetCoinCurrencyMenuLayer(false);
  // Opened without data of this type, the popup stays Normal.
  if (const auto* data = DataAs<PopupEventPartyInfoData>()) _popupType = data->PopupType;

  // The enum's value is the index, so a new PopupType needs its row here; at() throws on a value
  // past the table.
  const Variant& shown = kVariants.at(static_cast<std::size_t>(_popupType));
  Require<Text>("Description")->SetText(Localized(shown.descriptionKey));
  // Compares addresses, which works because shown refers into the table; a copy would match no
  // row.
  for (const Variant& variant : kVariants) Require(variant.button)->SetActive(&variant == &shown);
  // After a loss the current count is already 0, so the gauge shows the count that the ad would
  // bring back.
  const bool showsLostStreak = _popupType == PopupType::KeepPointAd;
  Require<PartyTimeGauge>("Gauge")->UpdateSlider(showsLostStreak ? _partyTimeManager->GetLastGoalCount()
                                                                 : _partyTimeManager->GetCurrentGoalCount());
  UpdateUI();
}

void PopupEventPartyInfo::OnEventClose() {
  Popup::OnEventClose();
  if (_popupType == PopupType::KeepPointAd) _partyTimeManager->ResetConditionForKeepGoalCountAd();
  if (_popupType == PopupType::FreePointAd) _partyTimeManager->ResetConditionForFreeGoalCountAd();
}

void PopupEventPartyInfo::UpdateUI() {
  _freePointAdButton->UpdateUI();
  _keepPointAdButton->UpdateUI();
}

void PopupEventPartyInfo::OnWatchedFreePointAd(bool success, AdsEventType) {
  // An ad that was not watched leaves the popup open.
  if (success) OnEventClose();
}

}  // namespace Fizzgrove
