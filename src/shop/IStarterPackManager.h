#pragma once

namespace Fizzgrove {

// Says when the two starter packs may be offered. Neither is, once the player has paid for anything.
class IStarterPackManager {
 public:
  virtual ~IStarterPackManager() = default;

  virtual bool CanPurchase() const = 0;
  virtual bool IsFulfilledHiddenStarterPack() const = 0;
  virtual bool IsFulfilledToShowStartedPackForNewbie() const = 0;
  virtual void SetHiddenStarterPackPopupShowed() = 0;
  virtual void SetStarterPackPopupShowedForNewbie() = 0;
};

}  // namespace Fizzgrove
