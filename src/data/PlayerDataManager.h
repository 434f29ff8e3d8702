#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AppEventTypes.h"
#include "data/AbstractTimeData.h"
#include "data/OfferData.h"
#include "data/ServerItemIndex.h"
#include "frame/SingletonBehaviour.h"
#include "play/BoosterType.h"
#include "shop/BoosterPackType.h"

namespace Fizzgrove {

class CommonUserLocalData;
class DailyQuestManager;
class IPurchaseHistoryManager;
class TrophyManager;
struct ResPacketAbTest;

// One value for each kind of booster, found by the kind or by its number.
template <class T>
struct PerBooster : std::array<T, kBoosterTypeCount> {
  using std::array<T, kBoosterTypeCount>::operator[];
  T& operator[](BoosterType type) { return this->at(static_cast<size_t>(type)); }
  const T& operator[](BoosterType type) const { return this->at(static_cast<size_t>(type)); }
};

// The player's record: progress, coins, boosters and the many small things beside them. It is read from the
// preferences when this behaviour starts. Read its fields freely; change it through its operations, which also store
// the change. Times are local unless they say otherwise.
class PlayerDataManager : public SingletonBehaviour<PlayerDataManager> {
 public:
  static constexpr int nonPayingUserLevelThreshold = 150;
  static constexpr int DefaultBoosterCount = 0;
  static constexpr int kPigCapacity = 300;
  static constexpr int kPointsPerCoupon = 100;
  static constexpr int kSmallDiscount = 20;  // per cent
  static constexpr int kLargeDiscount = 50;

  void Start() override;
  bool IsLoaded() const { return loaded_; }
  Fizzgrove::TrophyManager& TrophyManager() const;
  Fizzgrove::DailyQuestManager& DailyQuestManager() const;

  // ---- Level progress
  int CurrentLevelNo = 1;  // the frontier: the highest unlocked level
  bool AllLevelCleared = false;
  int LazyCurrentLevelNo = 1;  // the two as they were before the last win
  bool LazyAllLevelCleared = false;
  int lastPlayedLevel = -1;
  int lastLevelStreakFailCount = 0;
  int lastLevelStreakClearCount = 0;
  static inline int sequenceWinCount = 0;
  int _adContinueCnt = 0;
  bool isNewStageClear = false;    // the last win moved the frontier
  bool isBonusLevelClear = false;  // past a tenth level
  bool IsAcquireTrophy = false;
  std::map<int, int> dicPlayedLevelScore;
  std::map<int, int> dicPlayedLevelStarPoint;

  // Records a win.
  void UpdateLevelScore(int gid, int score, int starPoint);
  void SaveLocalScoreAndStarPoint();
  void SaveCurrentLevel();

  // ---- Coins. There is no floor: check the balance before spending. The balance stops at the ends of int.
  int Coin = 0;

  void IncreaseCoin(int incCoin) { SetCoin(SaturatingAdd(Coin, incCoin)); }
  void DecreaseCoin(int decCoin) { SetCoin(SaturatingSubtract(Coin, decCoin)); }
  void SetCoin(int coin);
  void SaveCoinData();

  // ---- Boosters
  static constexpr std::array enableBoosterIndexes = {BoosterType::Hammer, BoosterType::CandyPack, BoosterType::HBomb,
                                                      BoosterType::VBomb, BoosterType::Shuffle};
  static constexpr std::array enablePreBoosterIndexes = {BoosterType::PrePlusMove, BoosterType::PreHBomb,
                                                         BoosterType::PreSimpleBomb};
  PerBooster<int> BoosterCount{};
  PerBooster<DateTime> BoosterDateTime{};  // when its free use ends
  // By pre-booster slot: chosen in the start popup; to be applied at the level's start; applied by a running timer.
  std::array<bool, enablePreBoosterIndexes.size()> markPreBooster{};
  std::array<bool, enablePreBoosterIndexes.size()> runPreBooster{};
  std::array<bool, enableBoosterIndexes.size()> isPreBoosterTime{};

