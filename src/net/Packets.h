/*
 * Declares the bodies exchanged with the game server as plain structs. Requests build on
 * ReqPacketBase and replies on ResPacketBase, and each struct names its fields once more in a
 * WIRE_ list or a Describe method, so a new field has to be added in both places. The lists of
 * received data also carry a label and, for numbers and texts, a range or a size. Some replies
 * wrap a part that has its own error state and pass that state on through IPacketBaseError. Field
 * names are the names on the wire, which is why their styles differ.
 */
#pragma once

#include <optional>
#include <string>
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
  // Words for a message, not for the wire. With patch 0 and a data_info of "coin,map" it gives:
  // the tables "coin,map". Any other patch value gives the version list, whatever data_info holds.
  std::string Asks() const { return patch ? "the version list" : "the tables " + data_info; }
  WIRE_FIELDS_AFTER(ReqPacketBase, data_info, patch)
};

// The version list that a ReqPacketLoadGameTable with patch 1 asks for.
struct ResPacketCheckTableVersion : ResPacketBase {
  std::vector<PacketDataTableVersion> m_DATA_VERSION;
  WIRE_CHECKED_AFTER(ResPacketBase, "version list", WIRE_FIELD(m_DATA_VERSION))
};

// A table that may not have been sent.
template <class Row>
using TableRows = std::optional<std::vector<Row>>;

// A member without a value was not sent, and ServerDataTable::SetTable skips it; a member with no
// rows was sent and is taken, which empties the table. A further table needs a member here, a line
// in Describe, a `take` in SetTable and a call in LoadTableFromLocalFile.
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
  // A single record instead of a list of rows, so it is a bare optional and not a TableRows.
  std::optional<PacketDataDailyQuest> m_SPEC_MELLOW_PUP_TRAIL;
  void Describe(engine::JsonFields& json);
};

// ---- Support notices

struct PackageDataUserCSRewardData {
  int nid = 0;
  int uid = 0;
  std::string message;
  // Listed with kAsSent and not with a range, so code that switches on it has to expect a number
  // that no enumerator has.
  ServerItemIndex item_idx = ServerItemIndex::None;
  int item_count = 0;  // coins, items or, for the timed items, seconds
  int is_read = 0;
  WIRE_CHECKED("support notice", WIRE_NUMBER(nid, kAsSent), WIRE_NUMBER(uid, kAsSent),
               WIRE_CUT_TEXT(message, kMostNoticeBytes), WIRE_NUMBER(item_idx, kAsSent),
               WIRE_NUMBER(item_count, kAmountRange), WIRE_NUMBER(is_read, kAsSent))
};

struct PackageDataUserCSReward : PacketDataBase {
  std::vector<PackageDataUserCSRewardData> user_notice;
  WIRE_CHECKED_AFTER(PacketDataBase, "support notice", WIRE_FIELD(user_notice))
};

struct ResPacketUserCSReward : ResPacketBase, IPacketBaseError {
  // The error sits in the nested part; forwarding it lets code that knows just IPacketBaseError
  // see it without knowing this reply's type.
  bool IsError() const override { return m_USER_NOTICE.IsError(); }
  PackageDataUserCSReward m_USER_NOTICE;
  WIRE_CHECKED_AFTER(ResPacketBase, "support notice", WIRE_FIELD(m_USER_NOTICE))
};

struct ReqPackageUserCSRewarded : ReqPacketBase {
  // Text here, while the notice itself holds its nid as an int, so the sender has to convert it.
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
  WIRE_CHECKED_AFTER(PacketDataBase, "level start", WIRE_NUMBER(game_key, kAsSent))
};

struct ResPacketLevelClearRateLog : ResPacketBase {
  int error_code = 0;
  // May be missing from a reply, so it has to be tested before game_key is read. The error_code is
  // a field of its own beside it.
  std::optional<PackageDataLevelClearRateLog> m_PLAY;
  WIRE_CHECKED_AFTER(ResPacketBase, "level start", WIRE_NUMBER(error_code, kAsSent), WIRE_FIELD(m_PLAY))
};

