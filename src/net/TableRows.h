/*
 * Gives each server table a plain struct whose WIRE_ROW or WIRE_CHECKED list generates Describe(),
 * which carries the fields to and from JSON, and CheckBounds(), which holds numbers to their
 * ranges and refuses texts that are too long. The member names are the JSON keys, so renaming a
 * member changes the format on the wire and on disk. A new field needs both its declaration and
 * its entry in the list; without the entry it compiles but keeps its default. Amounts that are
 * granted have a range, while kAsSent fields arrive unchecked and should only be compared.
 */
#pragma once

#include <string>
#include <vector>

#include "net/WireRecord.h"

// The rows of the server tables, as they are sent and stored. Level headers and boards are in LevelRows.h.
namespace Fizzgrove {

struct PacketDataTableVersion {
  int seq = 0;
  std::string table_name;
  int table_version = 0;
  WIRE_ROW("version list", kMostTableVersions, WIRE_NUMBER(seq, kAsSent), WIRE_TEXT(table_name, kMostNameBytes),
           WIRE_NUMBER(table_version, kAsSent))
};

// One coin product of the shop. Row `lid` is sold as the product Coin1 + lid - 1.
struct PacketDataSpecCoin {
  // The range starts at INT_MIN + 1 because lid - 1 would overflow at INT_MIN. Row 1 is Coin1 with
  // key 0, and row 3 is Coin1 + 2 with key 2.
  int lid = 0;
  int coin = 0;
  float price = 0;  // US dollars
  // From here to coin_shop_add the numbers are taken as sent and may be zero or negative, so code
  // that starts to calculate with one should give it a range first.
  float rate = 0;
  int view = 0;
  int mark = 0;
  int secret_sale_add = 0;
  int coin_shop_add = 0;
  int reward_point = 0;  // coupon points
  // Its key is lid - 1; the purchase history adds up the prices.
  WIRE_ROW("coin table", kMostTuningRows, WIRE_NUMBER(lid, {INT_MIN + 1, INT_MAX}), WIRE_NUMBER(coin, kAmountRange),
           WIRE_NUMBER(price, {0.0f, 10'000.0f}), WIRE_NUMBER(rate, kAsSent), WIRE_NUMBER(view, kAsSent),
           WIRE_NUMBER(mark, kAsSent), WIRE_NUMBER(secret_sale_add, kAsSent), WIRE_NUMBER(coin_shop_add, kAsSent),
           WIRE_NUMBER(reward_point, kAmountRange))
};

// The value stays text here and only its length is checked. ServerDataTable::SetOptionValue()
// turns it into a number and applies the range of the option that asks for it.
struct PacketDataOption {
  std::string option_id;
  std::string option_value;
  WIRE_ROW("option table", kMostTuningRows, WIRE_TEXT(option_id, kMostNameBytes),
           WIRE_TEXT(option_value, kMostNameBytes))
};

// Months and days are not checked against the calendar, so a month of 0 or 13 can arrive. The
// description may have 4,096 bytes, the other texts 256.
struct AbstractPacketSeasonEvent {
  int id = 0;
  std::string event_name;
  int event_type = 0;
  int start_month = 0;
  int start_day = 0;
  int end_month = 0;
  int end_day = 0;
  std::string open_yn;
  std::string description;
  std::string updated_at;
  WIRE_ROW("event table", kMostTuningRows, WIRE_NUMBER(id, kAsSent), WIRE_TEXT(event_name, kMostNameBytes),
           WIRE_NUMBER(event_type, kAsSent), WIRE_NUMBER(start_month, kAsSent), WIRE_NUMBER(start_day, kAsSent),
           WIRE_NUMBER(end_month, kAsSent), WIRE_NUMBER(end_day, kAsSent), WIRE_TEXT(open_yn, kMostNameBytes),
           WIRE_TEXT(description, kMostProseBytes), WIRE_TEXT(updated_at, kMostNameBytes))
};

// Inherits the field list, table name and row limit of its base. A field added here would not be
// read until this struct has a list of its own, such as WIRE_CHECKED_AFTER.
struct PacketDataSpecEvent : AbstractPacketSeasonEvent {};

struct PacketDataSpecEventReward {
  int id = 0;
  int event_type = 0;
  int table_type = 0;
  int item_index = 0;
  int item_amount = 0;
  // Any int is accepted, unlike the ratio of the roulette and quest rows, which stops at 100,000.
  // Two large weights could already pass the top of an int sum.
  int prob = 0;
  // The draw adds up its weights as doubles.
  WIRE_ROW("event reward table", kMostTuningRows, WIRE_NUMBER(id, kAsSent), WIRE_NUMBER(event_type, kAsSent),
           WIRE_NUMBER(table_type, kAsSent), WIRE_NUMBER(item_index, kAsSent), WIRE_NUMBER(item_amount, kAmountRange),
           WIRE_NUMBER(prob, kAsSent))
};

// One step of the block-collect event. `event_type` is the cycle that it belongs to, `block_order` its place there.
struct PacketDataSpecCollect {
  int id = 0;
  int block_order = 0;
  int event_type = 0;
  int goal_type = 0;
  // Taken as sent, so 0 or less can arrive; only reward_count, which is paid out, has a range.
  int collect_count = 0;
  int reward_type = 0;
  int reward_count = 0;
  WIRE_ROW("collect table", kMostTuningRows, WIRE_NUMBER(id, kAsSent), WIRE_NUMBER(block_order, kAsSent),
           WIRE_NUMBER(event_type, kAsSent), WIRE_NUMBER(goal_type, kAsSent), WIRE_NUMBER(collect_count, kAsSent),
           WIRE_NUMBER(reward_type, kAsSent), WIRE_NUMBER(reward_count, kAmountRange))
};

// Moves taken away after so many wins in a row.
struct PacketDataSpecDynamicSuc {
  int id = 0;
  int min_level = 0;
  int max_level = 0;
  // One column for each run of 1 to 10 wins. Each is held to -9,999 to 9,999, so either sign gets
  // through.
  int suc_1 = 0, suc_2 = 0, suc_3 = 0, suc_4 = 0, suc_5 = 0, suc_6 = 0, suc_7 = 0, suc_8 = 0, suc_9 = 0, suc_10 = 0;
  WIRE_ROW("dynamic_suc table", kMostTuningRows, WIRE_NUMBER(id, kAsSent), WIRE_NUMBER(min_level, kAsSent),
           WIRE_NUMBER(max_level, kAsSent), WIRE_NUMBER(suc_1, kMoveChangeRange), WIRE_NUMBER(suc_2, kMoveChangeRange),
           WIRE_NUMBER(suc_3, kMoveChangeRange), WIRE_NUMBER(suc_4, kMoveChangeRange),
           WIRE_NUMBER(suc_5, kMoveChangeRange), WIRE_NUMBER(suc_6, kMoveChangeRange),
           WIRE_NUMBER(suc_7, kMoveChangeRange), WIRE_NUMBER(suc_8, kMoveChangeRange),
           WIRE_NUMBER(suc_9, kMoveChangeRange), WIRE_NUMBER(suc_10, kMoveChangeRange))
};

// Moves added after so many losses in a row.
struct PacketDataSpecDynamicTry {
  int id = 0;
  int min_level = 0;
  int max_level = 0;
  // The losses start from 0, which makes eleven columns here against ten in the table of wins.
  int try_0 = 0;
  int try_1 = 0, try_2 = 0, try_3 = 0, try_4 = 0, try_5 = 0, try_6 = 0, try_7 = 0, try_8 = 0, try_9 = 0, try_10 = 0;
  WIRE_ROW("dynamic_try table", kMostTuningRows, WIRE_NUMBER(id, kAsSent), WIRE_NUMBER(min_level, kAsSent),
           WIRE_NUMBER(max_level, kAsSent), WIRE_NUMBER(try_0, kMoveChangeRange), WIRE_NUMBER(try_1, kMoveChangeRange),
           WIRE_NUMBER(try_2, kMoveChangeRange), WIRE_NUMBER(try_3, kMoveChangeRange),
           WIRE_NUMBER(try_4, kMoveChangeRange), WIRE_NUMBER(try_5, kMoveChangeRange),
           WIRE_NUMBER(try_6, kMoveChangeRange), WIRE_NUMBER(try_7, kMoveChangeRange),
           WIRE_NUMBER(try_8, kMoveChangeRange), WIRE_NUMBER(try_9, kMoveChangeRange),
           WIRE_NUMBER(try_10, kMoveChangeRange))
};

struct PacketDataInterstitialAd {
  int game_type = 0;
  int game_level = 0;
  int play_count = 0;
  // As an int of milliseconds this would overflow above 2,147,483 seconds, so widen it before
  // converting.
  int cool_time = 0;  // seconds
  WIRE_ROW("interstitial_ad table", kMostTuningRows, WIRE_NUMBER(game_type, kAsSent), WIRE_NUMBER(game_level, kAsSent),
           WIRE_NUMBER(play_count, kAsSent), WIRE_NUMBER(cool_time, kAsSent))
};

// The price and all amounts are held at 0 or more, since a negative price would turn the cost into
// a gain and a negative amount would take items away. A price of 0 is allowed.
struct PacketDataChristmasCoinPackage {
  int id = 0;
  int sales_coin_price = 0;
  int coin_amount = 0;
  int hammer_amount = 0;
  int horizontal_dart_amount = 0;
  int vertical_dart_amount = 0;
  int jelly_bomb_amount = 0;
  int additional_move_amount = 0;
  int horizontal_bomb_amount = 0;
  int basic_bomb_amount = 0;
  WIRE_ROW("Christmas coin package table", kMostTuningRows, WIRE_NUMBER(id, kAsSent),
           WIRE_NUMBER(sales_coin_price, kAmountRange), WIRE_NUMBER(coin_amount, kAmountRange),
           WIRE_NUMBER(hammer_amount, kAmountRange), WIRE_NUMBER(horizontal_dart_amount, kAmountRange),
           WIRE_NUMBER(vertical_dart_amount, kAmountRange), WIRE_NUMBER(jelly_bomb_amount, kAmountRange),
           WIRE_NUMBER(additional_move_amount, kAmountRange), WIRE_NUMBER(horizontal_bomb_amount, kAmountRange),
           WIRE_NUMBER(basic_bomb_amount, kAmountRange))
};

struct PacketDataChristmasPackage {
  int id = 0;
  std::string name;   // the store product id
  // Text, unlike the float price of the coin table, so only its length is checked and no range
  // applies to the sum it names.
  std::string price;  // US dollars
  int coin_amount = 0;
  WIRE_ROW("Christmas package table", kMostTuningRows, WIRE_NUMBER(id, kAsSent), WIRE_TEXT(name, kMostNameBytes),
           WIRE_TEXT(price, kMostNameBytes), WIRE_NUMBER(coin_amount, kAmountRange))
};

struct PacketDataChristmasRoulette {
  int id = 0;
  int type = 0;
  int discount_coupon = 0;
  // A thousand rows at the highest weight add up to 100,000,000, which fits an int.
  int ratio = 0;
  // A discount beyond the whole price would pay the player for a pack.
  WIRE_ROW("Christmas roulette table", kMostTuningRows, WIRE_NUMBER(id, kAsSent), WIRE_NUMBER(type, kAsSent),
           WIRE_NUMBER(discount_coupon, {0, 100}), WIRE_NUMBER(ratio, kWeightRange))
};

struct PacketDataDailyQuest_QuestElement {
  int id = 0;
  int quest_category = 0;
  int quest_type = 0;
  std::string quest_name_key;
  int quest_amount = 0;
  int reward_type = 0;
  int reward_amount = 0;
  int ratio = 0;
  WIRE_ROW("daily quest table", kMostTuningRows, WIRE_NUMBER(id, kAsSent), WIRE_NUMBER(quest_category, kAsSent),
           WIRE_NUMBER(quest_type, kAsSent), WIRE_TEXT(quest_name_key, kMostNameBytes),
           WIRE_NUMBER(quest_amount, kAsSent), WIRE_NUMBER(reward_type, kAsSent),
           WIRE_NUMBER(reward_amount, kAmountRange), WIRE_NUMBER(ratio, kWeightRange))
};

// Names the same table as the quest rows and the record below, so a message about "daily quest
// table" can come from any of the three.
struct PacketDataDailyQuest_RewardElement {
  int id = 0;
  int reward_type = 0;
  int reward_amount = 0;
  WIRE_ROW("daily quest table", kMostTuningRows, WIRE_NUMBER(id, kAsSent), WIRE_NUMBER(reward_type, kAsSent),
           WIRE_NUMBER(reward_amount, kAmountRange))
};

// A single record with two lists, not a row, hence WIRE_CHECKED. The row limits and ranges belong
// to the element types, as CheckBounds() does nothing for a WIRE_FIELD. The capitals are part of
// the JSON keys.
struct PacketDataDailyQuest {
  int DAILY_QUEST_CHANGE_COUNT = 0;
  std::vector<PacketDataDailyQuest_QuestElement> DAILY_QUEST;
  std::vector<PacketDataDailyQuest_RewardElement> REWARD;
  WIRE_CHECKED("daily quest table", WIRE_NUMBER(DAILY_QUEST_CHANGE_COUNT, kAsSent), WIRE_FIELD(DAILY_QUEST),
               WIRE_FIELD(REWARD))
};

// Declares no kMostRows, so unlike the tuning tables it sets no row limit of its own. One value
// above 4,096 bytes makes a bounded read refuse the whole text that holds it.
struct PacketDataLanguageData {
  std::string lang_key;
  std::string lang_value;
  WIRE_CHECKED("server texts", WIRE_TEXT(lang_key, kMostNameBytes), WIRE_TEXT(lang_value, kMostProseBytes))
};

}  // namespace Fizzgrove
