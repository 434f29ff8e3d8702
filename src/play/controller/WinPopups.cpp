// The chain of popups after a win: piggy bank, level clear, rating, Christmas spin, and the next level's start.

#include <climits>

#include "analytics/AppEventManager.h"
#include "board/BoardManager.h"
#include "data/PlayerDataManager.h"
#include "data/ZNTimer.h"
#include "events/christmas/IChristmasEventManager.h"
#include "events/controllers/EventTimeOnController.h"
#include "events/trophies/TrophyManager.h"
#include "events/wheels/SeasonSpinEventData.h"
#include "frame/scenes/SceneControlManager.h"
#include "frame/texts/LocalizingStringManager.h"
#include "level/MapData.h"
#include "net/ServerDataTable.h"
#include "play/GameMain.h"
#include "play/hud/CPanelGameUI.h"
#include "play/popups/PopupDataGameStart.h"
#include "play/popups/PopupGameClear.h"
#include "shop/piggy/PopupInGamePig.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupCommon.h"

namespace Fizzgrove {

namespace {

constexpr int kPigCoinsPerWin = 10;
constexpr int kPigCoinsPerMove = 2;
// Up to and including this level, a win never leads to the rating question.
constexpr int kLastLevelWithoutRating = 30;

// Outside trophy mode, 7 moves left give 10 + 2 * 7 = 24 coins. In trophy mode both amounts come
// from the server table.
int PigCoinsFor(int movesLeft) {
  if (!PlayerDataManager::Instance().IsAcquireTrophy) return kPigCoinsPerWin + kPigCoinsPerMove * movesLeft;
  const ServerDataTable& options = ServerDataTable::Instance();
  // Widened to 64 bits before multiplying, so large server values cannot overflow. The result is
  // then capped at INT_MAX.
  const std::int64_t coins = options.TROPHY_MODE_PIGGYBANK_STARTCOIN_AMOUNT +
                             std::int64_t{options.TROPHY_MODE_PIGGYBANK_COIN_PER_MOVECOUNT} * movesLeft;
  return static_cast<int>(std::min<std::int64_t>(coins, INT_MAX));
}

// The back button and back key are disabled, and closing the popup runs the next link of the
// chain.
PopupOptions PigPopupOptions(Action<> next) {
  return {.enableBackCloseButton = false, .actionCloseEvent = next, .enableOverlapPopup = true, .disableBackKey = true};
}

void LoadLobby() { SceneControlManager::Instance().LoadScene(SceneType::Lobby); }

}  // namespace

void GameMain::OpenPigEvent() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // A replay of a level cleared earlier earns no coins outside trophy mode, and the chain goes
  // straight to the clear popup.
  if (!player.isNewStageClear && !player.IsAcquireTrophy) return OpenClearPopup();

  // Read before saving, since both the popup and the test for a newly filled bank need the old
  // amount.
  const int before = player.getPigCoin();
  const int coins = PigCoinsFor(remainMoveCount);
  player.SavePigCoin(coins);

  // True only for the win that crosses the capacity. A bank that was already full does not count
  // again.
  const bool justFilled =
      before < PlayerDataManager::kPigCapacity && player.getPigCoin() >= PlayerDataManager::kPigCapacity;
  // While the collect event runs, a full bank is not offered here and the chain skips to the clear
  // popup.
  const bool offersBank = !ZNTimer::Instance().CheckBlockCollect() && justFilled;
  const Action<> next{this, offersBank ? &GameMain::OpenPigBank : &GameMain::OpenClearPopup};
  const auto popup = PopupManager::Instance().Open<PopupInGamePig>(PopupType::PopupInGamePig, PigPopupOptions(next));
  // If the popup did not open, the next step is called directly, or the chain would stop here.
  popup ? popup->Init(coins, before) : next();
}

void GameMain::OpenPigBank() {
  PopupManager::Instance().Open(PopupType::PopupPiggyBank, PigPopupOptions({this, &GameMain::OpenClearPopup}));
}

void GameMain::OpenClearPopup() { OnEventCloseBonusLevelClearReward(); }

void GameMain::OnEventCloseBonusLevelClearReward() {
  AppEventManager::m_TempBox.adAccessedBy = AdAccessedBy::GameStart_Automatic_Popup;
  // The way to the lobby: the Christmas spin comes first if it is due, and its end closes the win.
  const Action<> leave{this, [this] { ShowChristmasEventSpinPopup({this, &GameMain::OnEventWinPopupClose}); }};
  // Blocks of the collect event are counted in the lobby, so "next" leads there while it runs.
  const Action<> next =
      ZNTimer::Instance().CheckBlockCollect() ? leave : Action<>{this, &GameMain::OnEventWinPopupNext};

  const auto popup = PopupManager::Instance().Open<PopupGameClear>(PopupType::PopupGameClearNew,
                                                                   {.actionCloseEvent = leave, .actionEvent = next});
  // Reads the bonus flag and clears it in one step, so the next clear does not show it again.
  popup->Init(std::exchange(PlayerDataManager::Instance().isBonusLevelClear, false));
  popup->SetPopupLevelSuccess(recordedScore_, MapData::main->gid, recordedStars_);
}

