#pragma once

#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/chips/Chip.h"
#include "level/MapData.h"
#include "net/LevelRows.h"
#include "play/GameMain.h"
#include "support/BoardVerbs.h"
#include "support/Bot.h"
#include "support/GameTest.h"

namespace Fizzgrove {

// Plays a small, fixed board in the real game scene.
//
//   level->ReadGoals("O2:1");
//   Load({"N2  N1  N3",
//         "N1  N4  N1H"});
//   Swap({1, 1}, {1, 0});
//   ExpectBoard({"E  E   E",
//                "N2 N4  N3"});
//
// Rows run from the top and hold the cell tokens of the level text; the last row's first cell is (0, 0). Nothing
// refills the board unless a cell has ":G", and a board without a move is left as it is. A level without goals is never
// won.
class BoardTest : public GameTest {
 protected:
  using Rows = std::vector<std::string>;

  BoardTest();
  void SetUp() override;

  // The level that the next Load or Play starts; a fresh one takes its place afterwards. The level in play is
  // MapData::main. Either call may be repeated, for a table of cases.
  std::shared_ptr<MapData> level;
  bool shufflesDeadBoards = false;

  // A board of these rows. `row` gives its other texts: road, drop, moving, rotation and so on.
  static std::shared_ptr<MapBoardData> MakeBoard(const Rows& rows, PacketGameMapData row = {});
  // Plays `level` with this as its only board, and waits until it is at rest.
  void Load(const Rows& rows, const PacketGameMapData& row = {});
  // The same for boards that the test has put into `level->listBoardData`.
  void Play();
  // Only builds the board and starts the level: its start message is still up, and no frame has passed.
  void Begin();

  // A player's swipe and tap. Both wait until the board is at rest, which includes every busy counter being 0.
  void Swap(BoardPosition from, BoardPosition to);
  void TapCell(BoardPosition cell);
  // The swipe alone, to look at what follows.
  void BeginSwap(BoardPosition from, BoardPosition to) { Bot(game).Swipe(from, to); }
  // Hits a cell as a special would, in a board event of its own, and waits.
  void Crush(BoardPosition cell, int color = Chip::kNoColor);
  void Settle() { BoardVerbs::WaitUntilAtRest(game); }

  static BoardManager& Board() { return *BoardManager::main; }
  static GameMain& Main() { return *GameMain::main; }
  static Ref<Slot> SlotAt(BoardPosition cell) { return Board().GetSlot(cell); }
  static Ref<Chip> ChipAt(BoardPosition cell) { return Board().GetChip(cell.x, cell.y); }
  static IBlockType BlockAt(BoardPosition cell);
  static std::string CellAt(BoardPosition cell) { return BoardVerbs::DescribeCell(cell); }
  static int Score() { return Main().score; }
  static int GoalLeft(CollectBlockType kind) { return Main().countOfEachTargetCount[kind]; }
  // Compares chips and blocks, as BoardVerbs::DescribeCell writes them. "?" stands for any cell.
  static void ExpectBoard(const Rows& rows);

 private:
  void NewLevel();
};

}  // namespace Fizzgrove