struct ReqPacketLevelCompleteRateLog : ReqPacketBase {
  int gid = 0;
  // Has the name and type of the key in the reply to the level start, and stays 0 unless it is
  // filled in.
  int game_key = 0;
  int is_clear = 0;
  int is_pay = 0;
  std::string ingame_booster_list;
  int left_move_count = 0;
  // Types and counts pair up by their suffix: left_goal_count_2 belongs to left_goal_type_2. A
  // level with two goals leaves types 3 and 4 without a value, while their counts are plain
  // numbers that stay 0, so it is the type that tells whether a slot is used.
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
  // The same group that FillHeader writes into a level's header.
  std::string ab_test = "a";
  WIRE_FIELDS_AFTER(ReqPacketBase, ab_test)
};

// Both reload requests are aliases of this one type, just as both load requests are aliases of
// ReqPacketMapTool. Overloads therefore cannot tell the game request from the map request.
struct ReqPacketMapToolLevel : ReqPacketMapTool {
  int gid = 0;
  WIRE_FIELDS_AFTER(ReqPacketMapTool, gid)
};

using ReqPacketLoadGameData = ReqPacketMapTool;
using ReqPacketLoadMapData = ReqPacketMapTool;
using ReqPacketReloadGameData = ReqPacketMapToolLevel;
using ReqPacketReloadMapData = ReqPacketMapToolLevel;

struct ResPacketLoadGameData : ResPacketBase {
  // ReadLevelFile recognises a saved reply by a text that starts with this member's name, so
  // renaming it, or writing another member before it, would make such level files unreadable.
  std::vector<PacketGameLevelData> game;
  WIRE_CHECKED_AFTER(ResPacketBase, "game table", WIRE_FIELD(game))
};

struct ResPacketLoadMapData : ResPacketBase {
  // Bound to the start of the map file in the same way as `game` is to that of the level file.
  std::vector<PacketGameMapData> map;
  WIRE_CHECKED_AFTER(ResPacketBase, "map table", WIRE_FIELD(map))
};

struct ReqPacketSaveGameData : ReqPacketMapToolLevel {
  // Copies the header fields, gid and ab_test among them, from the level. It leaves `type` empty,
  // so the sender has to set that afterwards.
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
  // The base is ReqPacketMapTool and not ReqPacketMapToolLevel because gid already comes with
  // PacketGameMapData; a second one would make the name ambiguous.
  ReqPacketSaveMapData(int gid, int mid, GoalTarget goalTarget, const MapBoardData& board)
      : PacketGameMapData(gid, mid, goalTarget, board) {}

  // Both parents describe fields of their own. Calling them in turn puts the request's fields and
  // the board's into one flat object; leaving out either call would drop its half from the
  // request.
  void Describe(engine::JsonFields& json) override {
    ReqPacketMapTool::Describe(json);
    PacketGameMapData::Describe(json);
  }
};

struct ReqPacketClearAllMapData : ReqPacketMapToolLevel {
  // Set in the body because gid belongs to a base class, which an initializer list cannot name.
  // The fields below keep their defaults unless the caller changes them.
  explicit ReqPacketClearAllMapData(int level) { gid = level; }

  int del = 1;
  int mid = 999999;
  WIRE_FIELDS_AFTER(ReqPacketMapToolLevel, del, mid)
};

struct ResPacketSaveGameData : ResPacketBase {
  // Text, although ReqPacketSaveMapData takes its mid as an int. The reply to a level save is the
  // same type, so it has this member too.
  std::string mid;
  WIRE_CHECKED_AFTER(ResPacketBase, "level editor", WIRE_TEXT(mid, kMostNameBytes))
};

using ResPacketSaveMapData = ResPacketSaveGameData;

// ---- The server's copy of the player record

struct BackupUserData {
  static BackupUserData FromPlayer();
  // Puts the copy into the player record, unless it is empty.
  void LoadData() const;

