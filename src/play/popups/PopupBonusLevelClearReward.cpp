/*
 * Lets the player open three boxes, one for free and the rest for a price, and grants a drawn
 * prize for each. A press goes through payment or an ad to openAnimationBox, which draws the
 * prize, waits for the animation, grants it and offers what is left. Two pieces of state hold this
 * together: isAnimate turns away presses while a box opens, and remainRewardBoxCount decides the
 * price, the hint and the open-all offer. A prize is owed from the draw until Grant pays it out.
 */
#include "play/popups/PopupBonusLevelClearReward.h"

#include "ads/AdNetworkManager.h"
#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "events/quests/DailyQuestManager.h"
#include "frame/SoundSFX.h"
#include "frame/texts/LocalizingStringManager.h"
#include "level/MapData.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

constexpr float kOpeningSeconds = 1.7f;

const RewardBoxProbData& DrawPrize() {
  int totalDiceValue = 0;
  for (const RewardBoxProbData& prize : kRewardBoxPrizes) totalDiceValue += prize.prob;
  // The weights need not add up to 100. With weights 50, 30 and 20, a roll of 75 drops to 25 and
  // then to -5, which picks the second prize. The search finds a prize as long as the roll is
  // below the total.
  int roll = Random::Rules().Range(0, totalDiceValue);
  return *std::ranges::find_if(kRewardBoxPrizes, [&roll](const auto& prize) { return (roll -= prize.prob) < 0; });
}

}  // namespace

void PopupBonusLevelClearReward::Configure(const Properties& properties) {
  Popup::Configure(properties);
  properties.Read("openAll", openAll);
}

void PopupBonusLevelClearReward::Awake() {
  Popup::Awake();
  buttonOpenAll = Require("OpenAll");
  ObjCloseButton = Require("Close");
  OnClick("OpenAll", {this, &PopupBonusLevelClearReward::OnOpenAll});
  // Here the count still has its starting value, so it also sets how many boxes are built. Each
  // Box object shares a parent with its own Opening, Highlight and Price.
  for (int index = 0; index < remainRewardBoxCount; ++index) {
    const std::string name = fmt::format("Box{}", index);
    const Ref<SceneObject> place = Require(name)->Parent();
    boxes_.push_back({Require(name), place->Require("Opening"), place->Require("Highlight"), place->Require("Price")});
    // The index is captured by value, since the loop variable is gone by the time of a press.
    OnClick(name, {this, [this, index] { OnOpenRewardBox(index); }});
  }
}

void PopupBonusLevelClearReward::Start() {
  // The kind of price is settled once here, and the labels, the payment and the open-all offer all
  // follow it.
  IsPriceTypeAD = PlayerDataManager::Instance().IsHighLevelNonPayingUser();
  Popup::Start();
  for (const Box& box : boxes_) {
    box.price->Require<Image>("Icon")->SetSprite(IsPriceTypeAD ? "ui/ad" : "ui/coin");
    box.price->Require<Text>("Label")->SetText(IsPriceTypeAD ? Localized("BUTTON_AD_VIEW")
                                                             : std::to_string(PRICE_COIN_FOR_OPEN));
  }
  buttonOpenAll->Require<Text>("Cost")->SetNumber(PRICE_COIN_FOR_OPEN_ALL);
  // The player cannot close the popup by this button before a box has been opened.
  ObjCloseButton->SetActive(false);
}

bool PopupBonusLevelClearReward::Pay(int price) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  if (player.Coin < price) {
    PopupManager::Instance().OpenPopupShopCoin(true);
    return false;
  }
  player.DecreaseCoin(price);
  if (MapData::main) {
    // The coins are already taken, so the price is added back for the balance before: 10 coins
    // less 3 report 10 and 7.
    AppEventManager::Instance().SendAppEventCoinConsumed(price, MapData::main->gid, player.Coin + price, player.Coin,
                                                         CoinCategory::BonusBox, "", 0);
  }
  return true;
}

void PopupBonusLevelClearReward::OnOpenRewardBox(int index) {
  if (isAnimate || !boxes_.at(index).closed) return;
  DisableBackKey = true;
  const auto onAdAnswered = [this, index](bool rewarded) {
    // After a cancelled ad the box stays closed and the count is unchanged, so it can be tried
    // again.
    if (!rewarded) return AppEventManager::Instance().SendAppEventRewardAdCanceled(AdAccessedBy::RewardBox);
    OpenRewardBox(index, false);
    AppEventManager::Instance().SendAppEventAdCompleteSimple(AdAccessedBy::RewardBox);
  };
  // No box has been opened yet, so this one is free.
  if (remainRewardBoxCount == std::ssize(boxes_)) {
    UIManager::Instance().SetCoinCurrencyMenuLayer(true);
    OpenRewardBox(index, false);
  } else if (IsPriceTypeAD) {
    AdNetworkManager::Instance().ShowRewardAd(AdsEventType::BonusRewardBox, AdAccessedBy::RewardBox,
                                              {this, onAdAnswered});
  } else if (Pay(PRICE_COIN_FOR_OPEN)) {
    OpenRewardBox(index, true);
  }
}

