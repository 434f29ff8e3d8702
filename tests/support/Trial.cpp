/*
 * Plays one level from the lobby to its end and reports how it went. Play first brings the game to
 * the lobby, writes the number of moves into the level's data, then lets a bot take turns until
 * none comes. Before each turn it checks that the board's cells and contents agree, and after the
 * bonus that the level's counters of running effects return to zero. Broken rules end the trial
 * with a DriveError.
 */
#include "support/Trial.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/blocks/BlockInterface.h"
#include "board/chips/Chip.h"
#include "data/PlayerDataManager.h"
#include "level/MapData.h"
#include "net/LevelRows.h"
#include "play/GameMain.h"
#include "support/Bot.h"
#include "support/DevServer.h"
#include "support/LobbyVerbs.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

namespace {

constexpr float kRecklessness = 1000;  // Far more than any move is worth.
constexpr float kBoosterChance = 0.15f;
constexpr int kLooksForABlock = 3;
constexpr float kWindDownSeconds = 10;
constexpr std::array kInLevelBoosters{BoosterType::Hammer, BoosterType::CandyPack, BoosterType::Shuffle,
                                      BoosterType::HBomb, BoosterType::VBomb};

void SetMoves(const Trial& trial) {
  if (!MapData::dicServerGameData.contains(trial.level)) throw DriveError("there is no such level");
  PacketGameLevelData& row = *MapData::dicServerGameData.at(trial.level);
  if (trial.trophy && row.trophy_move_count > 0) row.move_count = row.trophy_move_count;
  // A number given in the trial wins over both the row's own and the trophy's. The moves for party
  // time come off whichever was chosen.
  row.move_count = trial.moves.value_or(row.move_count) - (trial.partyTime ? Trial::kPartyTimeMoves : 0);
}

void ArmSomePreBoosters() {
  for (bool& runs : PlayerDataManager::Instance().runPreBooster) runs = Random::Bot().Value() < kBoosterChance;
}

// Blocks are its favourite targets, since each has rules of its own for boosters.
void UseAnyBooster(Driver& game) {
  const BoosterType type = Random::Bot().Pick(kInLevelBoosters);
  // Puts exactly one in stock, whatever the player had, so that the button has something to use.
  PlayerDataManager::Instance().BoosterCount[type] = 1;
  game.Press("Booster" + ToString(type));
  // A shuffle needs no target, and without a level there is no board to tap.
  if (type == BoosterType::Shuffle || !GameMain::main) return;

  const std::vector<Ref<Slot>> slots = BoardManager::main->AllSlots();
  Ref<Slot> target = Random::Bot().Pick(slots);
  // Looks at up to three slots and keeps the last one, block or not. With blocks on a third of the
  // slots, it ends on one about 70 times in 100.
  for (int look = 1; look < kLooksForABlock && !target->block; ++look) target = Random::Bot().Pick(slots);
  game.Tap(Bot::ScreenPointOf(target->Cell()));
  // Clears the choice in case the tap did not use it, so that the next turn starts without a
  // booster in hand.
  UIManager::Instance().CancelBooster();
}

void RequireSoundCells() {
  // Jam that lands after a swipe has begun changes the chips under it.
  if (GameMain::main->SpewingCandyFactoryCount > 0) throw DriveError("the board takes input while jam is in the air");
  for (const Ref<Slot> slot : BoardManager::main->AllSlots()) {
    const Ref<Chip> chip = slot->GetChip();
    // A chip that is being destroyed may already have lost its slot, so it is left out. For others
    // the link must hold both ways.
    const bool chipIsAstray = chip && !chip->destroing && chip->GetSlot() != slot;
    if (chipIsAstray || (slot->block && slot->block->slot != slot)) {
      throw DriveError(fmt::format("what lies on ({}, {}) belongs to another cell", slot->x, slot->y));
    }
  }
}

std::string RaisedCounters() {
  const GameMain& level = *GameMain::main;
  const std::pair<const char*, int> counters[] = {{"animate", level.animate},
                                                  {"matching", level.matching},
                                                  {"gravity", level.gravity},
                                                  {"rolling", level.rolling},
                                                  {"fillingMilkEffectCount", level.fillingMilkEffectCount},
                                                  {"throwingMoveEffectCount", level.throwingMoveEffectCount},
                                                  {"throwingCollectItemCount", level.throwingCollectItemCount},
                                                  {"flyingWingCount", level.flyingWingCount},
                                                  {"SpewingCandyFactoryCount", level.SpewingCandyFactoryCount}};
  // Stays empty while all counters are zero, so the same text serves as the test and as the
  // message.
  std::string raised;
  for (const auto& [name, count] : counters) {
    if (count != 0) raised += fmt::format(" {} {}", name, count);
  }
  return raised;
}

void RequireCountersAtZero(Driver& game) {
  // Effects may still be running down, so the counters get ten seconds of steps before one above
  // or below zero is an error.
  for (float waited = 0; !RaisedCounters().empty(); waited += Driver::kStep) {
    if (waited > kWindDownSeconds) {
      throw DriveError(fmt::format("the level ended with{}: {}", RaisedCounters(), GameMain::main->DescribeBusy()));
    }
    game.Step();
  }
}

}  // namespace

Trial::Result Trial::Play(Driver& game) const {
  Bot bot(game);
  ReachLobby(game);
  // Moves and pre-boosters are set before the level starts, as it begins with them.
  SetMoves(*this);
  if (reckless) {
    bot.carelessness = kRecklessness;
    ArmSomePreBoosters();
  }
  bot.StartLevel(level);
  while (bot.WaitForTurn()) {
    RequireSoundCells();
    // A turn spent on a booster makes no move; the loop then waits for the next turn and draws
    // again.
    const bool boosts = reckless && Random::Bot().Value() < kBoosterChance;
    boosts ? UseAnyBooster(game) : bot.PlayMove();
  }

  const Ref<GameMain> played = GameMain::main;
  // Taken before the bonus plays, while the moves left are still those at the end of the bot's
  // turns.
  Result result{.won = played->IsGameSuccess(false), .movesUsed = played->usedMoveCount};
  if (result.won) result.movesLeft = played->remainMoveCount;
  if (!skipBonus) {
    bot.Play();
    RequireCountersAtZero(game);
  }
  // Read after the bonus, so it counts in the score unless `skipBonus` left it out.
  result.score = played->score;
  // A win reports at least one star, even when StarPoint is 0.
  if (result.won) result.stars = std::max(played->StarPoint, 1);
  return result;
}

int ShippedLevelCount() {
  const std::string table = Files::Read(SourceFolder() / "assets/tables/game.json").value_or("");
  return static_cast<int>(Json::Parse<std::vector<PacketGameLevelData>>(table).value().size());
}

}  // namespace Fizzgrove
