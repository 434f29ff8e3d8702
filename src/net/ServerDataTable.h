#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/ServerItemIndex.h"
#include "frame/SingletonBehaviour.h"
#include "net/LevelRows.h"
#include "net/LiteDailyBonusTable.h"
#include "net/TableRows.h"
#include "play/BoosterType.h"

namespace Fizzgrove {

class CommonServerDataTable;
class DailyQuestManager;
class IChristmasEventManager;
class IInterstitialAdConditionDataManager;
struct ResPacketLoadGameTable;
enum class Language;

// What fills the tags of a server text.
struct LangParams {
  int level = 0, point = 0, star = 0, count = 0, episode = 0, stage = 0;
  std::string name = {}, user_name = {}, item_name = {}, time = {};
  int sale = 0, coin = 0, token = 0;
};

// The game server's tables, for the whole run. It keeps some, hands others on to the managers that own them, and turns
// the option table into typed settings. A setting keeps its value until a table names it.
class ServerDataTable : public SingletonBehaviour<ServerDataTable> {
 public:
  ServerDataTable();

  // ---- Tables
  std::map<int, PacketDataSpecCoin> m_dicTableCoin;  // by lid - 1
  std::map<std::string, std::string> m_dicTableOption;
  std::map<int, PacketDataSpecEvent> m_dicTableEvent;
  std::map<int, PacketDataSpecEventReward> m_dicTableEventReward;
  std::map<int, PacketDataSpecCollect> m_dicTableCollectData;
  std::map<int, PacketDataSpecCollect> m_dicTableCurrentCollectData;  // the player's cycle, by block_order
  std::map<int, PacketDataSpecDynamicSuc> m_dicTableDynamicSuc;
  std::map<int, PacketDataSpecDynamicTry> m_dicTableDynamicTry;
  std::map<std::string, PacketDataLanguageData> m_dicTableLang;
  const std::shared_ptr<CommonServerDataTable> CServerDataTable;  // never null
  LiteDailyBonusTable dailyBonusTable;

  // ---- Options
  static inline int MAX_LEVEL = 40;  // at most kMostLevels
  static inline int PRICE_COIN_CONTINUE_GAME = 9;
  static inline std::string UpdateURL;
  int SessionTimeMinute = 10;
  bool EnableMorvaneCrossPromotion = false;
  bool SpecialOfferView = false;
  std::array<int, 8> TutorialOpenLevel{};
  int HalloweenAutoPopup = 1;
  int AD_REWARD_SPIN_ONOFF = 1;
  int AD_REWARD_COINSHOP_ONOFF = 1;
  int AD_REWARD_FAILPOPUPFREEMOVE_ONOFF = 1;
  int AD_REWARD_INGAMEITEM_ONOFF = 1;
  int AD_REWARD_GAMESTARTBOOSTER_ONOFF = 1;
  int ABTEST_ON = 0;
  std::string ABTEST_NAME = "UI/UX";
  int AD_REWARD_LEVEL = 200;
  std::string BLOCK_COLLECT_STARTTIME;
  int BLOCK_COLLECT_DATE = 0;       // days that a window lasts, at most kEventDaysRange.most
  int BLOCK_COLLECT_NEXT_DATE = 0;  // days between two windows, the same
  int BLOCK_COLLECT_ONOFF = 0;
  int AD_INT_START_LEVEL = 30;
  int TROPHY_MODE_ON_OFF = 1;
  int TROPHY_MODE_REWARD_COIN_AMOUNT = 2;
  int TROPHY_MODE_PIGGYBANK_STARTCOIN_AMOUNT = 10;
  int TROPHY_MODE_PIGGYBANK_COIN_PER_MOVECOUNT = 2;

  // ---- Settings that no option changes
  bool EnableIOSInAppRating = true;
  bool EnableAndroidAppQuitCrossPromotionPopup = false;
  bool IngameBanner = false;
  int AD_REWARD_GAME_LEVEL = 100;
  std::string LIVE_OPS_PROGRESS_STARTDATETIME;
  std::string LIVE_OPS_PROGRESS_ENDDATETIME;
  int LIVE_OPS_ONOFF = 0;
  std::string BLOCK_COLLECT_STARTTIME_NEW;
  int BLOCK_COLLECT_DATE_BASIC = 0;
  int BLOCK_COLLECT_DATE_TWO = 0;

