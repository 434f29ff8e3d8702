/*
 * Offers the largest pack of one booster for coins. SetPopup chooses the pack and shows either the
 * buy button or the OK button, OnClickBuyItem sells it through BoosterSale, and OnEventClose leads
 * a player who has not bought on to PopupInGameItemStore. The _purchased flag links the last two,
 * so SetPopup clears it for each showing.
 */
#include "shop/itemstore/PopupBoosterx3.h"

#include <algorithm>

#include "analytics/AppEventCommonParameters.h"
#include "shop/ShopWidgets.h"
#include "shop/itemstore/BoosterSale.h"
#include "shop/itemstore/PopupInGameItemStore.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

void PopupBoosterx3::Configure(const Properties& properties) {
  Popup::Configure(properties);
  for (const Properties& row : properties.Rows()) {
    _boosterImageInfoList.push_back({row.Get<BoosterType>("booster"), row.Get<const Sprite*>("sprite")});
  }
}

void PopupBoosterx3::Awake() {
  Popup::Awake();
  ShopWidgets::OnPress(*this, "Buy", {this, &PopupBoosterx3::OnClickBuyItem});
}

std::optional<PopupBoosterx3::BoosterImageInfo> PopupBoosterx3::TryGetBoosterImageInfo(BoosterType boosterType) const {
  const auto found = std::ranges::find(_boosterImageInfoList, boosterType, &BoosterImageInfo::BoosterType);
  return found != _boosterImageInfoList.end() ? std::optional(*found) : std::nullopt;
}

// For a booster that is not sold, the template's texts say where else to get one.
void PopupBoosterx3::SetPopup(BoosterType boosterType, bool tutorial) {
  const auto packs = BoosterSale::Present(*this, boosterType, tutorial);
  _purchased = false;
  _boosterType = boosterType;
  // The last pack is the one of three; for the hammer that is x3 for 20 coins.
  _itemData = packs.empty() ? std::nullopt : std::optional(packs.back());
  if (const auto info = TryGetBoosterImageInfo(boosterType)) Require<Image>("Item")->SetSprite(info->Sprite);
  SetActive(Require("Buy"), _itemData.has_value());
  SetActive(Require("Count"), _itemData.has_value());
  SetActive(Find("OK"), !_itemData);
  if (!_itemData) return;
  Require<Text>("Count")->SetText(fmt::format("x{}", _itemData->Count));
  Require<Text>("Buy/Label")->SetNumber(_itemData->Price);
}

void PopupBoosterx3::OnClickBuyItem() {
  if (!_itemData) return;
  const std::string name = AppEventCommonParameters::GetBoosterName(_boosterType);
  // The flag has to be set before Finish, which may call OnEventClose at once; otherwise a
  // finished sale would open the store.
  _purchased = BoosterSale::Buy(*_itemData, fmt::format("{0} Pack : {1} Items", name, _itemData->Count));
  if (_purchased) BoosterSale::Finish(PopupType::PopupBoosterx3);
}

void PopupBoosterx3::OnEventClose() {
  BoosterSale::PutCoinCounterAway();
  Popup::OnEventClose();
  // A booster that is not sold has no packs to offer, so its popup just closes.
  if (_purchased || !_itemData) return;
  if (const auto store = PopupManager::Instance().Open<PopupInGameItemStore>(PopupType::PopupInGameItemStore)) {
    store->SetPopup(_boosterType);
  }
}

}  // namespace Fizzgrove