  void UpdateBoosterData(BoosterType boosterType, int count);
  void IncreaseBoosterData(BoosterType boosterType, int incValue, ItemEarnedBy earnedBy);
  void IncreaseBoosterData(ServerItemIndex itemIndex, int incValue, ItemEarnedBy earnedBy);
  void SaveBoosterData();
  // These count in seconds.
  int GetBoosterLeftTime(BoosterType boosterType) const;
  void UpdateBoosterTimeData(BoosterType boosterType, int timeValue);
  void IncreaseBoosterTimeData(BoosterType boosterType, int timeValue, ItemEarnedBy earnedBy);
  void IncreaseBoosterTimeData(ServerItemIndex itemIndex, int timeValue, ItemEarnedBy earnedBy);
  static int GetPreBoosterIndex(BoosterType boosterType);
  // The place in the booster bar. Without one: -1, or with `needException` a log line and 0.
  static int GetBoosterUiIndexesFromBoosterType(BoosterType boosterType, bool needException = false);
  void CheatGetMoreBooster();

  // ---- Rewards
  void RewardServerItem(ServerItemIndex itemIndex, int count, ItemEarnedBy earnedBy, int gid = -1,
                        bool holdOnUpdateCoin = false);
  // "x 3", or "1h" for a timed item.
  static std::string GetRewardCountValue(ServerItemIndex itemIndex, int count);

  // ---- Timed records and season events
  std::vector<std::shared_ptr<AbstractTimeData>> listTimes;
  OfferData offerData;
  std::shared_ptr<CommonUserLocalData> commonUserLocalData;  // null until the record has loaded
  int SlotLuckyGaugeValue = 0;
  int SaintSlotLuckyGaugeValue = 0;

  void SetTimeObjects();
  template <class T>
  T* GetData() const {
    for (const auto& record : listTimes) {
      if (T* found = dynamic_cast<T*>(record.get())) return found;
    }
    return nullptr;
  }
  void SetOfferDataInit() { offerData.Init(); }
  void InitializePlayerDataWithServerData();
  void SaveSlotGameData();
  void SaveSaintSlotGameData();

  // ---- Purchases, kept by the purchase history
  bool IsPaidUser() const;
  bool IsHighLevelNonPayingUser() const { return !IsPaidUser() && CurrentLevelNo >= nonPayingUserLevelThreshold; }
  int PayCount() const;
  void SetPayCount(int count);
  float PayTotalDollar() const;
  void SetPayTotalDollar(float dollars);
  int LastPayUnixTimeStamp() const;
  void SetLastPayUnixTimeStamp(int seconds);
  void LoadPayInfo();
  void SavePayInfo();
  void SetBuyBoosterPack(BoosterPackType packType);

  // ---- The install, logins and sessions
  static inline int firstGameLaunchTick = 0;  // local Unix seconds
  bool IsFirstAppInstall = true;
  bool IsFirstSession = true;
  bool IsFirstPlayer = false;
  bool IsNewMember = false;
  bool IsIPad = false;
  int adsCount = 0;
  int DailyLoginCount = 0;  // starts at least 24 hours apart
  std::string countryCode;
  DateTime lastLoginDateTime = Clock::Now();
  DateTime lastRecvDailyBonusDateTime = Clock::Now();
  DateTime lastReviewDateTime = Clock::Now();

  static std::string GetDeviceID();
  void LoadLastLoginDateTime();
  void LoadLoginTime();
  // The stored country, or else the look-up's answer, which is then stored.
  void LoadCountryCode();
  void SetSessionStartDateTimeString();
  void SetSessionEndDateTimeString();
  std::string GetSessionStartDateTimeString() const;
  std::string GetSessionEndDateTimeString() const;
  void LoadLastDailyBonusDate();
  void SetDailyBonusReceived();
  void LoadFirstInstallDate();
  void SetReviewReceived();

