/*
 * Turns the live board into level text and decides when it has come to rest, for tests and for the
 * driver's verbs alike. The swap and cell verbs check their cells against the live board, act
 * through the bot or a tap, and then wait until the board has been quiet long enough. Errors are
 * thrown as DriveError, so a verb used without a level gives a message.
 */
#include "support/BoardVerbs.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/blocks/BlockInterface.h"
#include "board/chips/SimpleChip.h"
#include "level/MapData.h"
#include "level/format/LevelText.h"
#include "play/GameMain.h"
#include "play/input/ControlAssistant.h"
#include "support/Bot.h"

namespace Fizzgrove::BoardVerbs {
namespace {

// Longer than any pause within a turn, such as that of a jail that breaks.
constexpr float kQuietSeconds = 0.7f;

BoardManager& LiveBoard() {
  if (!BoardManager::main || !BoardManager::main->slotGroup) throw DriveError("no level is being played");
  return *BoardManager::main;
}

std::string DescribeChip(Ref<Chip> chip) {
  if (!chip) return "";
  const auto plain = chip.As<SimpleChip>();
  // A chameleon is a simple chip by type, so it is told apart here by its subtype. Ids count from
  // 0 and the text from 1: id 2 gives N3R.
  if (plain && plain->subType == SimpleChipSubType::Chameleon) return fmt::format("N{}R", chip->id + 1);
  return MapData::GetChipJsonFormat(chip->chipType == ChipType::None ? ChipType::SimpleChip : chip->chipType,
                                    chip->id + 1);
}

std::string DescribeBlock(Ref<BlockInterface> block) {
  if (!block) return "";
  const std::string code = MapData::GetBlockJsonFormat(block->blockType);
  return code.empty() ? ToString(block->blockType) : code;
}

bool IsQuiet() {
  const Ref<GameMain> game = GameMain::main;
  // Without a game there is nothing to wait for, so a wait that outlives the level still ends.
  if (!game) return true;
  if (!game->CanIWait() || game->flyingWingCount > 0 || !game->IsCompletedThrowCollectItem()) return false;
  // Once the result is decided no further turn comes, so the turn flags below are not asked.
  if (game->isGameResult) return true;
  // A connected road takes no swipe until the board has moved on.
  return game->isPlaying && game->isTurnResultEnd && !game->isLockDrop && !game->isFirstBoardSetting &&
         !game->doingStartCameraTween && !game->isConnectedMarzipath && !game->IsMovingNextMap &&
         !BoardManager::main->isProcessDigBoard && Slot::isFirstJellyComplete;
}

std::string DescribeBoard() {
  // Called for its exception alone, before the game is dereferenced below.
  LiveBoard();
  std::vector<std::string> lines = DescribeRows();
  const GameMain& game = *GameMain::main;
  lines.push_back(fmt::format("moves {}", game.moveCount));
  lines.push_back(fmt::format("score {}", game.score));
  for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
    const CollectBlockType kind = goal.GetCollectBlockType();
    if (kind == CollectBlockType::Null || goal.count <= 0) continue;
    // More may be collected than the goal asks for; the count left is then shown as 0, not as a
    // negative number.
    lines.push_back(fmt::format("goal {} {}", goal.blockType, std::max(0, game.countOfEachTargetCount[kind])));
  }
  return LevelText::JoinFilled(lines, '\n');
}

std::vector<BoardPosition> ReadCells(const Driver::Arguments& arguments, size_t count) {
  // Each cell takes two numbers, so a swap needs four.
  if (arguments.size() != 2 * count) throw DriveError(fmt::format("{} numbers are needed", 2 * count));
  std::vector<BoardPosition> cells;
  for (size_t i = 0; i < arguments.size(); i += 2) {
    // Text that is no number becomes -1, where the board has no slot, so it is reported as a
    // missing cell below.
    cells.emplace_back(LevelText::ParseInt(arguments[i]).value_or(-1),
                       LevelText::ParseInt(arguments[i + 1]).value_or(-1));
    if (!LiveBoard().GetSlot(cells.back())) {
      throw DriveError(fmt::format("the board has no cell {} {}", arguments[i], arguments[i + 1]));
    }
  }
  return cells;
}

const Driver::Verb kBoard("board", [](Driver&, const Driver::Arguments&) { return DescribeBoard(); });

// A swipe that the board refuses, as it does while a connected road moves it on, would be lost without a word.
void WaitUntilSwipesAreTaken(Driver& driver) {
  driver.Until(
      [] {
        const Ref<GameMain> game = GameMain::main;
        // A missing game or a decided result also ends the wait, since input might not be taken
        // again and the verb would run until its patience is over.
        return !game || game->isGameResult || ControlAssistant::AcceptsInput();
      },
      "the board to take a swipe");
}

const Driver::Verb kSwap("swap", [](Driver& driver, const Driver::Arguments& arguments) {
  WaitUntilSwipesAreTaken(driver);
  // Read only after the wait, because the board may have moved on meanwhile and the cells must
  // exist on the one that gets the swipe.
  const auto cells = ReadCells(arguments, 2);
  Bot(driver).Swipe(cells[0], cells[1]);
  WaitUntilAtRest(driver);
  return std::string();
});

const Driver::Verb kCell("cell", [](Driver& driver, const Driver::Arguments& arguments) {
  TapCell(driver, ReadCells(arguments, 1)[0]);
  WaitUntilAtRest(driver);
  return std::string();
});

}  // namespace

std::string DescribeCell(BoardPosition cell) {
  const Ref<Slot> slot = LiveBoard().GetSlot(cell);
  if (!slot) return "0";
  // Empty parts are left out of the join: chip and block give N4:O1, a chip alone N4, and neither
  // leaves empty text, shown as E.
  const std::string contents = LevelText::JoinFilled({DescribeChip(slot->GetChip()), DescribeBlock(slot->block)}, ':');
  return contents.empty() ? "E" : contents;
}

std::vector<std::string> DescribeRows(int columns, int rows) {
  std::vector<std::string> lines;
  // Counts down because y 0 is the bottom row and the text begins at the top.
  for (int y = rows - 1; y >= 0; --y) {
    std::vector<std::string> cells;
    for (int x = 0; x < columns; ++x) cells.push_back(DescribeCell({x, y}));
    lines.push_back(LevelText::JoinFilled(cells, ' '));
  }
  return lines;
}

void WaitUntilAtRest(Driver& driver) {
  float quietSeconds = 0;
  // A single busy frame sets the time back to 0, so the quiet must be unbroken. Pauses of 0.5 and
  // 0.4 seconds with movement between them do not add up to rest.
  driver.Until([&] { return (quietSeconds = IsQuiet() ? quietSeconds + Driver::kStep : 0) >= kQuietSeconds; },
               "the board to come to rest");
}

void TapCell(Driver& driver, BoardPosition cell) { driver.Tap(Bot::ScreenPointOf(cell)); }

}  // namespace Fizzgrove::BoardVerbs
