#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/ServerItemIndex.h"
#include "net/LevelRows.h"
#include "net/PacketBase.h"
#include "net/TableRows.h"

// The records of the game server's requests and replies. NetRequests.h sends them.
namespace Fizzgrove {

// ---- The table sync

struct ReqPacketLoadGameTable : ReqPacketBase {
  std::string data_info;  // the wanted tables: "coin,map", with the quotes
  int patch = 0;          // 1 asks for the version list instead
  WIRE_FIELDS_AFTER(ReqPacketBase, data_info, patch)
};

struct ResPacketCheckTableVersion : ResPacketBase {
  std::vector<PacketDataTableVersion> m_DATA_VERSION;
  WIRE_FIELDS_AFTER(ResPacketBase, m_DATA_VERSION)
};

// A table that may not have been sent.
template <class Row>
using TableRows = std::optional<std::vector<Row>>;

struct ResPacketLoadGameTable : ResPacketBase {
  TableRows<PacketDataSpecCoin> m_SPEC_COIN;
  TableRows<PacketDataOption> m_SPEC_OPTION;
  TableRows<PacketDataSpecEvent> m_SPEC_EVENT;
  TableRows<PacketDataSpecEventReward> m_SPEC_EVENT_REWARD;
  TableRows<PacketDataSpecCollect> m_SPEC_COLLECT;
  TableRows<PacketDataSpecDynamicSuc> m_SPEC_DYNAMIC_SUC;
  TableRows<PacketDataSpecDynamicTry> m_SPEC_DYNAMIC_TRY;
  TableRows<PacketGameLevelData> m_SPEC_GAME;
  TableRows<PacketGameMapData> m_SPEC_MAP;
  TableRows<PacketDataInterstitialAd> m_SPEC_AD_INTERSTITIAL;
  TableRows<PacketDataChristmasCoinPackage> m_SPEC_EVENT_CHRISTMAS_COIN_PACKAGE;
  TableRows<PacketDataChristmasPackage> m_SPEC_EVENT_CHRISTMAS_PACKAGE;
  TableRows<PacketDataChristmasRoulette> m_SPEC_EVENT_CHRISTMAS_ROULETTE;
  std::optional<PacketDataDailyQuest> m_SPEC_MELLOW_PUP_TRAIL;
  void Describe(engine::JsonFields& json);
};

// ---- Support notices

struct PackageDataUserCSRewardData {
  int nid = 0;
  int uid = 0;
  std::string message;
  ServerItemIndex item_idx = ServerItemIndex::None;
  int item_count = 0;  // coins, items or, for the timed items, seconds
  int is_read = 0;
  WIRE_FIELDS(nid, uid, message, item_idx, item_count, is_read)
  void CheckBounds() { item_count = Bounded("support notice", "item_count", item_count, {0, INT_MAX}); }
};

struct PackageDataUserCSReward : PacketDataBase {
  std::vector<PackageDataUserCSRewardData> user_notice;
  WIRE_FIELDS_AFTER(PacketDataBase, user_notice)
};

struct ResPacketUserCSReward : ResPacketBase, IPacketBaseError {
  bool IsError() const override { return m_USER_NOTICE.IsError(); }
  PackageDataUserCSReward m_USER_NOTICE;
  WIRE_FIELDS_AFTER(ResPacketBase, m_USER_NOTICE)
};

struct ReqPackageUserCSRewarded : ReqPacketBase {
  std::string nid;
  WIRE_FIELDS_AFTER(ReqPacketBase, nid)
};

// ---- Level logs

struct ReqPacketLevelClearRateLog : ReqPacketBase {
  int gid = 0;
  int move_count = 0;
  std::string free_booster_list;
  int version = 0;
  WIRE_FIELDS_AFTER(ReqPacketBase, gid, move_count, free_booster_list, version)
};

struct PackageDataLevelClearRateLog : PacketDataBase {
  int game_key = 0;
  WIRE_FIELDS_AFTER(PacketDataBase, game_key)
};

struct ResPacketLevelClearRateLog : ResPacketBase {
  int error_code = 0;
  std::optional<PackageDataLevelClearRateLog> m_PLAY;
  WIRE_FIELDS_AFTER(ResPacketBase, error_code, m_PLAY)
};

struct ReqPacketLevelCompleteRateLog : ReqPacketBase {
  int gid = 0;
  int game_key = 0;
  int is_clear = 0;
  int is_pay = 0;
  std::string ingame_booster_list;
  int left_move_count = 0;
  std::optional<std::string> left_goal_type_1, left_goal_type_2, left_goal_type_3, left_goal_type_4;
  int left_goal_count_1 = 0, left_goal_count_2 = 0, left_goal_count_3 = 0, left_goal_count_4 = 0;
  int is_continue = 0;
  int coin = 0;
  WIRE_FIELDS_AFTER(ReqPacketBase, gid, game_key, is_clear, is_pay, ingame_booster_list, left_move_count,
                    left_goal_type_1, left_goal_type_2, left_goal_type_3, left_goal_type_4, left_goal_count_1,
                    left_goal_count_2, left_goal_count_3, left_goal_count_4, is_continue, coin)
};

// ---- The level editor

struct ReqPacketMapTool : ReqPacketBase {
  std::string ab_test = "a";
  WIRE_FIELDS_AFTER(ReqPacketBase, ab_test)
};

struct ReqPacketMapToolLevel : ReqPacketMapTool {
  int gid = 0;
  WIRE_FIELDS_AFTER(ReqPacketMapTool, gid)
};

using ReqPacketLoadGameData = ReqPacketMapTool;
using ReqPacketLoadMapData = ReqPacketMapTool;
using ReqPacketReloadGameData = ReqPacketMapToolLevel;
using ReqPacketReloadMapData = ReqPacketMapToolLevel;

struct ResPacketLoadGameData : ResPacketBase {
  std::vector<PacketGameLevelData> game;
  WIRE_FIELDS_AFTER(ResPacketBase, game)
};

struct ResPacketLoadMapData : ResPacketBase {
  std::vector<PacketGameMapData> map;
  WIRE_FIELDS_AFTER(ResPacketBase, map)
};

struct ReqPacketSaveGameData : ReqPacketMapToolLevel {
  explicit ReqPacketSaveGameData(const MapData& level);

