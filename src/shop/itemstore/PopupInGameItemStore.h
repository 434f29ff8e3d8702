#pragma once

#include <optional>
#include <vector>

#include "shop/itemstore/InGameItemStoreDataConsts.h"
#include "ui/Popup.h"

namespace Fizzgrove {

// Lists every pack of one booster, for coins.
class PopupInGameItemStore : public Popup {
 public:
  void SetPopup(BoosterType boosterType, bool tutorial = false);
  void OnEventClose() override;
};

// One of its rows. Attribute: listNumber, for reports.
class InGameItemStoreItem : public Behaviour {
 public:
  void Configure(const Properties& properties) override;
  void Awake() override;

  // Without a pack the row is hidden.
  void SetItem(std::optional<InGameItemData> itemData);
  void OnPurchaseButtonClicked();

 private:
  std::optional<InGameItemData> _itemData;
  int _listNumber = 0;
};

// A row's picture. Its <data id sprite> rows give one for each pack, shown in each of its images named "Art".
class InGameItemStoreItemImage : public Behaviour {
 public:
  struct ItemImageInfo {
    int ItemId;
    const engine::Sprite* Sprite;
  };

  void Configure(const Properties& properties) override;

  std::optional<ItemImageInfo> GetImageInfo(int itemId) const;
  // A pack without a row leaves the picture as it is.
  void SetImage(int itemId);

 private:
  std::vector<ItemImageInfo> _itemImageInfoList;
};

}  // namespace Fizzgrove
