/*
 * Declares the facade that game code calls to report a fact, together with helpers that turn
 * enumeration names and level numbers into report text. Callers pass what they know as arguments
 * and leave the rest in the shared static `m_TempBox`, which therefore has to be filled before the
 * call. Behind the public operations, the `Report` overloads lead to the app-analytics service and
 * `ReportInHouse` leads to the injected client, which `Initialize` sets going. The group of inline
 * operations near the end sends nothing, so callers can keep calling them without a condition.
 */
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "analytics/AppEventTempBox.h"
#include "analytics/AppEventTypes.h"
#include "frame/SingletonBehaviour.h"

namespace platform {
struct AnalyticsParameter;
}

namespace Kestrel::Analytics {
class IKestrelAnalyticsManager;
struct EventParam;
}  // namespace Kestrel::Analytics

namespace Fizzgrove {

// A scoped enumeration declared without a type has `int` underneath, so it can be passed by value
// here without its members being known. A definition that chose another underlying type would no
// longer compile against this.
enum class GameFailResultReason;
enum class SceneType;
enum class ServerItemIndex;
class ReportItem;
struct UserChipMoveEventData;

// The one place through which the game reports what happens: one operation for each fact. Upper-case events go to the
// app-analytics service once it has started, lower-case ones to the in-house client. Reporting never changes the game,
// and a report that cannot be sent is dropped. The catalogue is in reports/, a file for each area.
class AppEventManager : public SingletonBehaviour<AppEventManager> {
 public:
  using AdAccessedBy = Fizzgrove::AdAccessedBy;
  using AdCompletedStepReached = Fizzgrove::AdCompletedStepReached;
  using CoinCategory = Fizzgrove::CoinCategory;
  using CoinPurchasedProductType = Fizzgrove::CoinPurchasedProductType;
  using eHalloweenSlotAccessed = Fizzgrove::eHalloweenSlotAccessed;
  using eHalloweenSpinType = Fizzgrove::eHalloweenSpinType;
  using ItemEarnedBy = Fizzgrove::ItemEarnedBy;
  using PurchaseReachedStep = Fizzgrove::PurchaseReachedStep;
  using PurchaseTypeOfPopup = Fizzgrove::PurchaseTypeOfPopup;
  using SessionStartedAs = Fizzgrove::SessionStartedAs;
  using StageClearPopupClosedAction = Fizzgrove::StageClearPopupClosedAction;
  // How many pieces each of the level's goals still needs.
  using GoalCounts = std::span<const int>;

  // Serves as a parameter name, so its text is part of the report format: with another spelling
  // the values would arrive under a different parameter.
  static constexpr const char* DynamicDifficultyDirectorTestGroupParamName = "ddd_test_group";

  // One record for the whole program, reachable without the singleton's instance. Values stay
  // until somebody overwrites them, so a caller that skips a field reports with whatever the
  // previous user left there.
  static inline AppEventTempBox m_TempBox;

  // Starts the in-house client. Called once, when the player record has been loaded.
  void Initialize();
  // Asks two things at once: whether the service has started and whether the parameters are fit to
  // send. The span only views the caller's list, which is neither copied nor changed.
  bool IsCheckAnalyticsReady(std::span<const platform::AnalyticsParameter> parameters) const;

  // The report form of an enumeration member's name.
  static std::string GetLogTypeString(std::string_view memberName);
  // Only the sign of `gid` counts: level 12 gives "Normal", while 0 and negative numbers give
  // "N/A".
  static std::string GetLevelPlayType(int gid);
  // Forwards to the function above, so a change there alters both results.
  static std::string GetLevelPlayTypeWithoutMapDataMain(int gid) { return GetLevelPlayType(gid); }
  static std::string GetHalloweenRewardType(int itemIndex);
  static std::string ToHalloweenAccess(eHalloweenSlotAccessed access);
  static float GetHalloweenSpinValueToSum(int itemIndex, int count);
  static std::string GetLocalNotiPushID(int index);
  // Both this and the next function return an empty string whatever the state of the game, so
  // callers must cope with empty text.
  static std::string GetLatType() { return {}; }
  static std::string GetLatTypeAccept() { return {}; }

