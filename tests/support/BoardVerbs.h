#pragma once

#include <string>
#include <vector>

#include "level/BoardPosition.h"
#include "support/Driver.h"

// Reading the live board and playing on it. These are also the driver's verbs `board`, `swap` and `cell`.
namespace Fizzgrove::BoardVerbs {

// What lies on a cell, in the codes of the level text: "N1H", "O2.3", "N4:O1" for a chip under a block, "E" for an
// empty cell and "0" for none. A block without a code is given by its name.
std::string DescribeCell(BoardPosition cell);
// One line for each row, from the top.
std::vector<std::string> DescribeRows(int columns = kBoardSide, int rows = kBoardSide);

// Steps until nothing has moved for a while. Throws when that does not happen.
void WaitUntilAtRest(Driver& driver);

// A real tap. It does not wait for what follows.
void TapCell(Driver& driver, BoardPosition cell);

}  // namespace Fizzgrove::BoardVerbs
