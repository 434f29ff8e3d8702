#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level/BoardPosition.h"
#include "play/Solution.h"
#include "support/Driver.h"

namespace Fizzgrove {

// Plays levels as a practised player would, through the driver's pointer. It uses no boosters and buys no moves.
class Bot {
 public:
  enum class Result { Won, Lost };

  // How far it misjudges a move, in goal pieces either way. At about 6 it plays like a casual player.
  float carelessness = 0.2f;

  explicit Bot(Driver& driver) : driver_(driver) {}

  // From the lobby or from another level, as the start popup does but without its ad. Ends when the board takes input.
  void StartLevel(int level);
  // Steps until the board takes input, closing any tutorial. False once the level has its result. Throws when the board
  // is stuck.
  bool WaitForTurn();
  // Makes the move that it thinks best. Call it when the board takes input.
  void PlayMove();
  // Ends after the bonus of a win, or when the game offers to continue.
  Result Play();

  void Swipe(BoardPosition from, BoardPosition to);
  static Vec2 ScreenPointOf(BoardPosition cell);

 private:
  void CloseTutorial();
  // The moves on the board, searched again only once a frame has passed since the last search.
  const std::vector<Move>& Moves();

  Driver& driver_;
  std::vector<Move> moves_;
  std::int64_t movesFrame_ = -1;
};

}  // namespace Fizzgrove
