/*
 * Builds small boards from rows of text, starts them as levels in the real game scene and compares
 * the result with rows again. Load makes the board and calls Play, which calls Begin, dismisses
 * the start message and waits for rest. Begin first clears away a level still in play, so one test
 * can run several boards in turn.
 */
#include "support/BoardTest.h"

#include <limits>

#include "board/blocks/BlockInterface.h"
#include "frame/scenes/SceneControlManager.h"
#include "level/format/LevelText.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

constexpr int kUnlistedLevel = 10001;  // No table has a tutorial or a move balance for it.

// Empty words are dropped, so rows may be padded with blanks to line up their columns.
std::vector<std::string> Words(std::string_view row) {
  std::vector<std::string> words;
  for (std::string_view word : LevelText::Split(row, ' ')) {
    if (!word.empty()) words.emplace_back(word);
  }
  return words;
}

}  // namespace

BoardTest::BoardTest() {
  game.options.scene = "GamePool";
  NewLevel();
}

void BoardTest::SetUp() {
  game.Start();
  game.Step();
}

void BoardTest::NewLevel() {
  level = std::make_shared<MapData>();
  level->gid = kUnlistedLevel;
}

std::shared_ptr<MapBoardData> BoardTest::MakeBoard(const Rows& rows, PacketGameMapData row) {
  // Cells that the rows do not mention keep the token 0, which means no cell there.
  std::vector<std::string> tokens(kAllCells.size(), "0");
  for (size_t y = 0; y < rows.size(); ++y) {
    // Rows are written from the top but cells count from the bottom. Of two rows, the second fills
    // y 0, from token 0 on, and the first fills y 1, from token kBoardSide on.
    const auto words = Words(rows[rows.size() - 1 - y]);
    for (size_t x = 0; x < words.size(); ++x) tokens.at(y * kBoardSide + x) = words[x];
  }
  row.board_data = LevelText::JoinFilled(tokens, ',');
  return std::make_shared<MapBoardData>(row);
}

void BoardTest::Load(const Rows& rows, const PacketGameMapData& row) {
  level->listBoardData = {MakeBoard(rows, row)};
  Play();
}

void BoardTest::Begin() {
  if (BoardManager::main) {
    PopupManager::Instance().CloseAllPopup();
    // The old board and its routines go before the scene is unloaded, so nothing of that level
    // runs on into the next.
    Board().RemoveBoard();
    LevelRoutines::KillAll();
    Scenes::Unload("Game");
  }
  MapData::main = level;
  NewLevel();
  Scenes::Load("Game");
  SceneControlManager::Instance().CurrentSceneType = SceneType::Game;
  game.Step();

  Main().StartProto(MapData::main);
  // Half of the largest int leaves room to count on from it without overflow.
  if (!shufflesDeadBoards) Main().shuffleOrder = std::numeric_limits<int>::max() / 2;
}

void BoardTest::Play() {
  Begin();
  PopupManager::Instance().CloseAllPopup();
  Main().OnMessageStartCompleted();
  Settle();
}

void BoardTest::Swap(BoardPosition from, BoardPosition to) {
  BeginSwap(from, to);
  Settle();
}

void BoardTest::TapCell(BoardPosition cell) {
  BoardVerbs::TapCell(game, cell);
  Settle();
}

void BoardTest::Crush(BoardPosition cell, int color) {
  Main().EventCounter();
  Board().SlotCrush(cell.x, cell.y, false, ScoreType::ChipCrushByItemBlock, true, 0, color);
  Settle();
}

IBlockType BoardTest::BlockAt(BoardPosition cell) {
  const Ref<BlockInterface> block = Board().GetBlock(cell.x, cell.y);
  return block ? block->blockType : IBlockType::None;
}

void BoardTest::ExpectBoard(const Rows& rows) {
  std::string expected, actual;
  for (int y = static_cast<int>(rows.size()) - 1; const std::string& row : rows) {
    for (int x = 0; const std::string& word : Words(row)) {
      const std::string cell = CellAt({x++, y});
      // A question mark takes over the actual cell, so that place compares equal whatever it
      // holds.
      expected += fmt::format("{:<6} ", word == "?" ? cell : word);
      actual += fmt::format("{:<6} ", cell);
    }
    expected += '\n';
    actual += '\n';
    --y;
  }
  // Both boards are compared as whole texts, so a failure prints them complete and in columns.
  EXPECT_TRUE(actual == expected) << "The board is\n" << actual << "and should be\n" << expected;
}

}  // namespace Fizzgrove