  // Level play. `gid` is the level's number.
  void SendAppEventLevelStart(int gid, int prevPlayCount, int prevClearCount, int prevFailCount, int prevStars,
                              int prevHighScore, bool isPartyTimeOn, const std::string& sessionId, bool usedPreBooster1,
                              bool usedPreBooster2, bool usedPreBooster3, bool wasCleared);
  // Trophy levels have their own start, clear, fail and out-of-moves operations, which take no
  // stars or score. The caller has to pick the family that fits the level, since nothing in the
  // arguments tells them apart.
  void SendAppEventTrophyLevelStart(int gid, const std::string& sessionId, bool wasCleared);
  void SendAppEventLevelClear(int gid, int stars, int score, int movesLeft, const std::string& sessionId,
                              bool isFinaleSkipped);
  void SendAppEventTrophyLevelClear(int gid, const std::string& sessionId);
  // Takes the same figures as the clear report above, but neither the session id nor the finale
  // flag.
  void SendAppEventLevelClearScore(int gid, int stars, int score, int movesLeft);
  // Has no arguments, so any detail about the popup has to be in shared state beforehand;
  // `m_TempBox.stageClearedPopupClosedAction` is the field for how it was closed.
  void SendAppEventPopupLevelCleared();
  // `goalsLeft` is a view, so an array or vector can be passed without a copy, but its storage
  // must live until the call returns. It holds one number for each goal, not a sum.
  void SendAppEventLevelFail(int gid, int stars, int score, int movesLeft, GoalCounts goalsLeft,
                             const std::string& sessionId, bool isForcedQuit);
  // Mind the order: `movesLeft` follows `sessionId` here but precedes it in the plain fail report
  // above.
  void SendAppEventTrophyLevelFail(int gid, const std::string& sessionId, int movesLeft, GoalCounts goalsLeft,
                                   bool isForcedQuit);
  void SendAppEventOutOfMoves(int gid, const std::string& sessionId, GoalCounts goalsLeft);
  void SendAppEventTrophyOutOfMoves(int gid, const std::string& sessionId, GoalCounts goalsLeft);
  void SendAppEventFirstTimeLevelFailed(int gid);
  // The flag stands between two integers, and `int` converts to `bool` silently, so swapped
  // arguments would still compile.
  void SendAppEventShuffleOccurred(int gid, bool isClearStage, int shuffleCount);
  void SendAppEventMISCUnMatchedMove(GameFailResultReason resultReason, int gid);
  void SendAppEventTimeSpent(SceneType sceneType, int gid);
  // The structure is only declared in this header, so a caller must include its definition before
  // it can fill one in.
  void SendUserChipMoveEvent(const UserChipMoveEventData& move);

  // Boosters and continues.
  void SendAppEventInGameItemUsed(int gid, int price, int prevNumOfItem, BoosterType itemType, int givenMoveCount,
                                  int remainMoveCount, GoalCounts goalsLeft, const std::string& sessionId);
  // Differs from the paid report above in that it has no price and no session id; the other
  // arguments keep their order.
  void SendAppEventFreeInGameItemUsed(int gid, int prevNumOfItem, BoosterType itemType, int givenMoveCount,
                                      int remainMoveCount, GoalCounts goalsLeft);
  // Covers bought items as well as gifts: `ItemEarnedBy` includes `Purchased_with_Coins` and
  // `Purchased_with_Real_Money`, hence the price beside the source. `prevNumOfItem` is the stock
  // before `amount` is added, so read it before granting the item.
  void SendAppEventInGameItemEarned(BoosterType itemType, ItemEarnedBy earnedBy, int amount, int price,
                                    int prevNumOfItem, bool isTime = false);
  // The balance is passed from both sides of the payment, so `coinBefore` must be read before the
  // price is taken off. With 30 coins and a price of 9, `coinBefore` is 30 and `coinAfter` is 21.
  void SendAppEventMovePackPurchased(BoosterType packType, int gid, int priceCoin, int continueCount, int coinBefore,
                                     int coinAfter, GoalCounts goalsLeft);
  // Identifies the booster by slot number, whereas the purchase report below wants its name as
  // text.
  void SendAppEventPreBoosterUsed(int gid, int slot);
  void SendAppEventPreBoosterPurchased(int gid, const std::string& boosterName);

