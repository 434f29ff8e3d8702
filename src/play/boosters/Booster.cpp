/*
 * Keeps what the booster buttons have in common: finding the widgets, checking board and stock,
 * and settling a use. UseBooster raises two flags on the HUD, and either CancelBooster or
 * CompleteUseBooster lowers them again. Only CompleteUseBooster takes from the stock, so a
 * cancelled booster costs nothing. The stock is read afresh from PlayerDataManager each time and
 * never cached in the button.
 */
#include "play/boosters/Booster.h"

#include "analytics/AppEventManager.h"
#include "data/CurrentLevelCache.h"
#include "data/PlayerDataManager.h"
#include "events/quests/DailyQuestManager.h"
#include "frame/GlobalSetting.h"
#include "frame/device/IRVManager.h"
#include "level/MapData.h"
#include "net/ServerDataTable.h"
#include "play/GameMain.h"
#include "play/hud/CPanelGameUI.h"
#include "play/hud/InGameUIBoosterUsingGuide.h"
#include "play/input/ControlAssistant.h"
#include "shop/itemstore/InGameItemStoreDataConsts.h"
#include "shop/itemstore/PopupBoosterx3.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

namespace {

constexpr float kRefusalSeconds = 0.5f;

// Where a use is counted. The slots are those of the level-end log's flags.
struct UseTally {
  BoosterType type;
  int slot;
  DailyQuestType quest;
};

// A booster type without a row here adds to neither the level-end slots nor a daily quest.
constexpr UseTally kUseTallies[] = {
    {BoosterType::Shuffle, 3, DailyQuestType::UseInGameItemWhisk},
    {BoosterType::VBomb, 4, DailyQuestType::UseInGameItemVBooster},
    {BoosterType::HBomb, 5, DailyQuestType::UseInGameItemHBooster},
    {BoosterType::CandyPack, 6, DailyQuestType::UseInGameitemJellyBomb},
    {BoosterType::Hammer, 7, DailyQuestType::UseInGameItemSpoon},
};

}  // namespace

void Booster::Caching() {
  bgImage_ = Find<Image>("bg");
  CenterPosition = Find("bg");
  itemImage = Find<Image>("Item");
  buttonAdObj_ = Find("Button_ad");
  buttonBuy_ = Find("Button_buy");
  buttonNumberObj_ = Require("Button_number");
  textBoosterCount_ = Require<Text>("Button_number/Text");
  selectEffect_ = Require("Eff_Item_use");
  selectFail_ = Find("Eff_Itemuse_fail");
  // A button outside the HUD panel finds no parent here and keeps a null guide, which is why later
  // code tests the guide before calling it. A guide that is already set is left alone.
  if (const Ref<CPanelGameUI> hud = object()->GetInParent<CPanelGameUI>(); hud && !guide) {
    guide = hud->object()->GetInChildren<InGameUIBoosterUsingGuide>(true);
  }
}

// Caching must come first, since the calls after it work on the widgets it finds.
void Booster::ForceStart() {
  Caching();
  SetImage();
  SetActive(buttonAdObj_, false);
  SetActive(buttonBuy_, false);
  if (guide) guide->RegistBoosterButton(Get<Button>());
  ShowInUse(false);
  // CancelBooster is virtual, so the event reaches a subclass's override, such as the one in
  // BoosterShuffle.
  UIManager::Instance().eventCancelBooster.Add({this, &Booster::CancelBooster});
}

void Booster::Update() {
  if (Input::BackPressed()) CancelBooster();
}

const Sprite* Booster::GetItemSprite() const {
  return UIManager::Instance().GetServerRewardItemTypeSprite(ServerDataTable::GetBoosterItemIndex(boosterType));
}

void Booster::SetImage() {
  if (itemImage) itemImage->SetSprite(GetItemSprite());
  if (bgImage_) bgImage_->SetEnabled(false);
}

void Booster::SetLockImage() {
  if (itemImage) itemImage->SetSprite(UIManager::Instance().GetLockSprite());
}

void Booster::OrientationChange() {
  if (onSelect) CancelBooster();
}

int Booster::Stock() const { return PlayerDataManager::Instance().BoosterCount[boosterType]; }

void Booster::OfferCoinsFor(CoinCategory purpose) {
  // Purpose and access route are in the shared box before the shop popup opens.
  AppEventManager::m_TempBox.coinCategory = purpose;
  AppEventManager::m_TempBox.adAccessedBy = AdAccessedBy::Coin_Store_Automatic_Popup;
  PopupManager::Instance().OpenPopupShopCoin(true);
}

bool Booster::IsBoardReady() {
  return ControlAssistant::AcceptsInput() && GameMain::main->currentTurn == VSTurn::Player;
}