  // ---- The A/B type: "a" has the classic lobby, "b" the new one
  std::string adtest_type = "a";

  void SaveNewLobby();
  std::string GetAbTest_Type() const;
  void FirstNewLobbyPlayer(bool isNew);
  bool GetNewLobbyPlayer() const;
  void NewLobbyPopup(bool isOpen);
  bool GetNewLobbyPopup() const;
  void SetSwichUICnt();
  int GetSwichUICnt() const;
  bool Get2X2AB_Test();
  // Asks the server for the player's group, when it runs a test.
  void SaveAbTest_Type();
  void callBackAbTest(const ResPacketAbTest* res);
  void SaveAbTest(const std::string& name);

  // ---- Coupon points and the sale coupon
  int _salePoints = 0;
  int _currentSalePrice = kSmallDiscount;  // the discount of the held coupon, or of the next
  int LastAcquiredSalePoints = 0;

  int GetShopSalePoint() const;
  void SaveShopSalePoint(int point);  // adds
  bool GetSaleCoupon() const;
  void SaveSaleCoupon(bool isOn);
  int GetSalePrice() const;
  void SaveSalePrice(int price);
  void ResetSaleCoupon();
  void SaveAndUpdateShopSalePoint(int point, bool useCouponIfExists);

  // ---- Support notices already granted, in the order of their nids. The server lists a notice until it hears that
  // the notice was read, and that word can be lost on the way or by a quit, so a notice listed again must not give its
  // gift again. Every granted nid that the server's last list held is kept, however many; one that it no longer holds
  // has been read, is never listed again and is forgotten.
  std::vector<int> grantedNotices;
  // Not saved: the notices granted since the game started.
  int noticesGrantedThisRun = 0;

  bool IsNoticeGranted(int nid) const;
  // Adds it to the list, which is saved with the gift in one write.
  void SaveNoticeGranted(int nid);
  // Forgets the granted nids that `listed`, the server's whole list, does not hold.
  void KeepNoticesListed(std::vector<int> listed);

  // ---- The piggy bank
  int _pigCoin = 0;

  int getPigCoin() const;
  void SavePigCoin(int coin);  // adds

  // ---- The block-collect event
  int _currentCollectId = 0;   // the step, from 1
  int _currentCollectCnt = 0;  // blocks counted towards it
  int _getCollectCnt = 0;      // blocks from the last level, not yet counted

  int GetCollectIdx();
  void SaveCollectIdx(int idx);
  int GetCollectCnt();
  void SaveCollectCnt(int getCnt);  // adds
  int GetCollectOrder() const;
  void SaveCollectOrder(int idx);
  // Begins the next cycle.
  void InitCollect();

  // ---- Sound
  bool IsOnSoundBGM = true;
  bool IsOnSoundEffect = true;

  void SaveOptionSound();

  // ---- Developer switches
  bool cheatSuperPower = false;
  bool CanIGetLogSortingOrder = false;

  // ---- The server backup
  std::map<std::string, int> dicSyncToServerEtc;
  bool needsServerSync = false;

  std::string GetJsonSaveDataForBackup() const;

 private:
  void LoadUserType();
  void LoadCoinsAndBoosters();
  void LoadLevelProgress();
  void LoadCounters();
  void LoadSoundSwitches();
  Routine LookUpCountry();
  Routine TickTimedRecords();
  void ReportWinToTrophiesAndQuests(int gid, int starPoint);
  void AdvanceFrontier();
  void RewardCoins(int count, ItemEarnedBy earnedBy, int gid, bool holdOnUpdateCoin);
  void RewardCouponPoints(int count);

  static inline std::string deviceID;
  bool loaded_ = false;
  Inject<IPurchaseHistoryManager> _purchaseHistoryManager;
  Inject<Fizzgrove::TrophyManager> _trophyManager;
  Inject<Fizzgrove::DailyQuestManager> _dailyQuestManager;
};

}  // namespace Fizzgrove
