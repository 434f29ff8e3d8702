#pragma once

#include <map>
#include <set>

#include "board/cells/SlotGravity.h"
#include "support/BoardTest.h"

namespace Fizzgrove {

// A board on which nothing falls, so that the holes show exactly what was crushed.
class PiecesTest : public BoardTest {
 protected:
  using Cells = std::set<BoardPosition>;
  using Tokens = std::map<BoardPosition, std::string>;

  static constexpr int kChipPoints = 60;

  // Nine by nine chips of the first five colours without a match, but for the cells given.
  static Rows Field(const Tokens& tokens) {
    Rows rows(kBoardSide);
    for (const BoardPosition cell : kAllCells) {
      const std::string plain = fmt::format("N{}", (cell.x + 2 * cell.y) % 5 + 1);
      rows[kBoardSide - 1 - cell.y] += (tokens.contains(cell) ? tokens.at(cell) : plain) + " ";
    }
    return rows;
  }

  void LoadField(const Tokens& tokens) {
    Load(Field(tokens));
    for (const Ref<Slot> slot : Board().AllSlots()) slot->slotGravity->SetEnabled(false);
  }

  static Cells Where(const std::function<bool(BoardPosition)>& holds) {
    Cells cells;
    std::ranges::copy_if(kAllCells, std::inserter(cells, cells.end()), holds);
    return cells;
  }

  static Cells Holes() {
    return Where([](BoardPosition cell) { return CellAt(cell) == "E"; });
  }

  static int Steps(BoardPosition a, BoardPosition b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

  static void ExpectNothingHeld() {
    EXPECT_TRUE(Main().CanIWait());
    EXPECT_FALSE(Main().isLockDrop);
    EXPECT_EQ(Main().flyingWingCount, 0);
    EXPECT_EQ(Where([](BoardPosition cell) {
                return SlotAt(cell) && (SlotAt(cell)->isPausingGravity || SlotAt(cell)->_isTargeting);
              }),
              Cells());
  }

  // Lets the obstacles have their turn, as after a booster.
  void PassTurn() {
    Main().TurnStart();
    Main().TurnEnd();
    Settle();
  }
};

inline void PrintTo(const BoardPosition& cell, std::ostream* out) { *out << cell.x << "," << cell.y; }

}  // namespace Fizzgrove