  // Coins and real-money purchases.
  void SendAppEventCoinPurchased(int gid, int coinBefore, int getCoin, int listPosition, float priceDollar);
  // Names the place of the purchase explicitly. A call that leaves out `where` quietly resolves to
  // the shorter overload instead of failing to compile.
  void SendAppEventCoinPurchased(int gid, int coinBefore, int getCoin, int listPosition, float priceDollar,
                                 CoinCategory where);
  void SendAppEventPurchaseInitiated(double localizedPrice, const std::string& isoCurrencyCode,
                                     const std::string& productId);
  // The two prices differ in type as well as currency. A `float` holds whole numbers exactly only
  // up to 16,777,216, which an amount in a currency of small units can exceed, so keep the
  // localized price a `double`.
  void SendAppEventPurchased(int gid, int coinBefore, int getCoin, int listPosition, float priceDollar,
                             double localizedPrice, const std::string& isoCurrencyCode, const std::string& productId);
  void SendAppEventFirstTimePurchase(int gid, int coinBefore, int getCoin, int listPosition, float priceDollar,
                                     int iid);
  // Here the amount stands between the two balances, as before, gained, after; the consumed report
  // below puts the amount first.
  void SendAppEventCoinEarned(int gid, int coinBefore, int getCoin, int coinAfter, ItemEarnedBy earnedBy,
                              const std::string& sourceCategory, const std::string& sourceId);
  // Pass the booster when the coins bought one.
  void SendAppEventCoinConsumed(int usedCoin, int gid, int coinBefore, int coinAfter, CoinCategory category,
                                const std::string& specificType, int iid, BoosterType boosterType = BoosterType::NONE);
  void SendAppEventPurchaseFunnelPopupShown(PurchaseTypeOfPopup popupType);
  // The caller works out the seconds. Their starting point is
  // `m_TempBox.PurchaseFunnelStepElapsedTime`, which holds the start-up time from `StartClocks`
  // until a later step replaces it.
  void SendAppEventPurchaseFunnelButtonClicked(PurchaseTypeOfPopup popupType, int listPosition, float priceDollar,
                                               int secondsSinceLastStep);
  void SendAppEventPurchaseFunnelCanceled(PurchaseTypeOfPopup popupType, int listPosition, float priceDollar,
                                          int secondsSinceLastStep);
  // Unlike the click and cancel steps, this one takes the coin balance, read before the purchase
  // is credited.
  void SendAppEventPurchaseFunnelConfirmed(PurchaseTypeOfPopup popupType, int coinBefore, int listPosition,
                                           float priceDollar, int secondsSinceLastStep);
  // Time counts from the opening of the popup here, not from the last step. The record has a field
  // for the last step only, so the caller must remember the opening time itself.
  void SendAppEventPurchaseFunnelConversionRate(PurchaseTypeOfPopup popupType, PurchaseReachedStep step, int coinBefore,
                                                int listPosition, float priceDollar, int secondsSinceOpened);
  void SendAppEvenCouponBlock(int points, int gid, int pointsBefore, int pointsAfter, const std::string& kind);
  // `gid` comes last here but second in the report above, and its neighbours are integers too, so
  // the compiler cannot catch a mix-up.
  void SendAppEvenGetBlock(int blocks, const std::string& kind, int blocksBefore, int blocksAfter, int gid);
  void SendAppEventRandomBoxResult(int boxesOpened, int gid, bool openByCoin, int ownedCoin, ServerItemIndex item,
                                   int rewardValue, bool allOpen);

