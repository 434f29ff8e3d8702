#pragma once

#include <memory>
#include <vector>
#include "ui/Popup.h"

namespace Fizzgrove {

enum class AdsEventType;
class IPartyTimeManager;
class PartyTimeAdButton;

// Explains party time, or offers one of its two ads. An offer is made once, whether or not it is taken.
class PopupEventPartyInfo : public Popup {
 public:
  enum class PopupType { Normal, FreePointAd, KeepPointAd };

  void Awake() override;
  void Start() override;
  void OnEventClose() override;

  void UpdateUI();

 private:
  void OnWatchedFreePointAd(bool success, AdsEventType place);
  void OnWatchedKeepPointAd(bool success, AdsEventType place) { OnWatchedFreePointAd(success, place); }

  Inject<IPartyTimeManager> _partyTimeManager;
  Ref<PartyTimeAdButton> _freePointAdButton, _keepPointAdButton;
  PopupType _popupType = PopupType::Normal;
};

struct PopupEventPartyInfoData : IPopupData {
  explicit PopupEventPartyInfoData(PopupEventPartyInfo::PopupType variant) : PopupType(variant) {}

  PopupEventPartyInfo::PopupType PopupType;
};

}  // namespace Fizzgrove
