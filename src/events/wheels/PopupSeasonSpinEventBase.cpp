/*
 * Runs a seasonal wheel whose slices are discounts on one pack of coins and boosters. Start
 * settles the slices and the pack from the free spin and the player's coins, and skips the popup
 * when the data cannot fill a wheel. Each spin sets a new price for that pack, which can be bought
 * whenever no spin is running. The first spin is free, and later ones cost more and more coins up
 * to a limit. A purchase hands over the contents and closes the popup after the coin flight.
 */
#include "events/wheels/PopupSeasonSpinEventBase.h"

#include <algorithm>
#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "data/StoredTime.h"
#include "events/SkipPopup.h"
#include "events/Wallet.h"
#include "events/christmas/IChristmasEventManager.h"
#include "events/christmas/PopupChristmasBoosterPack.h"
#include "events/quests/DailyQuestRewardItemUI.h"
#include "events/wheels/PrizeWheel.h"
#include "events/wheels/SeasonSpinEventData.h"
#include "frame/SoundSFX.h"
#include "frame/Utils.h"
#include "frame/texts/LocalizingStringManager.h"
#include "shop/BoosterPackType.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

constexpr CoinCategory kCoinCategory = CoinCategory::SeasonSpinEvent;
constexpr int kCoinsOfRichPlayer = 50;
constexpr double kCountdownShownHours = 24;
constexpr float kTicketStampScale = 2.4f;
constexpr float kTicketStampSeconds = 0.5f;

std::string DiscountText(int percent) { return fmt::format("{}% off", percent); }

}  // namespace

// ---- Ways to more coins

bool PopupSeasonSpinEventBase::CheckOpenChristmasPackage() {
  // The packs are tried in order and one at most is opened. With the first bought the second is
  // offered, and with both bought the result is false and the caller opens the coin shop itself.
  const Inject<IChristmasEventManager> christmas;
  for (const auto& [product, popup] :
       {std::pair(StoreProductType::BoosterChristmasEventPack1, PopupType::PopupBoosterChristmasPack1),
        std::pair(StoreProductType::BoosterChristmasEventPack2, PopupType::PopupBoosterChristmasPack2)}) {
    if (christmas->HasPurchasedBoosterPack(product)) continue;
    // The coin shop travels in the popup's data here, while the Valentine packs take it as their
    // close event.
    const auto data = std::make_shared<PopupDataChristmasBoosterPack>(product, OpenCoinShop);
    PopupManager::Instance().Open(popup, {.enableOverlapPopup = true, .data = data});
    return true;
  }
  return false;
}

bool PopupSeasonSpinEventBase::CheckOpenValentinePackage() {
  for (const auto& [pack, popup] :
       {std::pair(BoosterPackType::ValentinePack_1, PopupType::PopupBoosterValentinePack1),
        std::pair(BoosterPackType::ValentinePack_2, PopupType::PopupBoosterValentinePack2)}) {
    if (Prefs::Plain().GetBool(BoughtKeyOf(pack))) continue;
    // Closing the pack leads on to the coin shop.
    PopupManager::Instance().Open(popup, {.actionCloseEvent = OpenCoinShop, .enableOverlapPopup = true});
    return true;
  }
  return false;
}

void PopupSeasonSpinEventBase::OpenCoinShop() {
  // The category is put in the shared box before the shop opens, so that it is in place from the
  // start.
  AppEventManager::m_TempBox.coinCategory = kCoinCategory;
  PopupManager::Instance().Open(
      PopupType::PopupShopCoin,
      {.actionCloseEvent = {&UIManager::Instance(), &UIManager::OffPopupShopCoin}, .enableOverlapPopup = true});
}

void PopupSeasonSpinEventBase::OfferCoins() {
  const SeasonSpinEvent season = _seasonSpinEventData->GetCurrentEvent();
  // OpenCoinShop runs only when no pack was opened, as the pack already carries the way to the
  // shop.
  if (season == SeasonSpinEvent::Christmas && !CheckOpenChristmasPackage()) OpenCoinShop();
  if (season == SeasonSpinEvent::Valentine && !CheckOpenValentinePackage()) OpenCoinShop();
}

// ---- Opening and closing

void PopupSeasonSpinEventBase::Configure(const Properties& properties) {
  WheelPopup::Configure(properties);
  // Start builds the preference key from this name, so it has to be read before then.
  properties.Read("eventName", eventName);
}

void PopupSeasonSpinEventBase::Awake() {
  WheelPopup::Awake();
  TextEventRemainTime = Require<Text>("Countdown/Time");
  OnClick("FreeSpin", {this, &PopupSeasonSpinEventBase::OnPressSpin});
  OnClick("CoinSpin", {this, &PopupSeasonSpinEventBase::OnPressSpin});
  OnClick("Buy", {this, &PopupSeasonSpinEventBase::OnPressBuyItem});
}