  // Ads.
  void SendEventRewardAdImpression(AdAccessedBy place);
  void SendAppEventRewardAdCanceled(AdAccessedBy place);
  void SendAppEventAdCompleteSimple(AdAccessedBy place, int moveAdCount = 0);
  // Takes the place as ready-made text. The overloads cannot be confused, because a scoped
  // enumeration never converts to a string or back by itself.
  void SendAppEventAdCompleteSimple(const std::string& place);
  // Life and coins are the values before the reward, so read them before paying it out.
  void SendAppEventAdCompleted(int beforeLife, int beforeCoin, AdRewardType rewardType, int rewardCount,
                               AdAccessedBy place);
  void SendAppEventAdWatchingFunnel(AdCompletedStepReached step, int secondsSinceOpened, int beforeLife, int beforeCoin,
                                    AdRewardType rewardType, int rewardCount, AdAccessedBy place);
  void SendAppEventShowIntetstitialAD(AdAccessedBy place);

  // Sessions, the lobby and the live events.
  void SendAppEventDailyPlayerStatus();
  void SendAppEventPlayerSessionStart(int hoursAway, SessionStartedAs startedAs);
  void SendAppEventPlayerADSource();
  void SendAppEvenABTest(const std::string& abTest);
  void SendAppEvenShopABTestClick(const std::string& abTest, int coinBefore, int coinAfter, const std::string& where);
  void SendAppEvenShopABTestEnter(const std::string& abTest, int coinBefore, int coinAfter, const std::string& where);
  void SendAppEvenShopABTestPurchase(const std::string& abTest, int coinBefore, int coinAfter);
  void SendAppEventUIAB(int switchCount, const std::string& specificType, const std::string& uiType);
  void SendAppEventDailySpinBonusCollected(bool isAutoPopup, int spinIndex, ServerItemIndex item, int rewardValue,
                                           bool spinByCoin);
  void SendAppEventHalloweenSlot(int coinBefore, int coinAfter, eHalloweenSlotAccessed access, int rewardIndex,
                                 int count, eHalloweenSpinType spinType);
  void SendAppEventSeansonSpinEventCollected(const std::string& eventName, int gid, int spinCount, int itemIndex,
                                             const std::string& rewardType);
  void SendAppEventTrophyMasterComplete(int amount);
  void SendAppEventDailyQuestCurrencyEarned();
  void SendAppEventCrossPromo(bool clicked, const std::string& from, const std::string& destination);
  void SendAppEventAgeGateStart();
  void SendAppEventAgeGateResponse(int age);

  // Reports of features that the game does not offer at present.
  void SendAppEventFreeMovePackPurchased(int gid, int moves, int coinBefore, FreeMovePackPurchasedBy purchasedBy);
  void SendAppEventLevelResetWithoutUsingMove(int gid);
  void SendAppEventGetPermissionPublish(GetPermissionActionType action);
  void SendAppEventFirstTimeNoMoreLives(int gid);
  void SendAppEventLifeEarned(int lives, ItemEarnedBy earnedBy);
  void SendAppEventMorvaneCrossPromotionConversionRate(bool closed, const std::string& accessedBy);
  void SendAppEventTileGalaVoteConversionRate(bool voted, const std::string& gameName);
  void SendAppEventTileGalaDownloadConversionRate(bool downloaded, const std::string& gameName);
  void SendAppEventLevelRatingAnswer(int gid, bool good, int stars);
  // `responded` lets this be sent for a player who gave no rating, which the answer report above
  // cannot express.
  void SendAppEventLevelRatingConversionRate(int gid, bool responded, int stars);
  void SendAppEventRandomBoxClosedByX();
  void SendAppEventLAT_CVR(bool accepted);

