/*
 * Turns boards written as short text into the tables the game reads, starts them, and lets tests
 * wait for popups and read the board back. Define overwrites the header and the board rows of
 * level 1, and Start then has the bot enter it. The tables are shared, so a definition stays in
 * place until the next one.
 */
#include "play/PlayTest.h"

#include "board/blocks/BlockInterface.h"
#include "net/LevelRows.h"
#include "support/LobbyVerbs.h"

namespace Fizzgrove {

namespace {

constexpr int kTestLevel = 1;

std::string BoardText(const TestBoard& board, const TestLevel& level) {
  Grid<std::string> cells(kBoardSide, kBoardSide, "0");
  Grid<bool> hasCellAbove;
  for (int row = 0; row < std::ssize(board.rows); ++row) {
    // Text rows run downwards and y runs upwards, so the first of seven rows has y = 6.
    const int y = static_cast<int>(board.rows.size()) - 1 - row;
    int x = 0;
    for (std::string token : Strings::Words(board.rows[row])) {
      if (token[0] == '.') token[0] = 'R';
      // With refills, only the topmost cell of a column gets ":G", so "." there becomes "R:G". A
      // "_" is skipped without marking the column, and the mark goes to the first real cell below
      // it.
      if (token != "_") cells(x, y) = token + (level.refills && !std::exchange(hasCellAbove(x, 0), true) ? ":G" : "");
      ++x;
    }
  }
  if (level.hasSpareMove) {
    // From column 5 this reads N5 N5 N4 N5, so swapping columns 7 and 8 would line up three.
    for (int x = 5; x < kBoardSide; ++x) cells(x, kBoardSide - 1) = x == 7 ? "N4" : "N5";
  }
  std::vector<std::string> tokens;
  for (const BoardPosition cell : kAllCellsByRow) tokens.push_back(cells[cell]);
  return Strings::Join(tokens, ",");
}

std::string CodeOf(Ref<Slot> slot) {
  if (!slot) return "_";
  if (slot->block) return MapData::GetBlockJsonFormat(slot->block->blockType);
  const Ref<Chip> chip = slot->GetChip();
  // Chip ids count from 0 and the level format from 1, so id 0 is written as N1.
  return chip ? MapData::GetChipJsonFormat(chip->chipType, chip->id + 1) : "E";
}

}  // namespace

TestLevel PlayTest::OpenLevel(std::string goals, int moves) {
  return {.boards = {{std::vector<std::string>(7, ". . . . . . .")}}, .goals = goals, .moves = moves, .refills = true};
}

TestLevel PlayTest::OneMoveLevel(std::string goals, int moves) {
  return {.boards = {{{"N1 N1 N2 N1"}}}, .goals = goals, .moves = moves};
}

void PlayTest::Define(const TestLevel& level) {
  // The tables are changed once the lobby is reached, and a level already running means that this
  // has happened.
  if (!GameMain::main) ReachLobby(game);
  PacketGameLevelData& header = *MapData::dicServerGameData.at(kTestLevel);
  header.game_mode = level.mode;
  header.move_count = level.moves;
  header.collect_data = level.goals;
  header.map_mode = "";
  header.map_count = static_cast<int>(level.boards.size());

  MapData::BoardRows& rows = MapData::dicArrayServerMapData[kTestLevel];
  rows.clear();
  for (const TestBoard& board : level.boards) {
    PacketGameMapData& row = *rows.emplace_back(std::make_shared<PacketGameMapData>());
    row.gid = kTestLevel;
    // The new row is already in the list, so the first board gets 1.
    row.mid = static_cast<int>(rows.size());
    row.board_data = BoardText(board, level);
    row.road = board.road;
    row.moving = board.moving;
    row.rotation = board.rotation;
  }
}

void PlayTest::Start(const TestLevel& level) {
  Define(level);
  bot.StartLevel(kTestLevel);
}

void PlayTest::Swap(BoardPosition from, BoardPosition to) {
  bot.Swipe(from, to);
  bot.WaitForTurn();
}

void PlayTest::UntilPopup(PopupType type) {
  game.Until([type] { return TopPopup() == type; }, fmt::format("popup {}", static_cast<int>(type)));
}

void PlayTest::UntilFailPopup() {
  game.Until([] { return !GameMain::main; }, "the lobby");
  // Other popups are sent away one a second. After 30 seconds the check below fails instead of
  // waiting forever.
  for (int seconds = 0; seconds < 30 && TopPopup() != PopupType::PopupGameFail; ++seconds) {
    if (TopPopup() != PopupType::PopupNone) game.Back();
    game.Wait(1);
  }
  ASSERT_EQ(TopPopup(), PopupType::PopupGameFail);
}

std::string PlayTest::Row(int y) {
  std::vector<std::string> codes;
  for (int x = 0; x < kBoardSide; ++x) codes.push_back(CodeOf(BoardManager::main->GetSlot(x, y)));
  while (!codes.empty() && codes.back() == "_") codes.pop_back();
  return Strings::Join(codes, " ");
}

int PlayTest::Count(ChipType type) {
  return static_cast<int>(std::ranges::count_if(BoardManager::main->AllSlots(), [type](Ref<Slot> slot) {
    return slot->GetChip() && slot->GetChip()->chipType == type;
  }));
}

}  // namespace Fizzgrove