void PopupSeasonSpinEventBase::Start() {
  // The year is part of the key, so an event that returns in another year gives its free spin
  // again.
  _freeSpinEventDataKey = eventName + Clock::Now().Format("yyyy");
  _freeSpin = !Prefs::Plain().GetBool(_freeSpinEventDataKey);
  // Nothing below may run without an offer, because the slices and the pack are read without
  // further checks.
  if (!ChooseOffer()) return SkipPopup(*this);

  eventEndDateTime = _seasonSpinEventData->GetPeriodEndDateTime(_seasonSpinEventData->GetCurrentEvent());
  // The countdown appears for the last 24 hours. This is decided once, so a popup opened earlier
  // does not bring it up later.
  Require("Countdown")->SetActive((eventEndDateTime - Clock::Now()).TotalHours() <= kCountdownShownHours);
  ShowSlices();
  ShowPack();
  ShowSpinButtons();
  WheelPopup::Start();
}

void PopupSeasonSpinEventBase::Update() {
  WheelPopup::Update();
  // The time is held at zero if the event ends while the popup is open.
  TextEventRemainTime->SetText(Utils::GetTimeFormat(std::max(StoredTime::SecondsUntil(eventEndDateTime), 0)));
  // This is repeated each frame, so the coin display comes back after another popup has been on
  // top. While one is, it is left alone.
  if (PopupManager::Instance().CurrentPopup == this) UIManager::Instance().SetCoinCurrencyMenuLayer(true);
}

// Leaving without a spin also gives up the free one.
void PopupSeasonSpinEventBase::OnEventClose() {
  WheelPopup::OnEventClose();
  UseFreeSpin();
  UIManager::Instance().SetCoinCurrencyMenuLayer(false);
}

// The choice holds for every spin of this popup. A paying spin offers the first pack with more coins than the player
// has.
bool PopupSeasonSpinEventBase::ChooseOffer() {
  std::optional<SpinDiscountItemData> pack;
  if (_freeSpin) {
    spinItemData = spinItemDataFirst();
    pack = spinDiscountItemDataFirst();
  } else {
    const int coins = PlayerDataManager::Instance().Coin;
    // Exactly 50 coins already count as rich.
    spinItemData = coins >= kCoinsOfRichPlayer ? spinItemDataOver50Coin() : spinItemDataUnder50Coin();
    // The search moves on while a pack holds no more coins than the player has. With packs of 30,
    // 60 and 100 coins and 60 in hand it passes the first two and takes the third. A player richer
    // than all of them gets the last.
    const std::vector<SpinDiscountItemData> packs = spinDiscountItemData();
    while (rewardItemIndex + 1 < std::ssize(packs) && packs[rewardItemIndex].rewardCoin <= coins) ++rewardItemIndex;
    if (!packs.empty()) pack = packs[rewardItemIndex];
  }
  // The wheel needs a full set of slices. Fewer make the offer invalid, and extra ones are cut off
  // below.
  if (!pack || spinItemData.size() < PrizeWheel::MaxItem) return false;
  spinItemData.erase(spinItemData.begin() + PrizeWheel::MaxItem, spinItemData.end());
  spinRewardItemData = *pack;
  // The pack starts at its full price, and can be bought for it before any spin.
  saleItemPackCoinPrice = pack->saleCoin;
  // With no weight above zero there would be nothing to draw.
  return std::ranges::any_of(spinItemData, [](const SpinItemData& slice) { return slice.prob > 0; });
}

void PopupSeasonSpinEventBase::ShowSlices() {
  const auto labels = FindAll<Text>("Discount");
  for (int slice = 0; slice < PrizeWheel::MaxItem; ++slice)
    labels.at(slice)->SetText(DiscountText(spinItemData[slice].discount));
}

void PopupSeasonSpinEventBase::ShowPack() {
  Require<Text>("Coins")->SetText(fmt::format("x{}", spinRewardItemData.rewardCoin));
  const auto cells = FindAll<DailyQuestRewardItemUI>("Item");
  for (int index = 0; index < SpinDiscountItemData::kItemCount; ++index) {
    const RewardItemData& reward = spinRewardItemData.rewardItemDatas[index];
    cells.at(index)->SetUI(reward.item_index, reward.value);
    // A pack with fewer rewards marks the rest with a value of zero, and their cells are hidden.
    SetActive(cells[index], reward.value != 0);
  }
  // The full price is set each time, but it is Spin that activates its display, once there is a
  // discount to compare with.
  Require<Text>("FullPrice/OriginalPrice")->SetNumber(spinRewardItemData.saleCoin);
  Require<Text>("Buy/Price")->SetNumber(saleItemPackCoinPrice);
}

void PopupSeasonSpinEventBase::ShowSpinButtons() {
  Require("FreeSpin")->SetActive(_freeSpin);
  Require("CoinSpin")->SetActive(!_freeSpin);
  Require<Text>("CoinSpin/Price")->SetText(fmt::format("x{}", retryCoinValue));
}