  // Facts that no service collects: these send nothing.
  void SendAppEventCreateSpecialBlock(int /*gid*/, bool /*isClearStage*/) {}
  // Empty bodies do not stop the arguments from being evaluated, so side effects in a caller's
  // expressions still happen.
  void SendAppEventGetPermissionFriendList(GetPermissionActionType) {}
  void SendAppEventLifeConsumed(PlayerAction, int /*gid*/) {}
  void SendAppEventLifePurchased(int /*lives*/, int /*coinBefore*/, int /*price*/, int /*lastGid*/) {}
  void SendAppEventLifeNoMoreLives(int /*lastGid*/) {}
  void SendAppEventLifeRequestToFriends(int /*count*/, int /*available*/, bool /*all*/, bool /*manual*/) {}
  void SendAppEventLifeSendSent(int /*count*/, int /*available*/, bool /*all*/) {}
  void SendAppEventMISCWorldMapObjectClicked(int /*episode*/, const std::string& /*object*/) {}
  void SendAppEventMISCUseIOSShortcutItemMenu(int /*index*/) {}
  // The one operation of this group with an effect: it lowers the popup flag in the shared record.
  // Removing a call to it as idle would leave the flag raised.
  void SendAppEventMISCUpdatePopup(bool /*pushed*/) { m_TempBox.isUpdatePopupShown = false; }
  void SendAppEventMISCUnexpectedRewardItem(int /*index*/, ItemEarnedBy) {}
  void SendAppEventMISCOfflinePlayOccured(int /*count*/) {}
  void SendAppEventMISCUpdateSlideConversionRate(bool /*updated*/, const std::string& /*storeVersion*/) {}
  void SendAppEventMISCTryToQuitByBackButton() {}
  void SendAppEventMISCPlayerRespondToQuitPopup(const std::string& /*response*/) {}
  void SendAppEventMISCTutorialException() {}
  void SendAppEventPushRemoteNoti(const std::string& /*pushId*/, const std::string& /*title*/,
                                  const std::string& /*message*/, const std::string& /*data*/) {}
  void SendAppEventPushNoti(int /*index*/, const std::string& /*message*/) {}
  void SendAppEventToMorvaneGamesLogger(const std::string& /*eventName*/, std::span<const platform::AnalyticsParameter>,
                                        float /*value*/) {}
  void SendAppEventToMorvaneGamesLogger(std::span<const platform::AnalyticsParameter>) {}
  void SendAppEventPreBoosterBuyAndStock() {}

  // Unix seconds.
  std::int64_t startTimeAfterLogin = 0;

  // Until this has run, `startTimeAfterLogin` is 0 and the clocks of `m_TempBox` are not set, so
  // durations measured earlier mean nothing.
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // Sends an upper-case event. Its level-bound parameters describe level `gid`.
  void Report(const std::string& name, int gid, std::initializer_list<ReportItem> items);
  // For events that belong to no level. The items are given level 0, for which `GetLevelPlayType`
  // yields "N/A".
  void Report(const std::string& name, std::initializer_list<ReportItem> items) { Report(name, 0, items); }
  // Has neither a readiness check nor a level argument: the event is handed over at once, and a
  // level must be listed among the parameters.
  void ReportInHouse(const std::string& name, std::initializer_list<Kestrel::Analytics::EventParam> parameters);

  void ReportProgress(const std::string& name, int gid, float progress, const std::string& sessionId);
  // Takes the place as a finished item, so this helper is not tied to `CoinCategory`.
  void ReportCoinPurchase(int gid, int coinBefore, int getCoin, int listPosition, float priceDollar,
                          const ReportItem& where);
  void ReportPrice(const std::string& name, double price, const std::string& currency, const std::string& productId);
  void ReportFunnelStep(const std::string& name, PurchaseTypeOfPopup popupType, int coins, int listPosition,
                        float priceDollar, int secondsSinceLastStep);

  // Used without a null check on initialize, pause and quit, so it must be resolved before the
  // first of them.
  Inject<Kestrel::Analytics::IKestrelAnalyticsManager> _kestrelAnalyticsManager;
};

}  // namespace Fizzgrove
