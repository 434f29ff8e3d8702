/*
 * Shuffles the board at a press, with no cell to choose. A use is paid from the stock or, when
 * that is empty, by buying more with coins on the spot. Both ways lead to ShuffleBoard, which
 * waits for the board to settle, shuffles, and then either completes or cancels the use.
 */
#include "play/boosters/BoosterShuffle.h"

#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "frame/SoundSFX.h"
#include "frame/device/IRVManager.h"
#include "level/MapData.h"
#include "net/ServerDataTable.h"
#include "play/GameMain.h"
#include "play/hud/InGameUIBoosterUsingGuide.h"
#include "play/input/ControlAssistant.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

void BoosterShuffle::Caching() {
  Booster::Caching();
  priceObj_ = Require("Button_buy_bg");
}

void BoosterShuffle::ForceStart() {
  Booster::ForceStart();
  priceObj_->Require<Text>("Text")->SetText(fmt::format("x {}", itemPrice));
  UpdateTextBoosterCount();
}

void BoosterShuffle::UpdateTextBoosterCount() {
  Booster::UpdateTextBoosterCount();
  // The base has just shown the buy button for an empty stock; here the price takes its place, and
  // the number gives way to it.
  SetActive(buttonBuy_, false);
  SetActive(priceObj_, Stock() == 0);
  SetActive(buttonNumberObj_, Stock() != 0);
}

void BoosterShuffle::UseBooster(bool isTutorial) {
  if (CheckEnableBoosterForShuffle(isTutorial)) Booster::UseBooster(isTutorial);
}

bool BoosterShuffle::CheckEnableBoosterForShuffle(bool isTutorial) {
  // usingBooster_ stays set while a shuffle runs, so a second press cannot start another.
  if (!isTutorial && (!IsBoardReady() || usingBooster_)) return false;
  if (Stock() > 0) {
    StartRoutine(ShuffleBoard());
    return true;
  }
  if (IRVManager::Instance().IsReachable()) {
    OnPressBuyItem();
  } else {
    PopupManager::Instance().Open(PopupType::PopupConnectionLost);
  }
  return false;
}

void BoosterShuffle::OnPressBuyItem() {
  Log::Info("OnPressBuyItem");
  PlayerDataManager& player = PlayerDataManager::Instance();
  // Kept because the report below needs the balance from before the payment as well as the one
  // after it.
  const int coinsBefore = player.Coin;
  if (coinsBefore < itemPrice) return OfferCoinsFor(CoinCategory::InGameItem);

  Run();
  player.DecreaseCoin(itemPrice);
  AppEventManager::Instance().SendAppEventCoinConsumed(
      itemPrice, MapData::main->gid, coinsBefore, player.Coin, CoinCategory::InGameItem, "",
      static_cast<int>(ServerDataTable::GetBoosterItemIndex(boosterType)), boosterType);
}

void BoosterShuffle::Run() {
  // The bought items enter the stock before the shuffle starts, since CompleteUseBooster takes one
  // off at the end. From 0, a purchase of 1 ends at 0 again.
  PlayerDataManager::Instance().IncreaseBoosterData(boosterType, itemCount, ItemEarnedBy::Purchased_with_Coins);
  SoundSFX::Play(SFXIndex::Shuffle);
  StartRoutine(ShuffleBoard());
}

Routine BoosterShuffle::ShuffleBoard() {
  const Ref<GameMain> game = GameMain::main;
  ShowShuffling(true);
  co_await game->WaitStill();
  SoundSFX::Play(SFXIndex::Shuffle);

  // The level may end before the shuffle begins, and then the booster is kept.
  const int lastExchange = game->lastMovementId;
  co_await game->StartRoutine(game->ShuffleBooster());
  // An unchanged movement id means that no shuffle took place. The base's CancelBooster is called
  // by name because ShowShuffling(false) does the rest of the override's work.
  game->lastMovementId != lastExchange ? CompleteUseBooster() : Booster::CancelBooster();
  ShowShuffling(false);
}

void BoosterShuffle::ShowShuffling(bool isShuffling) {
  usingBooster_ = GameMain::main->PauseControl = isShuffling;
  ControlAssistant::main->ReleasePressedChip();
  // Turns the guide on as a whole first; the lines below then blank its text and hide its icon and
  // background during the shuffle.
  ShowInUse(isShuffling);
  UpdateTextBoosterCount();
  if (!guide) return;
  if (isShuffling) {
    guide->textGuide->SetText("");
    guide->SetIconOff();
    guide->SetBackGroundOff();
  } else {
    guide->SetIconOn();
    guide->SetBackGroundOn();
  }
}

void BoosterShuffle::CancelBooster() {
  ShowInUse(false);
  ControlAssistant::main->ReleasePressedChip();
  Booster::CancelBooster();
}

}  // namespace Fizzgrove
