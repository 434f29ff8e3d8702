#pragma once

#include <vector>
#include "analytics/AppEventTypes.h"
#include "events/season/EventConstants.h"
#include "events/slots/SlotPrize.h"
#include "ui/Popup.h"

namespace Fizzgrove {

class PlayerDataManager;
class SlotGameReel;
class SlotServerData;
class UserLocalSlotTime;

// An event's three-reel slot machine. A spin costs coins, but is free once a UTC day and whenever the lucky gauge is
// full. The prize is drawn first, and the reels stop on symbols that show it.
// Attribute: payTable, the reward row whose amount each text "PayAmount" shows.
class SlotMachinePopup : public Popup {
 public:
  static constexpr int MAX_LUCKY_GAUGE = 10;

  void Configure(const Properties& properties) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnEventClose() override;

  void OnEventSpin();
  void OnEventFreeSpin();

 protected:
  // What sets one event's machine apart from the other's.
  struct Event {
    EventConstants::eEventKey key;
    int PlayerDataManager::*gauge;
    void (PlayerDataManager::*saveGauge)();
    CoinCategory spinCategory;
    ItemEarnedBy earnedBy;
  };

  explicit SlotMachinePopup(const Event& event) : event_(event) {}

  virtual ServerItemIndex ItemPaidFor(const SlotPrize& prize) const { return prize.item; }
  virtual void ShowPaidButton(Button& button, bool available) = 0;
  virtual void ShowFullGauge(bool /*full*/) {}
  // Called just before the prize is granted, and when the spin is over.
  virtual void ReportPrize(const SlotPrize&, bool /*wasFree*/) {}
  virtual void ShowLastPrize(const SlotPrize&) {}

 private:
  struct Spin {
    SlotPrize prize;
    bool isFree = false;
    bool usesDailySpin = false;
  };

  bool HasRows() const;
  int& Gauge() const;
  bool IsNextSpinFree() const;
  void FillPayTable();
  void UpdateLuckyGauge();
  void SetFreeSpinObject();
  void ShowFreeSpinTimer();
  void OpenShopPopup();
  void OnShopClosed(PopupType closed);

  std::optional<Spin> DrawSpin(bool isFree) const;
  Routine RunSpin(Spin spin);
  Routine TurnReels(SlotPrize prize);
  Routine waitReelMatchEffect(Spin spin);
  void PayPrize(const SlotPrize& prize);

  Event event_;
  const SlotServerData* serverData = nullptr;
  UserLocalSlotTime* userLocalData = nullptr;
  std::vector<int> payTableRows_;
  std::vector<Ref<SlotGameReel>> slotGameReels;
  Ref<SceneObject> objFreeSpinTimer;
  Ref<Button> ObjButtonFreeSpin, ObjButtonSpin;
  Ref<Text> textTimer;
  bool isSpinning_ = false;
};

}  // namespace Fizzgrove
