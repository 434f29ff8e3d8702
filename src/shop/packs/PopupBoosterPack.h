#pragma once

#include "shop/BoosterPackType.h"
#include "shop/packs/PackPopup.h"

namespace Fizzgrove {

// Sells a pack of one booster, or a season's pack of coins. A booster's pack is followed, bought or not, by the offer
// of that booster for coins. Attributes: boosterPackType, priceDollar (for reports), rewardBoosterCount.
class PopupBoosterPack : public PackPopup {
 public:
  using BoosterPackType = Fizzgrove::BoosterPackType;

  void Configure(const Properties& properties) override;
  void Start() override;
  void OnEventClose() override;

 private:
  BoosterPackType boosterPackType = BoosterPackType::CandyPack;
  ServerItemIndex rewardBoosterType = ServerItemIndex::None;
  int rewardBoosterCount = 0;
};

}  // namespace Fizzgrove