void PopupBonusLevelClearReward::OnOpenAll() {
  // Opening all is for exactly two boxes left, at 5 coins instead of twice 3.
  if (isAnimate || remainRewardBoxCount != 2) return;
  DisableBackKey = true;
  // Read before the payment, so that both boxes report the balance from before it.
  const int previousCoin = PlayerDataManager::Instance().Coin;
  if (!Pay(PRICE_COIN_FOR_OPEN_ALL)) return;
  // Set before the routines start, because they read the count for their reports.
  remainRewardBoxCount = 0;
  int opened = 0;
  for (int index = 0; index < std::ssize(boxes_); ++index) {
    // The second closed box is marked as the last, so that the extra report is sent once and not
    // per box.
    if (boxes_[index].closed) StartRoutine(openAnimationBox(index, previousCoin, true, ++opened == 2));
  }
}

void PopupBonusLevelClearReward::OpenRewardBox(int index, bool openByCoin) {
  // The count drops first, since the report and the offer at the end of the routine rely on the
  // new value.
  --remainRewardBoxCount;
  StartRoutine(openAnimationBox(index, PlayerDataManager::Instance().Coin, openByCoin, false));
}

Routine PopupBonusLevelClearReward::openAnimationBox(int listIndex, int previousCoin, bool openByCoin, bool isLast) {
  // This reference is held across the waits. It stays valid because boxes_ grows only in Awake.
  Box& box = boxes_[listIndex];
  box.closed = false;
  box.price->SetActive(false);
  box.button->SetActive(false);
  box.opening->SetActive(true);
  buttonOpenAll->SetActive(false);
  isAnimate = true;

  const RewardBoxProbData prize = DrawPrize();
  // Noted before the wait, so that quitting during the animation still pays out the prize.
  box.owed = prize;
  // With openAll set, opening two boxes sends three reports: this one for the pair, carrying the
  // last box's prize, and one for each box.
  if (openAll && isLast) Report(prize, previousCoin, openByCoin, true);
  Report(prize, previousCoin, openByCoin, false);
  SoundSFX::Play(SFXIndex::SpecificLevelBonus);
  co_await WaitSeconds(kOpeningSeconds);

  ShowPrize(box, prize);
  Grant(box);
  for (const Box& other : boxes_) other.highlight->SetActive(false);
  co_await WaitSeconds(0.4f);

  box.opening->SetActive(false);
  OfferTheRest();
}

void PopupBonusLevelClearReward::Grant(Box& box) {
  // Emptying the debt while reading it means that a prize is granted once, even if both the
  // routine and the quit handler come here.
  if (const auto prize = std::exchange(box.owed, {})) {
    PlayerDataManager::Instance().RewardServerItem(prize->item_index, prize->value, ItemEarnedBy::BonusBox);
  }
}

void PopupBonusLevelClearReward::OnApplicationQuit() { std::ranges::for_each(boxes_, Grant); }

void PopupBonusLevelClearReward::Report(const RewardBoxProbData& prize, int previousCoin, bool openByCoin,
                                        bool allOpen) const {
  if (!MapData::main) return;
  // The report's count has always run from 2 to 4.
  AppEventManager::Instance().SendAppEventRandomBoxResult(4 - remainRewardBoxCount, MapData::main->gid, openByCoin,
                                                          previousCoin, prize.item_index, prize.value, allOpen);
}

void PopupBonusLevelClearReward::ShowPrize(const Box& box, const RewardBoxProbData& prize) {
  const Ref<SceneObject> shown = Instantiate("BoxPrize", box.button->Parent());
  shown->Require<Image>("Icon")->SetSprite(UIManager::Instance().GetServerRewardItemTypeSprite(prize.item_index));
  shown->Require<Text>("Amount")->SetText(PlayerDataManager::GetRewardCountValue(prize.item_index, prize.value));
  Tweens::Scale(shown, 2.4f, 0.6f).From().SetEase(Ease::OutBounce);
}

void PopupBonusLevelClearReward::OfferTheRest() {
  for (const Box& box : boxes_) {
    box.highlight->SetActive(box.closed);
    box.price->SetActive(box.closed);
  }
  Require<Text>("Hint")->SetText(Localized(remainRewardBoxCount > 0 ? "BOXES_MORE" : "BOXES_DONE"));
  // Players who pay by ad are never offered this, as it is sold for coins alone.
  buttonOpenAll->SetActive(remainRewardBoxCount == 2 && !IsPriceTypeAD);
  Require("Pip")->SetActive(!buttonOpenAll->ActiveSelf());
  ObjCloseButton->SetActive(true);
  isAnimate = false;
  DisableBackKey = false;
}

void PopupBonusLevelClearReward::OnEventClose() {
  UIManager::Instance().SetCoinCurrencyMenuLayer(false);
  // While a box is opening, the quest check and the base class's closing are held back.
  if (isAnimate) return;
  _dailyQuestManager->CheckDailyQuestClearAlert(DailyQuestAlertType::InGame);
  Popup::OnEventClose();
}

}  // namespace Fizzgrove
