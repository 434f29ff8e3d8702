/*
 * Lists what can be done on the board: the swaps that would make a match or mix two specials, and
 * the rainbows and simple bombs lying ready. A swap is judged by really exchanging the two chips,
 * analysing both ends and exchanging them back. All this happens in plain functions without a
 * wait, so no frame passes while the board is in its trial state.
 */
#include "board/combinations/BombMixEffect.h"
#include "play/GameMain.h"
#include "play/controller/BoardQueries.h"

namespace Fizzgrove {

namespace {

struct SlotPair {
  Ref<Slot> first, second;

  bool Mixes() const { return BombMixEffect::ContainsPair(ChipTypeIn(first), ChipTypeIn(second)); }
  Move AsMove() const { return {first->x, first->y, second->x, second->y, 0, std::nullopt}; }
};

bool CanSwapIn(Ref<Slot> slot) {
  return slot && slot->GetChip() && !slot->block && slot->canBeControl && !slot->IsControlLock &&
         BoardManager::main->boardData->tunnel[slot->Cell()] == 0;
}

// The neighbours that the player could swap: first those side by side, then those above each other.
std::vector<SlotPair> SwappablePairs() {
  std::vector<SlotPair> pairs;
  const std::vector<Ref<Slot>> slots = LiveSlots();
  for (const Side side : {Side::Right, Side::Top}) {
    for (const Ref<Slot> slot : slots) {
      if (CanSwapIn(slot) && CanSwapIn((*slot)[side])) pairs.push_back({slot, (*slot)[side]});
    }
  }
  return pairs;
}

// Notes the match at one end of a trial swap.
void Weigh(Move& move, Ref<Slot> slot, bool cpuAI) {
  const std::optional<Solution> match = slot->slotForChip->MatchAnaliz(cpuAI);
  if (!match) return;
  // The potential must be compared before it is added: ends worth 3 and 5 keep the second
  // solution, as 5 > 3, and a total of 8.
  if (!move.solution || match->potential > move.potencial) move.solution = match;
  move.potencial += match->potential;
}

}  // namespace

std::vector<Move> GameMain::FindMoves(bool cpuAI) {
  std::vector<Move> moves;
  for (const SlotPair& pair : SwappablePairs()) {
    Move move = pair.AsMove();
    if (pair.Mixes()) {
      // A mix needs no match, so it is listed untried, with a potential of 0 and no solution.
      moves.push_back(move);
      continue;
    }
    if (pair.first->GetChip()->id == pair.second->GetChip()->id) continue;

    AnalizSwap(move);
    Weigh(move, pair.first, cpuAI);
    Weigh(move, pair.second, cpuAI);
    // The same call undoes the swap; it must be reached whatever Weigh found.
    AnalizSwap(move);
    if (move.solution) moves.push_back(move);
  }
  return moves;
}

void GameMain::AnalizSwap(const Move& move) {
  const Ref<Slot> from = BoardManager::main->GetSlot(move.fromX, move.fromY);
  const Ref<Slot> to = BoardManager::main->GetSlot(move.toX, move.toY);
  if (!from || !to) return;
  // Both chips are read before either slot is set, or the first one would be lost.
  const Ref<Chip> first = from->GetChip(), second = to->GetChip();
  if (!first || !second) return;
  from->slotForChip->SetChip(second);
  to->slotForChip->SetChip(first);
}

bool GameMain::IsCanMixMoves() const { return std::ranges::any_of(SwappablePairs(), &SlotPair::Mixes); }

std::vector<Ref<Chip>> GameMain::FindPowerups() const {
  std::vector<Ref<Chip>> found;
  // Rainbows come first in the answer, then simple bombs.
  for (const ChipType type : {ChipType::RainbowBomb, ChipType::SimpleBomb}) {
    for (const Ref<Slot> slot : LiveSlots()) {
      if (ChipTypeIn(slot) == type) found.push_back(slot->GetChip());
    }
  }
  return found;
}

}  // namespace Fizzgrove
