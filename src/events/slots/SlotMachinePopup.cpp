/*
 * Runs a slot machine popup from the click to the payout. A click draws the prize, and pays for
 * the spin unless it is free; RunSpin then turns the reels, advances the lucky gauge and starts
 * the payout as a second routine beside itself. isSpinning_ covers that whole stretch and blocks
 * closing and further spins. The gauge lives in the player record and the daily free spin in the
 * event's local state, so both outlast the popup.
 */
#include "events/slots/SlotMachinePopup.h"

#include <algorithm>
#include "analytics/AppEventManager.h"
#include "events/SkipPopup.h"
#include "events/Wallet.h"
#include "events/season/SeasonEvents.h"
#include "events/season/SlotServerData.h"
#include "events/slots/SlotGameReel.h"
#include "events/state/UserLocalSlotTime.h"
#include "frame/SoundSFX.h"
#include "frame/scenes/SceneControlManager.h"
#include "lobby/popups/PopupRewardItems.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

constexpr float kReelIntervalSeconds = 0.8f;
constexpr float kPauseBeforeWinSeconds = 0.2f;
constexpr float kWinEffectSeconds = 0.6f;
constexpr float kInputDelaySeconds = 1;
constexpr float kInputDelayWithoutPrizeSeconds = 0.3f;
constexpr int kOpenShopAtOnce = 2;  // The value of the option HALLOWEEN_AUTO_POPUP.
constexpr int kMovesOfPreBooster = 3;

void RaiseCoinCounter() { UIManager::Instance().SetCoinCurrencyMenuLayer(true); }

}  // namespace

void SlotMachinePopup::Configure(const Properties& properties) {
  Popup::Configure(properties);
  properties.Read("payTable", payTableRows_);
}

void SlotMachinePopup::Awake() {
  Popup::Awake();
  slotGameReels = FindAll<SlotGameReel>("Reel");
  objFreeSpinTimer = Require("FreeSpinTimer");
  textTimer = Require<Text>("FreeSpinTimer/Time");
  ObjButtonFreeSpin = Require<Button>("FreeSpin");
  ObjButtonSpin = Require<Button>("Spin");
  OnClick("FreeSpin", {this, &SlotMachinePopup::OnEventFreeSpin});
  OnClick("Spin", {this, &SlotMachinePopup::OnEventSpin});
}

void SlotMachinePopup::Start() {
  serverData = &dynamic_cast<const SlotServerData&>(SeasonEvents::Server(event_.key));
  userLocalData = SeasonEvents::StateOf<UserLocalSlotTime>(event_.key);
  // HasRows reads serverData, so it comes after the assignment above. Passing it means that both
  // tables have something to draw and that the pay table's rows are not past the end of the reward
  // list.
  if (!userLocalData || !HasRows()) return SkipPopup(*this);

  Require<Text>("Spin/Price")->SetNumber(serverData->costCoin);
  UpdateLuckyGauge();
  SetFreeSpinObject();
  ShowFreeSpinTimer();
  FillPayTable();
  RaiseCoinCounter();
  if (ServerDataTable::Instance().HalloweenAutoPopup == kOpenShopAtOnce) OpenShopPopup();
}

void SlotMachinePopup::Update() {
  const bool isOnTop = PopupManager::Instance().CurrentPopup == this;
  // The parts vanish while another popup, such as the shop or the prize, lies on top, and return
  // once this one is current again.
  for (const auto& part : object()->Children()) part->SetActive(isOnTop);
  if (!isSpinning_) SetFreeSpinObject();  // A new day may begin while it is open.
  ShowFreeSpinTimer();
}

// A reload of the game's data closes every popup, even in the middle of a spin.
void SlotMachinePopup::OnDestroy() {
  // RunSpin switches input off for the whole UI, not just for this popup, so destroying the popup
  // halfway must switch it on again.
  if (isSpinning_) UIManager::Instance().EnableEventSystem();
}

void SlotMachinePopup::OnEventClose() {
  if (isSpinning_) return;
  Popup::OnEventClose();
  if (SceneControlManager::Instance().CurrentSceneType == SceneType::Game) {
    UIManager::Instance().HideCoinCurrentMenuLayer();
  } else {
    UIManager::Instance().SetCoinCurrencyMenuLayer(false);
  }
}

// ---- What it shows

bool SlotMachinePopup::HasRows() const {
  const auto& rows = serverData->SpecEventReward;
  return SlotPrize::HasTable(rows, SlotPrize::Table::Free) && SlotPrize::HasTable(rows, SlotPrize::Table::Paid) &&
         std::ranges::all_of(payTableRows_, [&rows](int row) { return row < std::ssize(rows); });
}

