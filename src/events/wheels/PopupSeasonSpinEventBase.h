#pragma once

#include <optional>
#include <string>
#include <vector>
#include "events/wheels/SpinDiscountItemData.h"
#include "events/wheels/SpinItemData.h"
#include "events/wheels/WheelPopup.h"

namespace Fizzgrove {

class SeasonSpinEventData;

// A season's discount wheel. The slice that it stops on lowers the price of the pack shown beside it. The first spin of
// the event is free, and each further one in the same popup costs a coin more. Attribute: eventName.
class PopupSeasonSpinEventBase : public WheelPopup {
 public:
  static constexpr int MaxRetryCoinValue = 5;

  // Each opens the season's first pack that is not bought yet, if there is one.
  static bool CheckOpenChristmasPackage();
  static bool CheckOpenValentinePackage();
  static void OpenCoinShop();

  void Configure(const Properties& properties) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEventClose() override;

  void OnPressSpin();
  void OnPressBuyItem();

 protected:
  virtual std::vector<SpinItemData> spinItemDataFirst() const = 0;
  virtual std::vector<SpinItemData> spinItemDataUnder50Coin() const = 0;
  virtual std::vector<SpinItemData> spinItemDataOver50Coin() const = 0;
  virtual std::optional<SpinDiscountItemData> spinDiscountItemDataFirst() const = 0;
  virtual std::vector<SpinDiscountItemData> spinDiscountItemData() const = 0;
  // Stamps the ticket with the discount won.
  virtual Routine waitSpinResultEffect(int discountRate);

 private:
  // False when the tables lack the rows.
  bool ChooseOffer();
  void ShowSlices();
  void ShowPack();
  void ShowSpinButtons();
  bool PayForSpin();
  void UseFreeSpin();
  Routine Spin();
  void HandOverPack();
  void OfferCoins();

  Inject<SeasonSpinEventData> _seasonSpinEventData;
  Ref<Text> TextEventRemainTime;
  std::string eventName;
  std::string _freeSpinEventDataKey;
  DateTime eventEndDateTime;
  std::vector<SpinItemData> spinItemData;
  SpinDiscountItemData spinRewardItemData;
  int rewardItemIndex = 0;
  int saleItemPackCoinPrice = 0;
  int nextSpinCount = 1;
  int retryCoinValue = 1;
  bool _freeSpin = false;
};

}  // namespace Fizzgrove
