#pragma once

#include <optional>

#include "support/Driver.h"

namespace Fizzgrove {

// One play of a shipped level by the bot, as a new player, with the board's health checked on the way.
struct Trial {
  static constexpr int kPartyTimeMoves = 3;

  struct Result {
    bool won = false;
    int movesUsed = 0;
    int movesLeft = 0;
    int score = 0;
    int stars = 0;
  };

  int level = 1;
  bool reckless = false;  // Makes any legal move, and uses boosters anywhere.
  bool partyTime = false;
  bool trophy = false;
  bool skipBonus = false;    // Ends as the goals are met, so the score lacks the end bonus.
  std::optional<int> moves;  // In place of the level's own.

  // The game must not have started. Throws when the board is stuck or unsound, or the frame loop catches an error.
  Result Play(Driver& game) const;
};

// The rows of assets/tables/game.json. It needs no running game.
int ShippedLevelCount();

}  // namespace Fizzgrove
