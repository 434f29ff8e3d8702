/*
 * Keeps the ownership flag and the two offer times in the protected preferences, and works out
 * whether the ordinary offer is due. Changing a field stores nothing until Save is called.
 */
#include "shop/noads/NoAdsUserData.h"

#include "data/StoredTime.h"

namespace Fizzgrove {
namespace {

constexpr const char* kOwnedKey = "noads_unlimited";

}  // namespace

void NoAdsUserData::Save() const { Prefs::Protected().SetBool(kOwnedKey, NoAds); }

void NoAdsUserData::Load() { NoAds = Prefs::Protected().GetBool(kOwnedKey); }

void NoAdsUserData::Reset() {
  NoAds = false;
  Save();
}

bool NoAdsPopupConditionUserData::IsFulfilledToShowNoAdsPopup() const {
  // Both conditions must hold: with a showing recorded on Monday at 10:00 UTC, the offer is due
  // from Tuesday at 10:00, once 2 interstitials have been counted.
  return Clock::UtcNow() >= _lastTimePopupShowed.AddDays(1) &&
         _interstitialEngageCount >= MinInterstitialEngageCountToShowPopup;
}

void NoAdsPopupConditionUserData::Save() const {
  PrefSpace& prefs = Prefs::Protected();
  // The interstitial count is not stored, so it starts from 0 in each run.
  prefs.SetLong(LastTimePopupShowedKey, StoredTime::ToBinaryUtc(_lastTimePopupShowed));
  prefs.SetLong(LastTimeShowedHiddenNoAdsPopupDataKey, StoredTime::ToBinaryUtc(_lastTimeShowedHiddenNoAdsPopup));
}

void NoAdsPopupConditionUserData::Load() {
  const PrefSpace& prefs = Prefs::Protected();
  _lastTimePopupShowed = StoredTime::FromBinaryUtc(prefs.GetLong(LastTimePopupShowedKey));
  _lastTimeShowedHiddenNoAdsPopup = StoredTime::FromBinaryUtc(prefs.GetLong(LastTimeShowedHiddenNoAdsPopupDataKey));
}

}  // namespace Fizzgrove
