#pragma once

#include <optional>
#include <vector>

#include "shop/itemstore/InGameItemStoreDataConsts.h"
#include "ui/Popup.h"

namespace Fizzgrove {

// Offers the largest pack of a booster that has run out. Closed without buying, it hands over to the store that lists
// the smaller packs too.
class PopupBoosterx3 : public Popup {
 public:
  struct BoosterImageInfo {
    Fizzgrove::BoosterType BoosterType;
    const engine::Sprite* Sprite;
  };

  void Configure(const Properties& properties) override;
  void Awake() override;
  void OnEventClose() override;

  void SetPopup(BoosterType boosterType, bool tutorial = false);
  std::optional<BoosterImageInfo> TryGetBoosterImageInfo(BoosterType boosterType) const;
  void OnClickBuyItem();

 private:
  std::vector<BoosterImageInfo> _boosterImageInfoList;
  BoosterType _boosterType = BoosterType::NONE;
  std::optional<InGameItemData> _itemData;
  bool _purchased = false;
};

}  // namespace Fizzgrove
