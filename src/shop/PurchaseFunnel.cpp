/*
 * Wraps a purchase in what the player and the analytics see of it. PurchaseFlow::Start passes the
 * offer to IAPManager with callbacks that first take down the loading overlay; its companions
 * count and report purchases. PurchaseFunnel follows one showing of an offer: Shown comes first,
 * clicks, failures and purchases follow, and Closed ends it. reachedStep and openedAt carry the
 * progress between those calls, while AppEventManager::m_TempBox holds static state shared with
 * other code.
 */
#include "shop/PurchaseFunnel.h"

#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "data/SaveTroubleNotice.h"
#include "frame/scenes/SceneControlManager.h"
#include "level/MapData.h"
#include "shop/IAPManager.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

AppEventManager& Reports() { return AppEventManager::Instance(); }

int SecondsSince(DateTime time) { return static_cast<int>((Clock::Now() - time).TotalSeconds()); }

int SecondsSinceLastStep() { return SecondsSince(AppEventManager::m_TempBox.PurchaseFunnelStepElapsedTime); }

// The overlay must go even when the offer that raised it is gone.
template <class Answer>
Action<Answer> AfterHidingOverlay(Action<Answer> callback) {
  // The callback is captured by value, so it is still there when the store answers long after
  // Start has returned.
  return {kLasting, [callback](Answer answer) {
            UIManager::Instance().HideLoading();
            callback.Answer("a purchase", answer);
          }};
}

}  // namespace

bool PurchaseFlow::Start(StoreProductType product, const PurchaseGrant& grant, PurchaseSuccessHandler success,
                         PurchaseFailureHandler fail) {
  const bool started =
      IAPManager::Instance().BuyProduct(product, grant, AfterHidingOverlay(success), AfterHidingOverlay(fail));
  if (started) UIManager::Instance().ShowLoading();
  // The store is ready, so the purchase was refused for want of a place to keep what it grants.
  if (!started && IAPManager::Instance().IsStoreInitialized && Prefs::Trouble())
    SaveTroubleNotice::TellPurchaseRefused();
  return started;
}

void PurchaseFlow::ShowFailure(PurchaseFailureReason reason) {
  // Cancelling is the player's own choice, so it raises no failure popup.
  if (reason == PurchaseFailureReason::UserCancelled) return;
  PopupManager::Instance().Open(PopupType::PopupInAppPurchaseFailed, {.enableOverlapPopup = true});
}

void PurchaseFlow::CountPurchase() {
  auto& player = PlayerDataManager::Instance();
  AppEventManager::m_TempBox.IsPay = true;
  player.SetPayCount(player.PayCount() + 1);
  player.SavePayInfo();
}

// Gives -1 outside a level. MapData::main is tested as well as the scene, because gid is read
// through it.
int PurchaseFlow::ReportedLevel() {
  const bool inLevel = SceneControlManager::Instance().CurrentSceneType == SceneType::Game && MapData::main;
  return inLevel ? MapData::main->gid : -1;
}

void PurchaseFlow::ReportPurchased(const PurchaseNotice& notice, float priceDollar, int listPosition) {
  Reports().SendAppEventPurchased(ReportedLevel(), notice.coinsBefore, notice.coinsGained, listPosition, priceDollar,
                                  notice.product.localizedPrice, notice.product.isoCurrencyCode, notice.product.id);
}

void PurchaseFlow::ReportCoinsEarned(const PurchaseNotice& notice, const std::string& source) {
  Reports().SendAppEventCoinEarned(ReportedLevel(), notice.coinsBefore, notice.coinsGained,
                                   notice.coinsBefore + notice.coinsGained, ItemEarnedBy::Purchased_with_Real_Money,
                                   source, notice.product.id);
}

// Has to run before the other steps: it resets reachedStep, so a reused funnel does not start out
// as purchased, and sets the time from which Conversion measures.
void PurchaseFunnel::Shown() {
  AppEventManager::m_TempBox.coinCategory = CoinCategory::Null;
  reachedStep = PurchaseReachedStep::PopupOpened;
  openedAt = Clock::Now();
  Reports().SendAppEventPurchaseFunnelPopupShown(kind);
}

void PurchaseFunnel::ButtonClicked() const {
  Reports().SendAppEventPurchaseFunnelButtonClicked(kind, productIndex, priceDollar, SecondsSinceLastStep());
}

// Only a cancelled purchase counts as a funnel step, and it proves that the button was clicked.
// Other failures show the popup and leave reachedStep as it was.
void PurchaseFunnel::Failed(PurchaseFailureReason reason) {
  if (reason != PurchaseFailureReason::UserCancelled) return PurchaseFlow::ShowFailure(reason);
  Reports().SendAppEventPurchaseFunnelCanceled(kind, productIndex, priceDollar, SecondsSinceLastStep());
  reachedStep = PurchaseReachedStep::ClickedPurchaseButton;
}

void PurchaseFunnel::Confirmed(const PurchaseNotice& notice, const std::string& source) {
  const int level = PurchaseFlow::ReportedLevel();
  reachedStep = PurchaseReachedStep::Purchased;
  Reports().SendAppEventCoinPurchased(level, notice.coinsBefore, notice.coinsGained, listPosition, priceDollar);
  PurchaseFlow::ReportPurchased(notice, priceDollar, listPosition);
  PurchaseFlow::ReportCoinsEarned(notice, source);
  // Depends on the purchase not being counted yet, so that a first payment can still be told from
  // later ones.
  if (!PlayerDataManager::Instance().IsPaidUser()) {
    Reports().SendAppEventFirstTimePurchase(level, notice.coinsBefore, notice.coinsGained, listPosition, priceDollar,
                                            productIndex);
  }
  Reports().SendAppEventPurchaseFunnelConfirmed(kind, notice.coinsBefore, productIndex, priceDollar,
                                                SecondsSinceLastStep());
}

void PurchaseFunnel::Purchased(const PurchaseNotice& notice, CoinPurchasedProductType product,
                               const std::string& source) {
  AppEventManager::m_TempBox.coinProductType = product;
  // Comes before CountPurchase for the sake of the first purchase check inside it. The product
  // type is set before either, so it is in the shared box when the reports go out.
  Confirmed(notice, source);
  PurchaseFlow::CountPurchase();
  Conversion(notice.coinsBefore, PurchaseReachedStep::Purchased);
}

// Measures from the opening of the popup, unlike the click and cancel reports, which measure from
// the last step.
void PurchaseFunnel::Conversion(int coins, PurchaseReachedStep step) const {
  Reports().SendAppEventPurchaseFunnelConversionRate(kind, step, coins, listIndex, priceDollar, SecondsSince(openedAt));
}

void PurchaseFunnel::Closed() const {
  // Purchased has already sent its conversion, so closing after it must not send a second.
  // Otherwise the furthest step on record is reported with the coins the player has now.
  if (reachedStep != PurchaseReachedStep::Purchased) Conversion(PlayerDataManager::Instance().Coin, reachedStep);
}

}  // namespace Fizzgrove
