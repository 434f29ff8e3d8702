#pragma once

#include "events/state/AbstractUserEventLocalData.h"
#include "events/state/ITimeData.h"

namespace Fizzgrove {

// The player's state in an event with a slot machine: the free spin and the special offer of the present UTC day.
class UserLocalSlotTime : public AbstractUserEventLocalData, public ITimeData {
 public:
  bool IsFreeSpin = false;
  bool IsSpecialShop = false;
  DateTime LocalSaveTime;  // UTC.

  bool IsShopOn() const override { return IsSpecialShop; }
  void Load() override;
  void Clear() override {}
  void Tick() override;
  std::string GetRemainTimeToString() const override { return RemainTimeText(); }

  void Save();
  void UpdateFreeSpin(bool available);
  // Withdraws today's offer. It is stored with the next save.
  void UpdateSpecialShop() { IsSpecialShop = false; }
  // The countdown to the next free spin; empty when one is waiting, or when the event ends first.
  std::string GetRemainFreeTimeToString() const;

 protected:
  explicit UserLocalSlotTime(std::string prefKey) : prefKey_(std::move(prefKey)) {}

 private:
  std::string prefKey_;
};

}  // namespace Fizzgrove