// Returns a reference into the player record, so RunSpin's assignment changes the stored gauge
// itself.
int& SlotMachinePopup::Gauge() const { return PlayerDataManager::Instance().*event_.gauge; }

bool SlotMachinePopup::IsNextSpinFree() const { return userLocalData->IsFreeSpin || Gauge() == MAX_LUCKY_GAUGE; }

void SlotMachinePopup::FillPayTable() {
  const auto amounts = FindAll<Text>("PayAmount");
  for (std::size_t line = 0; line < amounts.size(); ++line) {
    // Both at() calls throw when out of range, so the layout may not have more "PayAmount" texts
    // than payTable has rows.
    amounts[line]->SetText(fmt::format("x{}", serverData->SpecEventReward.at(payTableRows_.at(line)).item_amount));
  }
}

void SlotMachinePopup::UpdateLuckyGauge() {
  // The cast matters: in whole numbers 7 / 10 would be 0, not 0.7.
  Require<Image>("LuckyGauge/Fill")->fillAmount = static_cast<float>(Gauge()) / MAX_LUCKY_GAUGE;
  Require<Text>("LuckyGauge/Label")->SetText(fmt::format("{}/{}", Gauge(), MAX_LUCKY_GAUGE));
  if (Gauge() == MAX_LUCKY_GAUGE) SoundSFX::Play(SFXIndex::SlotGameLuckySlot);
  ShowFullGauge(Gauge() == MAX_LUCKY_GAUGE);
}

void SlotMachinePopup::SetFreeSpinObject() {
  SetActive(ObjButtonFreeSpin, IsNextSpinFree());
  ShowPaidButton(*ObjButtonSpin, !IsNextSpinFree());
}

void SlotMachinePopup::ShowFreeSpinTimer() {
  const std::string countdown = userLocalData->GetRemainFreeTimeToString();
  objFreeSpinTimer->SetActive(!countdown.empty());
  textTimer->SetText(countdown);
}

// ---- The shop

void SlotMachinePopup::OpenShopPopup() {
  PopupManager& popups = PopupManager::Instance();
  if (userLocalData->IsSpecialShop) {
    // Noted before opening, because the offer's own reports rely on the category that its opener
    // leaves here.
    AppEventManager::m_TempBox.coinCategory = event_.spinCategory;
    popups.Open(serverData->NameSpecialPopup());
  } else {
    Wallet::OfferCoins(serverData->AppEventCoinCategory());
  }
  popups.eventPoupClose.Add({this, &SlotMachinePopup::OnShopClosed});
}

void SlotMachinePopup::OnShopClosed(PopupType closed) {
  // The first popup to close ends the subscription, whichever it is; the coin counter is raised
  // again only if it was one of the shops.
  PopupManager::Instance().eventPoupClose.Remove({this, &SlotMachinePopup::OnShopClosed});
  const std::array shops = {PopupType::PopupCoinDoubleShop, PopupType::PopupCoinShop2, PopupType::PopupShopCoin,
                            serverData->NameSpecialPopup()};
  if (std::ranges::count(shops, closed) > 0) RaiseCoinCounter();
}

// ---- Spinning

void SlotMachinePopup::OnEventSpin() {
  if (isSpinning_) return;
  if (!Wallet::CanAfford(serverData->costCoin)) return OpenShopPopup();
  // Drawn before any coins are spent: the spending report names the prize, and a failed draw must
  // cost nothing.
  const std::optional<Spin> spin = DrawSpin(false);
  if (!spin) return;
  // Both machines report under this one name.
  const std::string purpose = fmt::format("HalloweenSlot : {}", spin->prize.ReportName());
  Wallet::TrySpend(serverData->costCoin, event_.spinCategory, {0, purpose, spin->prize.amount});
  StartRoutine(RunSpin(*spin));
}

void SlotMachinePopup::OnEventFreeSpin() {
  if (isSpinning_) return;
  if (const std::optional<Spin> spin = DrawSpin(true)) StartRoutine(RunSpin(*spin));
}