void GameMain::OnEventWinPopupNext() {
  if (IsTestPlay()) return BackToMapTool();
  const int gid = MapData::main->gid;
  // There is no next level to start after the last one, so the chain ends in the lobby.
  if (gid == ServerDataTable::MAX_LEVEL) return ShowChristmasEventSpinPopup(&LoadLobby);
  if (gid <= kLastLevelWithoutRating || Prefs::Plain().GetBool("Rating")) return OnAfterRatingPopup();

  // Saved before the popup opens, so the question comes once, whatever the player answers or even
  // if the game is closed meanwhile.
  Prefs::Plain().SetBool("Rating", true);
  const Action<> goOn{this, &GameMain::OnAfterRatingPopup};
  // The chain moves on before the store opens, so the next step is already under way when the
  // player returns.
  const Action<> rate{this, [this] {
                        OnAfterRatingPopup();
                        Application::OpenUrl(UIManager::StoreURL());
                      }};
  // Closing and declining both continue the chain, so no answer leaves the player stuck.
  PopupManager::Instance().OpenCommonPopup(
      PopupType::PopupCommonYesNo, Localized("POPUP_RATING_TITLE"), Localized("POPUP_RATING_DESC"),
      {.actionCloseEvent = goOn, .actionEvent = rate, .actionNegativeEvent = goOn});
}

void GameMain::OnAfterRatingPopup() { ShowChristmasEventSpinPopup({this, &GameMain::OpenPopupGameResult}); }

// The callback carries the rest of the chain. It runs when the spin popup closes, or immediately
// when there is no spin for this level.
void GameMain::ShowChristmasEventSpinPopup(Action<> closeCallback) {
  // CurrentLevelNo is the level to play next, so 31 means that 30 was the last one cleared.
  const int lastClearedLevel = PlayerDataManager::Instance().CurrentLevelNo - 1;
  if (christmasEventManager_->IsEventOn() &&
      seasonSpinEventData_->IsRewardableLevel(MapData::main->gid, lastClearedLevel)) {
    PopupManager::Instance().Open(PopupType::PopupSeansonSpinEventChristmas, {.actionCloseEvent = closeCallback});
  } else {
    closeCallback();
  }
}

void GameMain::OpenPopupGameResult() {
  eventTimeOnController_->Refresh();

  using enum TrophyManager::TrophyState;
  // Copied first, because MapData::main is replaced further down with the next level's data.
  const int gid = MapData::main->gid;
  const TrophyManager::TrophyState state = trophyManager_->GetTrophyState();
  // True when the level just won is the one directly before trophies become available, so the
  // player is taken to the lobby instead of the next level.
  const bool opensTrophies = gid + 1 == TrophyManager::TrophyAvaliableLv && (state == ContentsOn || state == Avaliable);
  if (trophyManager_->IsTrophyMode(gid) || opensTrophies) return LoadLobby();

  const int next = PlayerDataManager::Instance().CurrentLevelNo;
  // From here on, MapData::main describes the next level, although the won board may still be
  // standing. The popup needs this data in place.
  MapData::main = std::make_shared<MapData>(next, trophyManager_->IsTrophyMode(next));
  PopupManager::Instance().Add(PopupType::PopupGameStart, {.actionCloseEvent = {this, &GameMain::OnEventWinPopupClose},
                                                           .data = std::make_shared<PopupDataGameStart>(next)});
}

// Under the fade that replays the scene, the won level's board and HUD would read as that level coming back.
void GameMain::ClearAwayForNextLevel() {
  // The board goes before the panel is hidden, and the panel is only deactivated, not destroyed.
  BoardManager::main->RemoveBoard();
  SetActive(CPanelGameUI::Instance(), false);
}

// The board stays in sight while the screen fades to the lobby: the scene's hide takes it down once the fade covers it.
void GameMain::OnEventWinPopupClose() {
  if (IsTestPlay()) return BackToMapTool();
  // Set before leaving for the lobby. A test play returns to the map tool above without setting
  // it.
  isGameEnd = true;
  GotoGameToLobby(true);
}

}  // namespace Fizzgrove
