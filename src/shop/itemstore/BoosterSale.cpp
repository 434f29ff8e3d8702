/*
 * Carries a booster sale from the shelf to the closing of the popup. Present looks up the packs
 * and fills the texts, Buy takes the coins and credits the boosters, and Finish closes the seller.
 * The coin counter that Present raises has to be lowered again at the end, by the closing popup or
 * by PutCoinCounterAway.
 */
#include "shop/itemstore/BoosterSale.h"

#include "analytics/AppEventManager.h"
#include "board/spawn/SpawnStringEffectType.h"
#include "data/CurrentLevelCache.h"
#include "data/PlayerDataManager.h"
#include "frame/scenes/SceneControlManager.h"
#include "frame/texts/LocalizingStringManager.h"
#include "level/MapData.h"
#include "play/hud/CPanelGameUI.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove::BoosterSale {
namespace {

SpawnStringEffectType EffectOf(BoosterType type) {
  if (type == BoosterType::CandyPack) return SpawnStringEffectType::SuccessBuyCandyPack;
  if (type == BoosterType::HBomb) return SpawnStringEffectType::SuccessBuyBoosterHBomb;
  if (type == BoosterType::VBomb) return SpawnStringEffectType::SuccessBuyBoosterVBomb;
  // The hammer is the fallback for the other types.
  return SpawnStringEffectType::SuccessBuyMagicHammer;
}

// The HUD credits the boosters as it sends them flying. Outside a level there is none.
void Credit(const InGameItemData& pack) {
  constexpr ItemEarnedBy kEarnedBy = ItemEarnedBy::Purchased_with_Coins;
  const bool inLevel = SceneControlManager::Instance().CurrentSceneType == SceneType::Game;
  // Just one branch credits the pack; without a HUD instance the player data is raised directly,
  // even in a level.
  if (const Ref<CPanelGameUI> hud = inLevel ? CPanelGameUI::Instance() : nullptr) {
    hud->ThrowPurchasedBoosterItemEffect(EffectOf(pack.Type), pack.Type, pack.Count, kEarnedBy);
  } else {
    PlayerDataManager::Instance().IncreaseBoosterData(pack.Type, pack.Count, kEarnedBy);
  }
}

}  // namespace

std::span<const InGameItemData> Present(const Popup& popup, BoosterType boosterType, bool tutorial) {
  if (!tutorial) UIManager::Instance().SetCoinCurrencyMenuLayer(true);
  const auto shelf = InGameItemStoreDataConsts::TryGetItemDataForShop(boosterType);
  if (!shelf) return {};
  const auto& texts = LocalizingStringManager::Instance();
  texts.SetLangValue(popup.Require<Text>("Title"), shelf->titleTextKey);
  texts.SetLangValue(popup.Require<Text>("Description"), shelf->descriptionTextKey);
  // The span points into a static array, so it outlives the local shelf.
  return shelf->itemDataList;
}

bool Buy(const InGameItemData& pack, const std::string& reportText) {
  auto& player = PlayerDataManager::Instance();
  // Holding exactly the price is enough.
  if (player.Coin < pack.Price) {
    AppEventManager::m_TempBox.coinCategory = CoinCategory::InGameItem;
    AppEventManager::m_TempBox.adAccessedBy = AdAccessedBy::Coin_Store_Automatic_Popup;
    PopupManager::Instance().OpenPopupShopCoin(false);
    return false;
  }
  // Sent before the coins go, since it reads the balance: with 30 coins and a price of 8 it
  // reports 30 and 22.
  AppEventManager::Instance().SendAppEventCoinConsumed(pack.Price, MapData::main ? MapData::main->gid : -1, player.Coin,
                                                       player.Coin - pack.Price, CoinCategory::InGameItem, reportText,
                                                       pack.ItemId, pack.Type);
  player.DecreaseCoin(pack.Price);
  Credit(pack);
  CurrentLevelCache::CoinItemStack.push(pack.ItemId);
  return true;
}

void Finish(PopupType seller) {
  // If another popup has come on top, the seller stays open and only the counter is put away.
  if (auto& popups = PopupManager::Instance(); popups.CurrentPopupType == seller) {
    popups.CurrentPopup->OnEventClose();
  } else {
    PutCoinCounterAway();
  }
}

void PutCoinCounterAway() {
  if (SceneControlManager::Instance().CurrentSceneType == SceneType::Lobby) {
    UIManager::Instance().SetCoinCurrencyMenuLayer(false);
  } else {
    UIManager::Instance().HideCoinCurrentMenuLayer();
  }
}

}  // namespace Fizzgrove::BoosterSale
