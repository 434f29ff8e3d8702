/*
 * Leads to the coin shop, or to something in its place, by two ways. OpenPopupShopCoin tries a
 * season package, then the events' offers, and opens the shop at once only if neither takes over;
 * closing an offer leads on to the shop. OnPopupShopCoin turns to the lobby's shop panel where
 * there is one, and elsewhere checks the connection and the store before the popup. On that second
 * path the add button stays disabled until OffPopupShopCoin runs, either as the shop's close event
 * or when the store can't be readied.
 */
#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "events/season/CommonServerDataTable.h"
#include "events/slots/ISeasonShopPopup.h"
#include "events/state/CommonUserLocalData.h"
#include "events/wheels/PopupSeasonSpinEventBase.h"
#include "frame/SoundSFX.h"
#include "frame/device/IRVManager.h"
#include "frame/scenes/SceneControlManager.h"
#include "lobby/SceneLobby.h"
#include "lobby/ScrollManager.h"
#include "net/ServerDataTable.h"
#include "shop/IAPManager.h"
#include "shop/PopupShopCoinData.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

constexpr float kStoreWaitSeconds = 15;
constexpr int kShopPanel = 0;

void ReportShopEntry(const std::string& where) {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  AppEventManager::Instance().SendAppEvenShopABTestClick(player.adtest_type, player.Coin, player.Coin, where);
  AppEventManager::Instance().SendAppEvenShopABTestEnter(player.adtest_type, player.Coin, player.Coin, where);
}

bool IsCoinShop(PopupType type) {
  return type == PopupType::PopupShopCoin || type == PopupType::PopupCoinDoubleShop ||
         type == PopupType::PopupCoinShop2;
}

// The event's server data if its special offer is due; else null.
const AbstractServerData* OfferOf(EventConstants::eEventKey key) {
  const ServerDataTable& tables = ServerDataTable::Instance();
  const auto& localData = PlayerDataManager::Instance().commonUserLocalData;
  if (!localData || !tables.m_dicTableEvent.contains(static_cast<int>(key))) return nullptr;
  const AbstractUserEventLocalData* state = localData->GetDataKey(key);
  const AbstractServerData* event = tables.CServerDataTable->GetDataKey(key);
  // Either lookup may give null, so each pointer is tested before the calls on it; keep this
  // order.
  const bool isDue =
      state && state->IsEventOn && state->IsShopOn() && event && event->IsEventTime() && event->IsSpecialOffer();
  return isDue ? event : nullptr;
}

}  // namespace

// ---- The way in when the coins fall short

void PopupManager::OpenPopupShopCoin(bool hideCurrencyMenuOnClose) {
  // The events are not asked once a package has taken over, so the two never open together.
  if (!CheckSeasonPackage() && !CheckSeasonEvent())
    StarterPackCloseEventAfterShopCoinButtonPress(hideCurrencyMenuOnClose);
}

bool PopupManager::CheckSeasonPackage() {
  // The answer depends on the popup that is current at the call, so ask before opening another
  // one. From any popup but these two it is false.
  switch (CurrentPopupType) {
    case PopupType::PopupSeansonSpinEventChristmas: return PopupSeasonSpinEventBase::CheckOpenChristmasPackage();
    case PopupType::PopupSeansonSpinEventValentine: return PopupSeasonSpinEventBase::CheckOpenValentinePackage();
    default: return false;
  }
}

bool PopupManager::CheckSeasonEvent() {
  // The first due event in the order of kAllEventKeys ends the search, so at most one offer opens.
  for (const EventConstants::eEventKey key : kAllEventKeys) {
    const AbstractServerData* event = OfferOf(key);
    if (!event) continue;
    AppEventManager::m_TempBox.coinCategory = event->AppEventCoinCategory();
    if (const auto offer = Open<ISeasonShopPopup>(event->NameSpecialPopup())) {
      offer->ActionCloseEvent = {this, [this] { StarterPackCloseEventAfterShopCoinButtonPress(); }};
    }
    return true;
  }
  return false;
}

void PopupManager::StarterPackCloseEventAfterShopCoinButtonPress(bool hideCurrencyMenuOnClose) {
  // The add button is released on closing here too; OffPopupShopCoin does nothing if no button was
  // kept.
  Open(PopupType::PopupShopCoin, {.actionCloseEvent = {&UIManager::Instance(), &UIManager::OffPopupShopCoin},
                                  .data = std::make_shared<PopupShopCoinData>(hideCurrencyMenuOnClose)});
  ReportShopEntry("3. Not enough Coin");
}

// ---- The way in by the counter's add button

void UIManager::OnPopupShopCoin(Ref<Button> addButton) {
  PopupManager& popups = PopupManager::Instance();
  // Tested before the report, so a press while a coin shop is already open is not counted as an
  // entry.
  if (IsCoinShop(popups.CurrentPopupType)) return;
  ReportShopEntry("1. Top Bar");

  if (const auto lobby = SceneControlManager::Instance().CurrentScene.As<SceneLobby>();
      lobby && lobby->_scrollManager) {
    // The panel is part of the lobby scene, so an open popup is closed first. This way skips the
    // checks of the connection and the store.
    if (popups.CurrentPopup) popups.Close();
    return lobby->_scrollManager->ChangePanel(kShopPanel);
  }
  SoundSFX::Play(SFXIndex::ButtonClick);
  if (!IRVManager::Instance().IsReachable()) {
    popups.Open(PopupType::PopupConnectionLost);
    return;
  }
  // Kept so that OffPopupShopCoin can enable it again. It is disabled before the wait for the
  // store, so a second press does not start a second wait.
  ButtonAddCoin = addButton;
  if (ButtonAddCoin) ButtonAddCoin->SetInteractable(false);
  if (!IAPManager::Instance().IsStoreInitialized) {
    StartRoutine(waitStoreInit());
  } else if (!popups.CheckSeasonPackage()) {
    StarterPackCloseEventAfterShopCoinButtonPress();
  }
}

Routine UIManager::waitStoreInit() {
  ShowLoading();
  co_await NextFrame();
  IAPManager& store = IAPManager::Instance();
  // A start that is already under way is joined, not repeated.
  if (!store.Initializing) store.Initialize();
  // Ends when Initializing drops, whether by success or failure, or after 15 seconds of added
  // frame times. The loop's end therefore proves nothing, and the store's flags are read
  // afterwards.
  for (float elapsed = 0; elapsed < kStoreWaitSeconds && store.Initializing; elapsed += Time::Delta()) {
    co_await NextFrame();
  }
  HideLoading();
  if (store.IsStoreInitialized && !store.IsStoreInitFailed) co_return StarterPackCloseEventAfterShopCoinButtonPress();
  // No shop opens on this path whose closing would release the button, so it is released here.
  OffPopupShopCoin();
  PopupManager::Instance().Open(PopupType::PopupConnectionLost);
}

// Reached directly when the store is ready, or from waitStoreInit. Unlike PopupManager's method of
// the same name it sends no report, as OnPopupShopCoin has already done so.
void UIManager::StarterPackCloseEventAfterShopCoinButtonPress() {
  AppEventManager::m_TempBox.coinCategory = CoinCategory::Null;
  AppEventManager::m_TempBox.adAccessedBy = AdAccessedBy::Coin_Store_Popup;
  PopupManager::Instance().Open(PopupType::PopupShopCoin, {.actionCloseEvent = {this, &UIManager::OffPopupShopCoin}});
}

void UIManager::OffPopupShopCoin() {
  if (ButtonAddCoin) ButtonAddCoin->SetInteractable(true);
}

}  // namespace Fizzgrove
