#pragma once

#include "frame/Prelude.h"
#include "shop/IStarterPackManager.h"

namespace Fizzgrove {

class IGameEventManager;
struct InAppPurchasedEvent;

// Remembers whether a starter pack was bought, and when its two popups were shown. The newcomer's popup comes once;
// the cheaper, hidden one returns every four weeks to long-standing players.
class StarterPackManager : public Object, public IStarterPackManager, public IStartable, public IDisposable {
 public:
  static constexpr const char* StarterPackPurchaseHistoryDataKey = "OpenStartPackBuyAbled";
  static constexpr const char* LastTimeShowedHiddenStarterPackPopupDataKey =
      "LastTimeShowedHiddenStarterPackPopupDataKey";
  static constexpr const char* StartedPackShowedDataKey = "StartedPackShowDataKey";
  static constexpr int MinLevel = 10;
  static constexpr int MinDailyLoginCount = 3;

  void Initialize() override;
  void Dispose() override;

  bool CanPurchase() const override;
  bool IsFulfilledHiddenStarterPack() const override;
  bool IsFulfilledToShowStartedPackForNewbie() const override { return CanPurchase() && !_startedPackShowed; }
  void SetHiddenStarterPackPopupShowed() override;
  void SetStarterPackPopupShowedForNewbie() override;
  void LoadStarterPackUserData();
  void SetPurchaseStarterPack();

 private:
  void OnInAppPurchased(const InAppPurchasedEvent& event);

  bool _havePurchased = false;
  bool _startedPackShowed = false;
  DateTime _lastTimeShowedHiddenStarterPackPopup;  // UTC
  Inject<IGameEventManager> events_;
};

}  // namespace Fizzgrove