  std::string collect_data;
  GoalTarget game_mode{};
  int map_count = 0;
  std::string map_mode;
  int move_count = 0;
  int res_level = 0;  // the level and the stars that open its bonus; no level has such a condition
  int res_star = 0;
  int star_point_1 = 0, star_point_2 = 0, star_point_3 = 0;
  std::string type;  // "IN" for a new level, else "UP"
  WIRE_FIELDS_AFTER(ReqPacketMapToolLevel, collect_data, game_mode, map_count, map_mode, move_count, res_level,
                    res_star, star_point_1, star_point_2, star_point_3, type)
};

// A `mid` of 0 appends the board to its level.
struct ReqPacketSaveMapData : ReqPacketMapTool, PacketGameMapData {
  ReqPacketSaveMapData(int gid, int mid, GoalTarget goalTarget, const MapBoardData& board)
      : PacketGameMapData(gid, mid, goalTarget, board) {}

  void Describe(engine::JsonFields& json) override {
    ReqPacketMapTool::Describe(json);
    PacketGameMapData::Describe(json);
  }
};

struct ReqPacketClearAllMapData : ReqPacketMapToolLevel {
  explicit ReqPacketClearAllMapData(int level) { gid = level; }

  int del = 1;
  int mid = 999999;
  WIRE_FIELDS_AFTER(ReqPacketMapToolLevel, del, mid)
};

struct ResPacketSaveGameData : ResPacketBase {
  std::string mid;
  WIRE_FIELDS_AFTER(ResPacketBase, mid)
};

using ResPacketSaveMapData = ResPacketSaveGameData;

// ---- The server's copy of the player record

struct BackupUserData {
  static BackupUserData FromPlayer();
  // Puts the copy into the player record, unless it is empty.
  void LoadData() const;