  // ---- Loading
  void InitTable();
  // Takes the tables that the reply holds.
  void SetTable(const ResPacketLoadGameTable* res);
  // Writes the files of the tables taken from a reply, and reads all others from theirs.
  void LoadTableFromLocalFile();
  // Whether that table file has been written since InitTable.
  bool WasStored(const std::string& fileName) const { return storedFiles_.contains(fileName); }
  bool LoadGameLevelDataFromLocalFile();
  bool LoadGameMapDataFromLocalFile();

  void LoadTableSpecCoin(const std::vector<PacketDataSpecCoin>& rows);
  void LoadTableSpecOption(const std::vector<PacketDataOption>& rows);
  void LoadTableSpecGameLevelData(const std::vector<PacketGameLevelData>& rows);
  void LoadTableSpecEvent(const std::vector<PacketDataSpecEvent>& rows);
  void LoadTableSpecEventReward(const std::vector<PacketDataSpecEventReward>& rows);
  void LoadTableSpecGameMapData(const std::vector<PacketGameMapData>& rows);
  void LoadTableSpecCollect(const std::vector<PacketDataSpecCollect>& rows);
  void LoadTableSpecDynamicSuc(const std::vector<PacketDataSpecDynamicSuc>& rows);
  void LoadTableSpecDynamicTry(const std::vector<PacketDataSpecDynamicTry>& rows);
  void LoadTableInterstitialAd(const std::vector<PacketDataInterstitialAd>& rows);
  void LoadTableChristmasCoinPackage(const std::vector<PacketDataChristmasCoinPackage>& rows);
  void LoadTableChristmasPackage(const std::vector<PacketDataChristmasPackage>& rows);
  void LoadTableChristmasRoulette(const std::vector<PacketDataChristmasRoulette>& rows);
  void LoadTableDailyQuest(const PacketDataDailyQuest& table);
  // Makes the steps of that block-collect cycle the current ones.
  void LoadTableCollectIdx(int idx);

  // ---- Look-ups
  // An absent key leaves the value alone. A bad integer reads as 0 and is held to the range that the game can use, and
  // only "1" is on. Every number has its range.
  void SetOptionValue(const std::string& key, int& value, Bounds<int> range) const;
  // The same, but a number out of range gives `fallback`, for one whose ends would mean something else.
  void SetOptionValue(const std::string& key, int& value, Bounds<int> range, int fallback) const;
  void SetOptionValue(const std::string& key, bool& value) const;
  void SetOptionValue(const std::string& key, std::string& value) const;
  // The step must exist.
  const PacketDataSpecCollect& GetTableSpecCollect(int idx) const { return m_dicTableCurrentCollectData.at(idx); }
  // -1 when no tutorial opens at that level.
  int GetTutorialIndex(int level) const;
  static ServerItemIndex GetBoosterItemIndex(BoosterType type);
  static BoosterType GetBoosterTypeFromServerItemIndex(ServerItemIndex item);
  static bool IsLockedLevel(int gid) { return gid > MAX_LEVEL; }
  static int GetLimitLevel() { return MAX_LEVEL; }

  // ---- The server's texts. An unknown key gives the empty text.
  static std::string GetLangCode(Language language);
  static std::string GetLangCode();
  void LoadLangTable(const std::vector<PacketDataLanguageData>& rows);
  void LoadLangTableFromLocalFile();
  std::string GetLangValue(const std::string& key) const;
  std::string GetLangValueParam(const std::string& key, const LangParams& params) const;
  void SetLangValue(Ref<Text> text, const std::string& key) const;
  void SetLangValueParam(Ref<Text> text, const std::string& key, const LangParams& params) const;

 private:
  void ReadOptions();
  void Store(const std::string& fileName, const std::string& json);
  template <class Table>
  void StoreOrRead(const std::string& fileName, std::optional<Table> ResPacketLoadGameTable::*received,
                   void (ServerDataTable::*take)(const Table&));

  std::set<std::string> listLoadedTable;  // the files of the tables taken since InitTable
  std::set<std::string> storedFiles_;
  std::shared_ptr<const ResPacketLoadGameTable> serverTable;  // from SetTable until its files are written

  Inject<IInterstitialAdConditionDataManager> interstitialRules_;
  Inject<IChristmasEventManager> christmas_;
  Inject<DailyQuestManager> dailyQuests_;
};

}  // namespace Fizzgrove
