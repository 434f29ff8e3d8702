/*
 * Fills the rows of a booster's pack list and runs a purchase from the row that was pressed.
 * SetPopup gets the packs from BoosterSale and deals them out to the rows in order. Each row keeps
 * its own pack, so a press is handled by the row without going back to the popup. The row passes
 * that pack to BoosterSale, and finishes the sale only when Buy returns true.
 */
#include "shop/itemstore/PopupInGameItemStore.h"

#include <algorithm>

#include "analytics/AppEventCommonParameters.h"
#include "shop/ShopWidgets.h"
#include "shop/itemstore/BoosterSale.h"

namespace Fizzgrove {

void PopupInGameItemStore::SetPopup(BoosterType boosterType, bool tutorial) {
  const auto packs = BoosterSale::Present(*this, boosterType, tutorial);
  const auto rows = object()->GetAllInChildren<InGameItemStoreItem>(true);
  // With 3 packs and 5 rows, rows 0 to 2 get a pack and rows 3 and 4 get nullopt, which hides
  // them. Packs beyond the last row are not shown.
  for (size_t row = 0; row < rows.size(); ++row) {
    rows[row]->SetItem(row < packs.size() ? std::optional(packs[row]) : std::nullopt);
  }
}

void PopupInGameItemStore::OnEventClose() {
  Popup::OnEventClose();
  BoosterSale::PutCoinCounterAway();
}

void InGameItemStoreItem::Configure(const Properties& properties) { properties.Read("listNumber", _listNumber); }

void InGameItemStoreItem::Awake() {
  ShopWidgets::OnPress(*this, "Buy", {this, &InGameItemStoreItem::OnPurchaseButtonClicked});
}

void InGameItemStoreItem::SetItem(std::optional<InGameItemData> itemData) {
  _itemData = itemData;
  SetActive(object(), itemData.has_value());
  // An empty row has to stop here, because the lines below read the pack.
  if (!itemData) return;
  Require<InGameItemStoreItemImage>("Picture")->SetImage(itemData->ItemId);
  Require<Text>("Count")->SetNumber(itemData->Count);
  Require<Text>("Buy/Label")->SetNumber(itemData->Price);
  // A rate of 0 hides the badge, yet the rate text is still written, as "0%".
  SetActive(Require("SaleBadge"), itemData->SaleRate > 0);
  Require<Text>("SaleRate")->SetText(fmt::format("{}%", itemData->SaleRate));
}

void InGameItemStoreItem::OnPurchaseButtonClicked() {
  if (!_itemData) return;
  const std::string name = AppEventCommonParameters::GetBoosterName(_itemData->Type);
  // With listNumber 2 and a count of 5, the reported name ends in "Pack 2 : 5 Items".
  if (BoosterSale::Buy(*_itemData, fmt::format("{0} Pack {1} : {2} Items", name, _listNumber, _itemData->Count))) {
    BoosterSale::Finish(PopupType::PopupInGameItemStore);
  }
}

void InGameItemStoreItemImage::Configure(const Properties& properties) {
  for (const Properties& row : properties.Rows()) {
    _itemImageInfoList.push_back({row.Get<int>("id"), row.Get<const Sprite*>("sprite")});
  }
}

std::optional<InGameItemStoreItemImage::ItemImageInfo> InGameItemStoreItemImage::GetImageInfo(int itemId) const {
  const auto found = std::ranges::find(_itemImageInfoList, itemId, &ItemImageInfo::ItemId);
  // When an id is listed twice, the first entry wins.
  return found != _itemImageInfoList.end() ? std::optional(*found) : std::nullopt;
}

void InGameItemStoreItemImage::SetImage(int itemId) {
  const auto info = GetImageInfo(itemId);
  if (!info) return;
  for (const auto& art : FindAll<Image>("Art")) {
    art->SetSprite(info->Sprite);
    art->SetNativeSize();
  }
}

}  // namespace Fizzgrove