  int gid = 0;
  int coin = 0;
  int all_clear_level = 0;
  int first_play = 0;
  int pay_count = 0;
  int pay_total = 0;  // US cents
  int pay_double_shop = 0;
  int step_package_index = 0;
  int count_fail_streak = 0;
  int booster_1 = 0, booster_2 = 0, booster_3 = 0, booster_4 = 0, booster_5 = 0;
  int booster_6 = 0, booster_7 = 0, booster_8 = 0, booster_9 = 0, booster_10 = 0;
  int last_login_datetime = 0;
  int last_daily_bonus = 0;
  std::optional<std::string> etc_1;
  WIRE_FIELDS(gid, coin, all_clear_level, first_play, pay_count, pay_total, pay_double_shop, step_package_index,
              count_fail_streak, booster_1, booster_2, booster_3, booster_4, booster_5, booster_6, booster_7, booster_8,
              booster_9, booster_10, last_login_datetime, last_daily_bonus, etc_1)
  // A level of 0 or less marks an empty copy. The coins have no floor, as in the record itself.
  void CheckBounds() {
    gid = Bounded("backup", "gid", gid, {INT_MIN, kMostLevels});
    for (auto [field, count] : {std::pair{"pay_count", &pay_count},
                                {"pay_total", &pay_total},
                                {"count_fail_streak", &count_fail_streak},
                                {"booster_1", &booster_1},
                                {"booster_2", &booster_2},
                                {"booster_3", &booster_3},
                                {"booster_4", &booster_4},
                                {"booster_5", &booster_5},
                                {"booster_6", &booster_6},
                                {"booster_7", &booster_7},
                                {"booster_8", &booster_8},
                                {"booster_9", &booster_9},
                                {"booster_10", &booster_10}})
      *count = Bounded("backup", field, *count, kAmountRange);
  }
};

struct ReqPacketSaveUserData : ReqPacketBase {
  BackupUserData user_data = BackupUserData::FromPlayer();
  WIRE_FIELDS_AFTER(ReqPacketBase, user_data)
};

struct ResPacketLoadUserData : ResPacketBase {
  BackupUserData f_USER_DATA;
  WIRE_FIELDS_AFTER(ResPacketBase, f_USER_DATA)
};

// ---- The A/B group, the server's texts and the country lookup

struct PacketDataABTestInfo {
  int uid = 0;
  int abtest_on = 0;
  std::string abtest_name;
  std::string abtest_type;
  WIRE_FIELDS(uid, abtest_on, abtest_name, abtest_type)
};

struct PackageDataUserABTest : PacketDataBase {
  PacketDataABTestInfo abtest_info;
  WIRE_FIELDS_AFTER(PacketDataBase, abtest_info)
};

struct ResPacketAbTest : ResPacketBase, IPacketBaseError {
  bool IsError() const override { return m_ABTEST_INFO.IsError(); }
  PackageDataUserABTest m_ABTEST_INFO;
  WIRE_FIELDS_AFTER(ResPacketBase, m_ABTEST_INFO)
};

struct ReqPacketLanguage : ReqPacketBase {
  std::string lang = "EN";
  WIRE_FIELDS_AFTER(ReqPacketBase, lang)
};

struct PacketDataLanguage : PacketDataBase {
  std::vector<PacketDataLanguageData> mobile_lang;
  WIRE_FIELDS_AFTER(PacketDataBase, mobile_lang)
};

struct ResPacketLanguage : ResPacketBase, IPacketBaseError {
  bool IsError() const override { return m_SPEC_LANG.IsError(); }
  PacketDataLanguage m_SPEC_LANG;
  WIRE_FIELDS_AFTER(ResPacketBase, m_SPEC_LANG)
};

struct LocationData {
  std::string countryCode;
  WIRE_FIELDS(countryCode)
};

}  // namespace Fizzgrove