// ---- Spinning

void PopupSeasonSpinEventBase::OnPressSpin() {
  if (!enableButton) return;
  // A free spin skips the payment. If the payment fails the player is offered coins, and neither
  // the price nor the free spin changes.
  if (!_freeSpin && !PayForSpin()) return Wallet::OfferCoins(kCoinCategory);
  // The free spin is recorded before the wheel turns, so leaving in the middle does not bring it
  // back. After a paid spin this just writes the same mark again.
  UseFreeSpin();
  StartRoutine(Spin());
}

bool PopupSeasonSpinEventBase::PayForSpin() {
  if (!Wallet::TrySpend(retryCoinValue, kCoinCategory, {.specificType = "Daily spin"})) return false;
  // The price rises after a successful payment and stops at the limit. From 3 coins with a limit
  // of 5, spins would cost 3, 4, 5 and 5.
  retryCoinValue = std::min(retryCoinValue + 1, MaxRetryCoinValue);
  return true;
}

void PopupSeasonSpinEventBase::UseFreeSpin() {
  _freeSpin = false;
  Prefs::Plain().SetBool(_freeSpinEventDataKey, true);
  PlayerDataManager::Instance().dicSyncToServerEtc[_freeSpinEventDataKey] = 1;
}

Routine PopupSeasonSpinEventBase::Spin() {
  Lock();
  // The result is drawn first, and the wheel is then turned to it.
  const int slice = PrizeWheel::Draw(spinItemData);
  Log::Info("spin result = {}", slice);
  co_await TurnWheel(slice);

  const int discount = spinItemData[slice].discount;
  // The count is raised after its value is passed, so the event gets the number from before this
  // spin.
  AppEventManager::Instance().SendAppEventSeansonSpinEventCollected(
      eventName, PlayerDataManager::Instance().CurrentLevelNo, nextSpinCount++, slice,
      fmt::format("{}% SALE", discount));
  co_await waitSpinResultEffect(discount);

  // The discount is taken from the pack's own price and not from the last reduced one. Discounts
  // therefore do not add up, and a 20% result after a 50% one leaves the pack at 20% off.
  saleItemPackCoinPrice = spinRewardItemData.DiscountedPrice(discount);
  ShowPack();
  Require("FullPrice")->SetActive(true);
  Require<Text>("Description")->SetText(Localized("SEASON_SPIN_EVENT_DESC_RETRY"));
  // PayForSpin may have raised the price, and after the free spin the coin button has to replace
  // the free one.
  ShowSpinButtons();
  Unlock();
}

Routine PopupSeasonSpinEventBase::waitSpinResultEffect(int discountRate) {
  const Ref<SceneObject> ticket = Require("Ticket");
  ticket->Require<Text>("Label")->SetText(DiscountText(discountRate));
  ticket->SetActive(true);
  ticket->SetLocalScale(kTicketStampScale);
  // The stamp is started but not awaited. The routine goes on after one frame, so the new price
  // appears while the ticket is still shrinking.
  Tweens::Scale(ticket, 1, kTicketStampSeconds).SetEase(Ease::OutBack).OnComplete([] {
    SoundSFX::Play(SFXIndex::DailyBonusGet);
  });
  co_await NextFrame();
}

// ---- Buying

void PopupSeasonSpinEventBase::OnPressBuyItem() {
  if (!enableButton) return;
  // The index counts from 0 and is reported from 1. With the free spin's pack it stays at 0, which
  // is reported as 1.
  const Wallet::Purpose purpose{PlayerDataManager::Instance().CurrentLevelNo, "CommonEventPack", rewardItemIndex + 1};
  if (Wallet::TrySpend(saleItemPackCoinPrice, kCoinCategory, purpose)) {
    HandOverPack();
  } else {
    OfferCoins();
  }
}

void PopupSeasonSpinEventBase::HandOverPack() {
  // There is no Unlock on this path. The popup stays locked until the coin effect closes it, so
  // the pack cannot be bought twice.
  Lock();
  PlayerDataManager& player = PlayerDataManager::Instance();
  const int coins = spinRewardItemData.rewardCoin;
  player.IncreaseCoin(coins);
  for (const RewardItemData& reward : spinRewardItemData.rewardItemDatas) {
    player.RewardServerItem(reward.item_index, reward.value, ItemEarnedBy::CommonEventPack, player.CurrentLevelNo);
  }
  // The first coin to land releases the counter, so without coins it must not be held.
  UIManager::holdOnUpdateCoin = coins != 0;
  // Closing goes through OnEventClose, so buying before the first spin also gives up the free one.
  UIManager::Instance().ShowGetCoinEffect(Require("CoinIcon"), Vec2(0), {this, &PopupSeasonSpinEventBase::OnEventClose},
                                          coins);
}

}  // namespace Fizzgrove
