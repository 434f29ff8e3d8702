#pragma once

#include <span>
#include <string>
#include <vector>

#include "analytics/AppEventTypes.h"
#include "frame/Prelude.h"
#include "play/BoosterType.h"

namespace platform {
class IRemoteConfig;
}

namespace Fizzgrove {

// The scratch record of the reports: callers fill it before they report, and the reports read it. Its one instance is
// AppEventManager::m_TempBox. Times are local.
struct AppEventTempBox {
  // Sets the three times to now. The record is made before the clock is set, so the facade does this when it starts.
  void StartClocks();
  // Resets what belongs to one level.
  void InitGamePlay();
  void SetTotalCollectCount(std::span<const int> goalCounts);
  void SetRemoteConfig(const platform::IRemoteConfig& config);

  // What the next report is about.
  StageClearPopupClosedAction stageClearedPopupClosedAction = StageClearPopupClosedAction::None;
  CoinCategory coinCategory = CoinCategory::Null;
  CoinPurchasedProductType coinProductType = CoinPurchasedProductType::Regular_Coin_Pack;
  AdAccessedBy adAccessedBy = AdAccessedBy::Life_Icon_from_Lobby;
  SessionStartedAs remotePushAs = SessionStartedAs::Resumed;
  DateTime PurchaseFunnelStepElapsedTime;  // When the last funnel step was reported.
  bool AutoDailyRewardPopup = false;
  bool isPurchaseInGameOver = false;
  bool isUpdatePopupShown = false;

  // The level being played.
  std::string SessionId;
  DateTime dateTimeGameStart;
  std::vector<BoosterType> listUsedBoosterOrder;
  BoosterType itemTypeUsedRightBefore = BoosterType::NONE;
  int NumOfItemsAlreadyUsedInLevel = 0;
  int totalCollectCount = 0;
  int gameContinueCount = 0;
  int UsedMoveCount = 0;
  int GameUnMatchedMoveBlockCount = 0;
  int howManyMakeBlock2x2 = 0;
  int howManyMakeBlock3x3 = 0;
  int howManyMakeBlock4x1 = 0;
  int howManyMakeBlock5x1 = 0;
  int didAreaTutorialPlay = 0;  // 0: does not apply; 1: yes; -1: no.
  int didPlayerQuit = 0;        // 0: no; -1: yes.
  int didClearLastPlayedLevel = 0;
  bool IsPay = false;

  // The player's earlier record in that level.
  int prevGameBestScore = 0;
  int prevGameClearCount = 0;
  int prevGameFailCount = 0;
  int prevGamePlayCount = 0;
  int prevGameStar = 0;

  // This run.
  DateTime dateTimeSpendStart;
  int sessionGamePlayCount = 0;
  int sessionGameClearCount = 0;
  int sessionGameFailCount = 0;
  int TotalSpendInGameItemsCount = 0;
  int TotalSpentCoin = 0;
  int countFailStreak = 0;
  bool IsFirstLevelFail = false;
  bool firstSessionFailCheck = false;

  // From the remote configuration, and whether this level was drawn for per-move reports.
  std::string DynamicDifficultyDirectorTestGroup = "C";
  bool CollectMoveDetails = false;
  float MoveDetailsCollectRatio = 0.25f;
  bool IsMoveDetailCollectEnabled = false;
};

}  // namespace Fizzgrove
