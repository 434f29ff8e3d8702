/*
 * Draws the piggy bank's balance on each enabling and turns its one button into either a purchase
 * or a plain close. The balance is read afresh from PlayerDataManager at each use, so nothing here
 * has to be kept in step with it. A press goes through PurchaseFlow, which answers with the
 * success or the failure handler.
 */
#include "shop/piggy/PopupPiggyBank.h"

#include "analytics/FizzgroveAppEventConsts.h"
#include "data/PlayerDataManager.h"
#include "frame/texts/LocalizingStringManager.h"
#include "lobby/SceneLobby.h"
#include "lobby/icons/IconPig.h"
#include "shop/IAPManager.h"
#include "shop/PurchaseFunnel.h"
#include "shop/ShopWidgets.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

constexpr StoreProductType kProduct = StoreProductType::Piggy_Bank;

int BankCoins() { return PlayerDataManager::Instance()._pigCoin; }

bool IsFull() { return BankCoins() >= PlayerDataManager::kPigCapacity; }

}  // namespace

void PopupPiggyBank::Configure(const Properties& properties) {
  Popup::Configure(properties);
  properties.Read("maxCoin", _maxCoin);
}

void PopupPiggyBank::Awake() {
  Popup::Awake();
  ShopWidgets::OnPress(*this, "Buy", {this, &PopupPiggyBank::OnEventOK});
}

void PopupPiggyBank::OnEnable() {
  Init();
  Popup::OnEnable();
}

void PopupPiggyBank::Init() {
  ShowCoins();
  ChangeEx();
  // Same limit as in OnEventOK: at 149 coins the button reads OK and closes, at 150 it sells.
  // Until the store is ready neither branch runs for a bank worth selling, and the label is left
  // alone.
  if (BankCoins() < kLeastCoinsToBuy) {
    Require<Text>("Buy/Label")->SetText(Localized("COMMON_OK"));
  } else if (IAPManager::Instance().IsStoreInitialized) {
    ShopWidgets::ShowPrice(Require<Button>("Buy"), kProduct);
  }
}

void PopupPiggyBank::ShowCoins() {
  Require<Text>("Coins")->SetNumber(BankCoins());
  // Cast first, since integer division would give 0 below _maxCoin; 150 of 300 fills half.
  Require<Image>("Bar/Fill")->fillAmount = static_cast<float>(BankCoins()) / static_cast<float>(_maxCoin);
  SetActive(Find("Pig"), !IsFull());
  SetActive(Find("FullPig"), IsFull());
}

void PopupPiggyBank::ChangeEx() {
  Require<Text>("Explanation")->SetText(Localized(IsFull() ? "PIGGY_BREAK" : "PIGGY_COLLECT"));
}

void PopupPiggyBank::OnEventOK() {
  if (BankCoins() < kLeastCoinsToBuy) return OnEventClose();
  PurchaseFlow::Start(kProduct, {.coins = BankCoins(), .fromPiggyBank = true},
                      {this, &PopupPiggyBank::OnPurchaseSuccess}, {this, &PopupPiggyBank::OnPurchaseFailed});
}

void PopupPiggyBank::OnPurchaseSuccess(const PurchaseNotice& notice) {
  PurchaseFlow::ReportPurchased(notice, IAPManager::GetProductInfo(kProduct).PriceDollar());
  PurchaseFlow::ReportCoinsEarned(notice, FizzgroveAppEventConsts::EarnedSourcePiggyBank);
  PurchaseFlow::CountPurchase();
  // The lobby may be absent, or be without its pig icon.
  if (const auto lobby = SceneLobby::Current(); lobby && lobby->_iconPig) lobby->_iconPig->SetCoin();
  ShowCoins();
  UIManager::holdOnUpdateCoin = true;
  UIManager::Instance().ShowGetCoinEffect(object(), {0, 0}, {this, [this] { ShopWidgets::CloseWhenOnTop(*this); }},
                                          notice.coinsGained);
}

}  // namespace Fizzgrove
