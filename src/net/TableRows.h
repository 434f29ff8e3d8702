#pragma once

#include <string>
#include <utility>
#include <vector>

#include "net/WireRecord.h"

// The rows of the server tables, as they are sent and stored. Level headers and boards are in LevelRows.h.
namespace Fizzgrove {

struct PacketDataTableVersion {
  int seq = 0;
  std::string table_name;
  int table_version = 0;
  WIRE_FIELDS(seq, table_name, table_version)
};

// One coin product of the shop. Row `lid` is sold as the product Coin1 + lid - 1.
struct PacketDataSpecCoin {
  int lid = 0;
  int coin = 0;
  float price = 0;  // US dollars
  float rate = 0;
  int view = 0;
  int mark = 0;
  int secret_sale_add = 0;
  int coin_shop_add = 0;
  int reward_point = 0;  // coupon points
  WIRE_FIELDS(lid, coin, price, rate, view, mark, secret_sale_add, coin_shop_add, reward_point)
  void CheckBounds() {
    lid = Bounded("coin table", "lid", lid, {INT_MIN + 1, INT_MAX});  // its key is lid - 1
    coin = Bounded("coin table", "coin", coin, kAmountRange);
    price = Bounded("coin table", "price", price, {0.0f, 10'000.0f});  // which the purchase history adds up
    reward_point = Bounded("coin table", "reward_point", reward_point, kAmountRange);
  }
};

struct PacketDataOption {
  std::string option_id;
  std::string option_value;
  WIRE_FIELDS(option_id, option_value)
};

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
  WIRE_FIELDS(id, event_name, event_type, start_month, start_day, end_month, end_day, open_yn, description, updated_at)
};

struct PacketDataSpecEvent : AbstractPacketSeasonEvent {};

struct PacketDataSpecEventReward {
  int id = 0;
  int event_type = 0;
  int table_type = 0;
  int item_index = 0;
  int item_amount = 0;
  int prob = 0;
  WIRE_FIELDS(id, event_type, table_type, item_index, item_amount, prob)
  void CheckBounds() { item_amount = Bounded("event reward table", "item_amount", item_amount, kAmountRange); }
};

// One step of the block-collect event. `event_type` is the cycle that it belongs to, `block_order` its place there.
struct PacketDataSpecCollect {
  int id = 0;
  int block_order = 0;
  int event_type = 0;
  int goal_type = 0;
  int collect_count = 0;
  int reward_type = 0;
  int reward_count = 0;
  WIRE_FIELDS(id, block_order, event_type, goal_type, collect_count, reward_type, reward_count)
  void CheckBounds() { reward_count = Bounded("collect table", "reward_count", reward_count, kAmountRange); }
};

// Moves taken away after so many wins in a row.
struct PacketDataSpecDynamicSuc {
  int id = 0;
  int min_level = 0;
  int max_level = 0;
  int suc_1 = 0, suc_2 = 0, suc_3 = 0, suc_4 = 0, suc_5 = 0, suc_6 = 0, suc_7 = 0, suc_8 = 0, suc_9 = 0, suc_10 = 0;
  WIRE_FIELDS(id, min_level, max_level, suc_1, suc_2, suc_3, suc_4, suc_5, suc_6, suc_7, suc_8, suc_9, suc_10)
  void CheckBounds() {
    for (auto [field, moves] : {std::pair{"suc_1", &suc_1},
                                {"suc_2", &suc_2},
                                {"suc_3", &suc_3},
                                {"suc_4", &suc_4},
                                {"suc_5", &suc_5},
                                {"suc_6", &suc_6},
                                {"suc_7", &suc_7},
                                {"suc_8", &suc_8},
                                {"suc_9", &suc_9},
                                {"suc_10", &suc_10}})
      *moves = Bounded("dynamic_suc table", field, *moves, {-kMostMoves, kMostMoves});
  }
};

// Moves added after so many losses in a row.
struct PacketDataSpecDynamicTry {
  int id = 0;
  int min_level = 0;
  int max_level = 0;
  int try_0 = 0;
  int try_1 = 0, try_2 = 0, try_3 = 0, try_4 = 0, try_5 = 0, try_6 = 0, try_7 = 0, try_8 = 0, try_9 = 0, try_10 = 0;
  WIRE_FIELDS(id, min_level, max_level, try_0, try_1, try_2, try_3, try_4, try_5, try_6, try_7, try_8, try_9, try_10)
  void CheckBounds() {
    for (auto [field, moves] : {std::pair{"try_0", &try_0},
                                {"try_1", &try_1},
                                {"try_2", &try_2},
                                {"try_3", &try_3},
                                {"try_4", &try_4},
                                {"try_5", &try_5},
                                {"try_6", &try_6},
                                {"try_7", &try_7},
                                {"try_8", &try_8},
                                {"try_9", &try_9},
                                {"try_10", &try_10}})
      *moves = Bounded("dynamic_try table", field, *moves, {-kMostMoves, kMostMoves});
  }
};

struct PacketDataInterstitialAd {
  int game_type = 0;
  int game_level = 0;
  int play_count = 0;
  int cool_time = 0;  // seconds
  WIRE_FIELDS(game_type, game_level, play_count, cool_time)
};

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
  WIRE_FIELDS(id, sales_coin_price, coin_amount, hammer_amount, horizontal_dart_amount, vertical_dart_amount,
              jelly_bomb_amount, additional_move_amount, horizontal_bomb_amount, basic_bomb_amount)
  void CheckBounds() {
    sales_coin_price = Bounded("Christmas coin package table", "sales_coin_price", sales_coin_price, kAmountRange);
    for (auto [field, amount] : {std::pair{"coin_amount", &coin_amount},
                                 {"hammer_amount", &hammer_amount},
                                 {"horizontal_dart_amount", &horizontal_dart_amount},
                                 {"vertical_dart_amount", &vertical_dart_amount},
                                 {"jelly_bomb_amount", &jelly_bomb_amount},
                                 {"additional_move_amount", &additional_move_amount},
                                 {"horizontal_bomb_amount", &horizontal_bomb_amount},
                                 {"basic_bomb_amount", &basic_bomb_amount}})
      *amount = Bounded("Christmas coin package table", field, *amount, kAmountRange);
  }
};

struct PacketDataChristmasPackage {
  int id = 0;
  std::string name;   // the store product id
  std::string price;  // US dollars
  int coin_amount = 0;
  WIRE_FIELDS(id, name, price, coin_amount)
  void CheckBounds() { coin_amount = Bounded("Christmas package table", "coin_amount", coin_amount, kAmountRange); }
};

struct PacketDataChristmasRoulette {
  int id = 0;
  int type = 0;
  int discount_coupon = 0;
  int ratio = 0;
  WIRE_FIELDS(id, type, discount_coupon, ratio)
  // A discount beyond the whole price would pay the player for a pack.
  void CheckBounds() {
    discount_coupon = Bounded("Christmas roulette table", "discount_coupon", discount_coupon, {0, 100});
    ratio = Bounded("Christmas roulette table", "ratio", ratio, kWeightRange);
  }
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
  WIRE_FIELDS(id, quest_category, quest_type, quest_name_key, quest_amount, reward_type, reward_amount, ratio)
  void CheckBounds() {
    reward_amount = Bounded("daily quest table", "reward_amount", reward_amount, kAmountRange);
    ratio = Bounded("daily quest table", "ratio", ratio, kWeightRange);
  }
};

struct PacketDataDailyQuest_RewardElement {
  int id = 0;
  int reward_type = 0;
  int reward_amount = 0;
  WIRE_FIELDS(id, reward_type, reward_amount)
  void CheckBounds() { reward_amount = Bounded("daily quest table", "reward_amount", reward_amount, kAmountRange); }
};

struct PacketDataDailyQuest {
  int DAILY_QUEST_CHANGE_COUNT = 0;
  std::vector<PacketDataDailyQuest_QuestElement> DAILY_QUEST;
  std::vector<PacketDataDailyQuest_RewardElement> REWARD;
  WIRE_FIELDS(DAILY_QUEST_CHANGE_COUNT, DAILY_QUEST, REWARD)
};

struct PacketDataLanguageData {
  std::string lang_key;
  std::string lang_value;
  WIRE_FIELDS(lang_key, lang_value)
};

}  // namespace Fizzgrove