// A tutorial skips the test of the board but not the one of the stock. With an empty stock the
// answer is false whichever popup opens: the offer when IRVManager reports a connection, the
// connection notice otherwise.
bool Booster::CheckEnableBooster(bool isTutorial) {
  if (!isTutorial && !IsBoardReady()) return false;
  if (Stock() > 0) return true;

  PopupManager& popups = PopupManager::Instance();
  if (!IRVManager::Instance().IsReachable()) {
    popups.Open(PopupType::PopupConnectionLost);
  } else if (const auto offer = popups.Open<PopupBoosterx3>(PopupType::PopupBoosterx3)) {
    offer->SetPopup(boosterType, false);
  }
  return false;
}

void Booster::UseBooster(bool isTutorial) {
  // Remembered until CompleteUseItem, which sends a second report for a tutorial's use.
  isTutorial_ = isTutorial;
  CPanelGameUI& hud = *CPanelGameUI::Instance();
  hud.isPlayingBoosterItem = hud.isOpenBoosterItem = true;
  if (isTutorial) onSelect = false;
}

void Booster::CancelBooster() {
  CPanelGameUI& hud = *CPanelGameUI::Instance();
  hud.isPlayingBoosterItem = false;
  // The back key's release finds the selection still open, and so does not offer to leave the level.
  if (!Input::Held(Key::Back)) hud.isOpenBoosterItem = false;
  hud.UpdateTextBoosterCount();
}

void Booster::ShowInUse(bool inUse) {
  SetActive(selectEffect_, inUse);
  SetActive(guide, inUse);
  if (inUse && guide) guide->TurnOnOnlyOneBoosterUI(uiIndex);
}

void Booster::UpdateTextBoosterCount() {
  SetActive(buttonBuy_, Stock() == 0);
  textBoosterCount_->SetNumber(Stock());
}

void Booster::UpdatTextBoosterCountZero() { textBoosterCount_->SetNumber(0); }

// The order matters: the use is counted, then the stock is lowered and saved, and CompleteUseItem
// comes last because its reports read the stock again. With 3 in stock, they carry 2.
void Booster::CompleteUseBooster() {
  Application::SetTargetFrameRate(GlobalSetting::LOW_FPS);
  GameMain& game = *GameMain::main;
  game.IsUseBooster = true;
  // Types that come after Shuffle in the enum are kept out of this counter, so they never index
  // it.
  if (boosterType <= BoosterType::Shuffle) ++game.UsedBoosterCount[static_cast<int>(boosterType)];
  AppEventManager::m_TempBox.listUsedBoosterOrder.push_back(boosterType);
  // A Hammer, for example, adds one to slot 7 and passes UseInGameItemSpoon to the quest manager.
  if (const auto tally = std::ranges::find(kUseTallies, boosterType, &UseTally::type); tally != std::end(kUseTallies)) {
    ++CurrentLevelCache::UsedBoosterCounts[tally->slot];
    dailyQuestManager_->SetQuestProgressValue(tally->quest);
  }

  CPanelGameUI& hud = *CPanelGameUI::Instance();
  hud.isPlayingBoosterItem = hud.isOpenBoosterItem = false;
  PlayerDataManager& player = PlayerDataManager::Instance();
  // The lower bound keeps a stock of 0 at 0 instead of letting it turn negative.
  player.BoosterCount[boosterType] = std::max(Stock() - 1, 0);
  player.SaveBoosterData();
  UpdateTextBoosterCount();
  game.EventCounter();
  CompleteUseItem();
}

void Booster::CompleteUseItem() {
  const GameMain& game = *GameMain::main;
  const MapData& level = *MapData::main;
  AppEventManager& reports = AppEventManager::Instance();
  reports.SendAppEventInGameItemUsed(level.gid, InGameItemStoreDataConsts::GetPriceOfBooster1(boosterType), Stock(),
                                     boosterType, level.moveCount, game.moveCount, game.countOfEachTargetCount,
                                     AppEventManager::m_TempBox.SessionId);
  // A tutorial's use is reported twice, first as an ordinary use and then as a free one.
  if (!isTutorial_) return;
  reports.SendAppEventFreeInGameItemUsed(level.gid, Stock(), boosterType, level.moveCount, game.moveCount,
                                         game.countOfEachTargetCount);
}

// Shows a copy of the button's failure mark at the target for half a second. The copy hangs under
// the game's object, not under the button, and the template itself stays unchanged. A button
// without the template ends the routine at once.
Routine Booster::EffectSelectFail(Vec2 targetPos) {
  if (!selectFail_) co_return;
  const Ref<SceneObject> cross = Instantiate(selectFail_, GameMain::main->object());
  cross->SetPosition(targetPos);
  cross->SetActive(true);
  co_await WaitSeconds(kRefusalSeconds);
  Destroy(cross);
}

}  // namespace Fizzgrove
