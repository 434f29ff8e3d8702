#pragma once

#include <string>

#include "level/GoalTarget.h"
#include "net/WireRecord.h"

namespace Fizzgrove {

class MapBoardData;
class MapData;

// A level header: a row of the "game" table. The texts are in the level text format.
struct PacketGameLevelData {
  PacketGameLevelData() = default;
  explicit PacketGameLevelData(const MapData& level);

  std::string ab_test;
  int arrival_time = 0;
  std::string collect_data;
  GoalTarget game_mode{};
  int gid = 0;
  int map_count = 0;
  std::string map_mode;
  int trophy_move_count = 0;
  int move_count = 0;
  int star_point_1 = 0;
  int star_point_2 = 0;
  int star_point_3 = 0;
  // Trophy moves of 0 or less mean those of a normal play. The board count is held where it sizes the level's boards,
  // and the mode where it is read.
  WIRE_ROW("game table", kMostLevelRows, WIRE_TEXT(ab_test, kMostNameBytes), WIRE_NUMBER(arrival_time, kAsSent),
           WIRE_TEXT(collect_data, kMostNameBytes), WIRE_NUMBER(game_mode, kAsSent), WIRE_NUMBER(gid, kAsSent),
           WIRE_NUMBER(map_count, kAsSent), WIRE_TEXT(map_mode, kMostNameBytes),
           WIRE_NUMBER(trophy_move_count, {INT_MIN, kMostMoves}), WIRE_NUMBER(move_count, {0, kMostMoves}),
           WIRE_NUMBER(star_point_1, kAsSent), WIRE_NUMBER(star_point_2, kAsSent), WIRE_NUMBER(star_point_3, kAsSent))
};

// One board of a level: a row of the "map" table.
struct PacketGameMapData {
  PacketGameMapData() = default;
  PacketGameMapData(int gid, int mid, GoalTarget goalTarget, const MapBoardData& board);

  PacketGameMapData Clone() const { return *this; }

  std::string board_data;
  std::string drop;
  std::string drop_block_prob;
  int gid = 0;
  std::string map_param;
  int mid = 0;  // counted from 1
  std::string moving;
  std::string road;
  std::string rotation;
  WIRE_ROW("map table", kMostBoardRows, WIRE_TEXT(board_data, kMostBoardBytes), WIRE_TEXT(drop, kMostDropBytes),
           WIRE_TEXT(drop_block_prob, kMostNameBytes), WIRE_NUMBER(gid, kAsSent), WIRE_TEXT(map_param, kMostNameBytes),
           WIRE_NUMBER(mid, kAsSent), WIRE_TEXT(moving, kMostBoardPartsBytes), WIRE_TEXT(road, kMostNameBytes),
           WIRE_TEXT(rotation, kMostBoardPartsBytes))
};

}  // namespace Fizzgrove