  // Doubles as the mark of a filled copy: LoadData does nothing at all unless it is above 0,
  // whatever the other fields hold.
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
  // A level of 0 or less marks an empty copy. The coins have no floor, as in the record itself.
  WIRE_CHECKED("backup", WIRE_NUMBER(gid, {INT_MIN, kMostLevels}), WIRE_NUMBER(coin, kAsSent),
               WIRE_NUMBER(all_clear_level, kAsSent), WIRE_NUMBER(first_play, kAsSent),
               WIRE_NUMBER(pay_count, kAmountRange), WIRE_NUMBER(pay_total, kAmountRange),
               WIRE_NUMBER(pay_double_shop, kAsSent), WIRE_NUMBER(step_package_index, kAsSent),
               WIRE_NUMBER(count_fail_streak, kAmountRange), WIRE_NUMBER(booster_1, kAmountRange),
               WIRE_NUMBER(booster_2, kAmountRange), WIRE_NUMBER(booster_3, kAmountRange),
               WIRE_NUMBER(booster_4, kAmountRange), WIRE_NUMBER(booster_5, kAmountRange),
               WIRE_NUMBER(booster_6, kAmountRange), WIRE_NUMBER(booster_7, kAmountRange),
               WIRE_NUMBER(booster_8, kAmountRange), WIRE_NUMBER(booster_9, kAmountRange),
               WIRE_NUMBER(booster_10, kAmountRange), WIRE_NUMBER(last_login_datetime, kAsSent),
               WIRE_NUMBER(last_daily_bonus, kAsSent), WIRE_TEXT(etc_1, kMostBackupMarksBytes))
};

struct ReqPacketSaveUserData : ReqPacketBase {
  // The snapshot is taken when the request is constructed, so changes made to the player record
  // after that are not in it. Build the request right before sending it.
  BackupUserData user_data = BackupUserData::FromPlayer();
  WIRE_FIELDS_AFTER(ReqPacketBase, user_data)
};

struct ResPacketLoadUserData : ResPacketBase {
  // Receiving this reply does not change the player record; that happens when LoadData is called
  // on this member.
  BackupUserData f_USER_DATA;
  WIRE_CHECKED_AFTER(ResPacketBase, "backup", WIRE_FIELD(f_USER_DATA))
};

// ---- The A/B group, the server's texts and the country lookup

struct PacketDataABTestInfo {
  int uid = 0;
  int abtest_on = 0;
  std::string abtest_name;
  std::string abtest_type;
  WIRE_CHECKED("A/B group", WIRE_NUMBER(uid, kAsSent), WIRE_NUMBER(abtest_on, kAsSent),
               WIRE_TEXT(abtest_name, kMostNameBytes), WIRE_TEXT(abtest_type, kMostNameBytes))
};

struct PackageDataUserABTest : PacketDataBase {
  PacketDataABTestInfo abtest_info;
  WIRE_CHECKED_AFTER(PacketDataBase, "A/B group", WIRE_FIELD(abtest_info))
};

struct ResPacketAbTest : ResPacketBase, IPacketBaseError {
  // Forwards the nested part's error, as the support notice reply does.
  bool IsError() const override { return m_ABTEST_INFO.IsError(); }
  PackageDataUserABTest m_ABTEST_INFO;
  WIRE_CHECKED_AFTER(ResPacketBase, "A/B group", WIRE_FIELD(m_ABTEST_INFO))
};

struct ReqPacketLanguage : ReqPacketBase {
  // Goes out as "EN" unless the sender sets another code.
  std::string lang = "EN";
  WIRE_FIELDS_AFTER(ReqPacketBase, lang)
};

struct PacketDataLanguage : PacketDataBase {
  std::vector<PacketDataLanguageData> mobile_lang;
  WIRE_CHECKED_AFTER(PacketDataBase, "server texts", WIRE_FIELD(mobile_lang))
};

struct ResPacketLanguage : ResPacketBase, IPacketBaseError {
  bool IsError() const override { return m_SPEC_LANG.IsError(); }
  PacketDataLanguage m_SPEC_LANG;
  WIRE_CHECKED_AFTER(ResPacketBase, "server texts", WIRE_FIELD(m_SPEC_LANG))
};

// Has no packet base, so none of the game server's common reply fields are expected in this
// answer.
struct LocationData {
  std::string countryCode;
  WIRE_CHECKED("country lookup", WIRE_TEXT(countryCode, kMostNameBytes))
};

}  // namespace Fizzgrove