// Only the day's free spin has a table of its own; the lucky gauge's draws like a paid one.
std::optional<SlotMachinePopup::Spin> SlotMachinePopup::DrawSpin(bool isFree) const {
  // The daily spin goes first when the gauge is full as well. With the daily spin used up and the
  // gauge at 10, isFree is true but isDaily false, so the paid table is drawn from.
  const bool isDaily = isFree && userLocalData->IsFreeSpin;
  const auto prize =
      SlotPrize::Draw(serverData->SpecEventReward, isDaily ? SlotPrize::Table::Free : SlotPrize::Table::Paid);
  return prize ? std::optional(Spin{*prize, isFree, isDaily}) : std::nullopt;
}

Routine SlotMachinePopup::RunSpin(Spin spin) {
  // Set before the first wait, so that a second click finds the machine already busy.
  isSpinning_ = DisableBackKey = true;
  SoundSFX::Play(SFXIndex::SlotGameStart);
  UIManager::Instance().DisableEventSystem();
  co_await TurnReels(spin.prize);
  co_await WaitSeconds(kPauseBeforeWinSeconds);

  // A spin at a full gauge empties it, and is the first point of the next filling.
  Gauge() = Gauge() == MAX_LUCKY_GAUGE ? 1 : std::min(Gauge() + 1, MAX_LUCKY_GAUGE);
  (PlayerDataManager::Instance().*event_.saveGauge)();
  // Runs alongside the wait below. The gauge has already been advanced and saved, so the refresh
  // at the end of the payout shows the new value.
  const RoutineHandle payment = StartRoutine(waitReelMatchEffect(spin));
  // The win effect lasts 0.6 seconds. With a payable prize, input returns after 1 second, when the
  // reward popup has been requested; without one it returns after 0.3 seconds, while the effect is
  // still showing.
  co_await WaitSeconds(spin.prize.IsPayable() ? kInputDelaySeconds : kInputDelayWithoutPrizeSeconds);
  ShowLastPrize(spin.prize);
  UIManager::Instance().EnableEventSystem();
  // Input may be back before the payout has finished. Waiting here keeps isSpinning_ set until the
  // daily spin is marked as used and the buttons are refreshed.
  co_await payment;
  isSpinning_ = DisableBackKey = false;
}

Routine SlotMachinePopup::TurnReels(SlotPrize prize) {
  const auto symbols = prize.SetReel();
  for (std::size_t reel = 0; reel < symbols.size(); ++reel) slotGameReels.at(reel)->StartSpin(symbols[reel]);
  for (const Ref<SlotGameReel> reel : slotGameReels) {
    // Three reels are told to stop after about 0.8, 1.6 and 2.4 seconds. Braking takes 0.8 seconds
    // too, so one comes to rest roughly as the next starts to brake.
    co_await WaitSeconds(kReelIntervalSeconds);
    reel->StopSpin();
  }
  // The last reel brakes last and for as long as the others, so its rest stands for all. StartSpin
  // has cleared isResult, or the previous spin's value would end this wait at once.
  co_await WaitUntil([this] { return slotGameReels.back()->isResult; });
}

Routine SlotMachinePopup::waitReelMatchEffect(Spin spin) {
  const Ref<SceneObject> effect = Require("WinEffect");
  effect->SetActive(true);
  SoundSFX::Play(SFXIndex::SlotGameReward);
  co_await WaitSeconds(kWinEffectSeconds);
  effect->SetActive(false);

  // Must come before PayPrize, since the report works out the balance after the win from the
  // balance before it.
  ReportPrize(spin.prize, spin.isFree);
  PayPrize(spin.prize);
  // A spin won through the gauge leaves the daily one alone. The refreshes below follow this
  // change, so the right button appears.
  if (spin.usesDailySpin) userLocalData->UpdateFreeSpin(false);
  UpdateLuckyGauge();
  SetFreeSpinObject();
}

void SlotMachinePopup::PayPrize(const SlotPrize& prize) {
  // A prize without a symbol goes on as None. ItemPaidFor lets a machine pay something other than
  // what its reels show.
  const ServerItemIndex item = prize.IsPayable() ? ItemPaidFor(prize) : ServerItemIndex::None;
  const auto popup = PopupManager::Instance().Open<PopupRewardItems>(PopupType::PopupRewardItems,
                                                                     {.actionCloseEvent = RaiseCoinCounter});
  if (popup && item == ServerItemIndex::PreBoosterPlusMove) {
    popup->SetData(true, item, prize.amount, kMovesOfPreBooster, false);
  } else if (popup) {
    popup->SetData(item, prize.amount, false);
  }
  // Stands outside the checks on popup, so the prize is granted even if the reward popup did not
  // open.
  PlayerDataManager::Instance().RewardServerItem(item, prize.amount, event_.earnedBy, 1, true);
}

}  // namespace Fizzgrove
