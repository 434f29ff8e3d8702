/*
 * Runs a button that is free while its timer runs and otherwise chosen, in stock, or on sale for
 * an ad or coins. A press enters at UseBooster, which buys one if the stock is empty and then
 * toggles the choice. The choice itself lives in PlayerDataManager, in markPreBooster and
 * runPreBooster under preBoosterIndex_, and onSelect mirrors it on the button. Changes of the
 * choice end in ShowChosen, which redraws the marks through UpdateTextBoosterCount.
 */
#include "play/boosters/PreBooster.h"

#include "ads/AdNetworkManager.h"
#include "analytics/AppEventCommonParameters.h"
#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "data/ZNTimer.h"
#include "frame/SoundSFX.h"
#include "net/ServerDataTable.h"

namespace Fizzgrove {

namespace {

// By pre-booster slot.
constexpr std::array kReportedNames{"Plus Move", "4*1 Booster Pack", "3X3 Booster Pack"};
constexpr int kOutsideLevels = -1;

// Saves at once, so a paid booster is stored before the purchase is reported.
void AddOne(BoosterType type) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  ++player.BoosterCount[type];
  player.SaveBoosterData();
}

}  // namespace

void PreBooster::Configure(const Properties& properties) { properties.Read("boosterType", boosterType); }

void PreBooster::Start() {
  // The index comes first because Refresh looks up the stored choice with it, and Caching must
  // precede any use of priceObj_ or the timer objects.
  preBoosterIndex_ = PlayerDataManager::GetPreBoosterIndex(boosterType);
  Caching();
  priceObj_->Require<Text>("Text")->SetNumber(PriceCoin);
  Get<Button>()->onClick.Add({this, [this] { UseBooster(); }});
  Refresh();
  Update();
}

void PreBooster::Caching() {
  Booster::Caching();
  priceObj_ = Require("PriceSetForPreBooster");
  objectTime_ = Require("TimeLeft");
  texTime_ = objectTime_->Require<Text>("Text");
}

void PreBooster::Refresh() {
  SetLockImage();
  const bool isChosen = PlayerDataManager::Instance().markPreBooster[preBoosterIndex_];
  // A stored choice shows only with stock left and no timer running. Otherwise just the button is
  // cleared, so the choice can return later. Both branches redraw the marks that SetLockImage has
  // hidden.
  SecondsLeft() == 0 && isChosen&& Stock() > 0 ? MarkBooster() : UnMarkBooster(true);
}

void PreBooster::Update() {
  const int seconds = SecondsLeft();
  if (seconds > 0) texTime_->SetText(ZNTimer::GetReplaceTime3(seconds));
  // Must come before the count update, which reads this active state to tell whether the booster
  // is timed.
  objectTime_->SetActive(seconds > 0);
  // The stock can also change behind the popup, in the coin shop.
  UpdateTextBoosterCount();
}

int PreBooster::SecondsLeft() const { return PlayerDataManager::Instance().GetBoosterLeftTime(boosterType); }

void PreBooster::SetLockImage() {
  Booster::SetLockImage();
  for (const Ref<SceneObject> mark : {buttonNumberObj_, buttonAdObj_, priceObj_}) SetActive(mark, false);
}

void PreBooster::MarkBooster() {
  if (SecondsLeft() > 0) return;
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.markPreBooster[preBoosterIndex_] = player.runPreBooster[preBoosterIndex_] = true;
  ShowChosen(true);
}

void PreBooster::UnMarkBooster(bool isOnDisable) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  if (!isOnDisable) player.markPreBooster[preBoosterIndex_] = player.runPreBooster[preBoosterIndex_] = false;
  ShowChosen(false);
}

void PreBooster::ShowChosen(bool isChosen) {
  // Set before the count update, which hides the stock number of a chosen booster.
  onSelect = isChosen;
  SetActive(selectEffect_, isChosen);
  UpdateTextBoosterCount();
}

bool PreBooster::IsPaidByAd() const {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  const ServerDataTable& options = ServerDataTable::Instance();
  // All conditions must hold, and reaching exactly AD_REWARD_LEVEL is enough. If one fails, the
  // booster is sold for coins.
  return buttonAdObj_ && options.AD_REWARD_INGAMEITEM_ONOFF == 1 && player.CurrentLevelNo >= options.AD_REWARD_LEVEL &&
         !player.IsPaidUser();
}

void PreBooster::UseBooster(bool) {
  if (SecondsLeft() > 0) return;
  // The ad answers later, so this path returns here and its callback does the toggling. Coins are
  // settled at once, and Toggle follows in the same press.
  if (Stock() == 0 && IsPaidByAd()) return BuyWithAd();
  if (Stock() > 0 || BuyWithCoins()) Toggle();
}

// Neither direction touches the stock: choosing only marks the booster, and pressing again takes
// the mark back.
void PreBooster::Toggle() {
  if (onSelect) return UnMarkBooster(false);
  SoundSFX::Play(SFXIndex::GameItemButtonClickCandyBomb);
  MarkBooster();
}

bool PreBooster::BuyWithCoins() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // Kept because the report wants the balance on both sides of the purchase: 5 coins at a price of
  // 3 are reported as 5 and 2.
  const int coinsBefore = player.Coin;
  if (coinsBefore < PriceCoin) {
    OfferCoinsFor(CoinCategory::PreBooster);
    return false;
  }
  player.DecreaseCoin(PriceCoin);
  AddOne(boosterType);

  AppEventManager& reports = AppEventManager::Instance();
  reports.SendAppEventPreBoosterPurchased(player.CurrentLevelNo, AppEventCommonParameters::GetBoosterName(boosterType));
  // The name is looked up by slot, so preBoosterIndex_ has to lie between 0 and 2.
  reports.SendAppEventCoinConsumed(PriceCoin, kOutsideLevels, coinsBefore, player.Coin, CoinCategory::PreBooster,
                                   kReportedNames[preBoosterIndex_], 0, boosterType);
  return true;
}

// The reward is paid even when the popup has closed meanwhile.
void PreBooster::BuyWithAd() {
  // The type is copied so that the reward can be granted without the button, which is needed only
  // for the toggle.
  const auto onAnswer = [button = Ref(this), type = boosterType](bool watched) {
    if (!watched) return AppEventManager::Instance().SendAppEventRewardAdCanceled(AdAccessedBy::PreMoveBooster);
    AddOne(type);
    if (button) button->Toggle();
    AppEventManager::Instance().SendAppEventAdCompleteSimple(AdAccessedBy::PreMoveBooster, 0);
  };
  AdNetworkManager::Instance().ShowRewardAd(AdsEventType::PreBooster, AdAccessedBy::PreMoveBooster,
                                            {kLasting, onAnswer});
}

void PreBooster::UpdateTextBoosterCount() {
  // The base class runs first, so the settings below have the last word. At most one mark shows:
  // the number for an unchosen stock of 2, the ad or the price for a stock of 0, and none while
  // the timer runs.
  Booster::UpdateTextBoosterCount();
  const bool isTimed = objectTime_->ActiveSelf();
  const bool isForSale = Stock() == 0 && !isTimed;
  SetActive(buttonBuy_, false);
  SetActive(buttonNumberObj_, Stock() > 0 && !onSelect && !isTimed);
  SetActive(buttonAdObj_, isForSale && IsPaidByAd());
  SetActive(priceObj_, isForSale && !IsPaidByAd());
}

void PreBooster::UpdatTextBoosterCountZero() {
  Booster::UpdatTextBoosterCountZero();
  SetActive(priceObj_, false);
  SetActive(buttonAdObj_, false);
}

}  // namespace Fizzgrove
