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
  WIRE_FIELDS(ab_test, arrival_time, collect_data, game_mode, gid, map_count, map_mode, trophy_move_count, move_count,
              star_point_1, star_point_2, star_point_3)
  // Trophy moves of 0 or less mean those of a normal play.
  void CheckBounds() {
    move_count = Bounded("game table", "move_count", move_count, {0, kMostMoves});
    trophy_move_count = Bounded("game table", "trophy_move_count", trophy_move_count, {INT_MIN, kMostMoves});
  }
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
  WIRE_FIELDS(board_data, drop, drop_block_prob, gid, map_param, mid, moving, road, rotation)
};

}  // namespace Fizzgrove
