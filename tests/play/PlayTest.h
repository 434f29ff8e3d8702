#pragma once

#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/chips/Chip.h"
#include "data/PlayerDataManager.h"
#include "level/MapData.h"
#include "play/GameMain.h"
#include "support/Bot.h"
#include "support/GameTest.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

struct TestBoard {
  // From the top down to row 0, each from column 0, in the level format. "." is a random chip and "_" no cell.
  std::vector<std::string> rows;
  std::string road = {};
  std::string moving = {};
  std::string rotation = {};
};

struct TestLevel {
  std::vector<TestBoard> boards;
  std::string goals = "N6:99";
  int moves = 20;
  GoalTarget mode = GoalTarget::Score;
  // Without it nothing is replaced, and a spare move in the top right corner keeps the board from being shuffled.
  bool refills = false;
  bool hasSpareMove = !refills;
};

// Plays levels of its own in the whole game, in the place of level 1.
class PlayTest : public GameTest {
 protected:
  // A board of random chips with a goal that is soon met, or never.
  static TestLevel OpenLevel(std::string goals = "N6:99", int moves = 20);
  // The one move of this level, from kWinningFrom to kWinningTo, wins it.
  static TestLevel OneMoveLevel(std::string goals = "N1:3", int moves = 1);
  static constexpr BoardPosition kWinningFrom{3, 0}, kWinningTo{2, 0};

  // Reaches the lobby and puts the level into the tables.
  void Define(const TestLevel& level);
  void Start(const TestLevel& level);
  // Swipes, and waits for the next turn or the result.
  void Swap(BoardPosition from, BoardPosition to);
  void TapCell(BoardPosition cell) { game.Tap(Bot::ScreenPointOf(cell)); }
  void UntilPopup(PopupType type);
  // It comes last among the lobby's popups.
  void UntilFailPopup();

  // A row as it is now, in the level format: "N1 N2H _ E O2.1", up to its last cell.
  static std::string Row(int y);
  static int Count(ChipType type);
  static GameMain& Level() { return *GameMain::main; }
  static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
  static PopupType TopPopup() { return PopupManager::Instance().CurrentPopupType; }

  Bot bot{game};
};

}  // namespace Fizzgrove
