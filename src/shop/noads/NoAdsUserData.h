#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Whether the remove-ads product is owned.
struct NoAdsUserData {
  void SetNoAdsUser() { NoAds = true; }
  void Save() const;
  void Load();
  void Reset();

  bool NoAds = false;
};

// When the two remove-ads offers were last shown, in UTC, and how many interstitials this run has seen.
struct NoAdsPopupConditionUserData {
  static constexpr const char* LastTimePopupShowedKey = "NoAds_LastTimePopupShown";
  static constexpr const char* LastTimeShowedHiddenNoAdsPopupDataKey = "LastTimeShowedHiddenNoAdsPopupDataKey";
  static constexpr int MinInterstitialEngageCountToShowPopup = 2;
  static constexpr int MinLevelForHiddenNoAds = 10;
  static constexpr int MinDailyLoginCountForHiddenNoAds = 3;

  void IncreaseInterstitialCount() { ++_interstitialEngageCount; }
  bool IsFulfilledToShowNoAdsPopup() const;
  void ResetNoAdsPopupCondition() { *this = {}; }
  void Save() const;
  void Load();

  int _interstitialEngageCount = 0;
  DateTime _lastTimePopupShowed;
  DateTime _lastTimeShowedHiddenNoAdsPopup;
};

}  // namespace Fizzgrove
