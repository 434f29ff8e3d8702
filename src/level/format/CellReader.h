#pragma once

#include <string_view>

#include "level/BoardPosition.h"

namespace Fizzgrove {

class MapBoardData;

// Reads the token of one cell, such as "N1:G:J", into a board. An item that is out of range is logged and left out.
class CellReader {
 public:
  CellReader(MapBoardData& board, BoardPosition cell) : board_(board), cell_(cell) {}

  void Read(std::string_view token);

 private:
  void ReadMainItem(std::string_view item);
  void ReadChip(std::string_view item);
  void ReadBlock(std::string_view item);
  void ReadItem(std::string_view item);
  bool ReadFlag(std::string_view item);
  void ReadCoveringBlock(std::string_view item);
  void ReadRibbon(std::string_view item);
  void ReadYarn(std::string_view item);
  void ReadRail(std::string_view item);
  void ReadGravity(std::string_view item);
  void ReadFigure(std::string_view item);

  MapBoardData& board_;
  BoardPosition cell_;
};

}  // namespace Fizzgrove
