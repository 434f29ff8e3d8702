/*
 * Carries a blast over the board and shows its effects. StepsFrom gives the cells along a side,
 * and the Hit methods pass them to BoardManager::SlotCrush with the colour, direction and jelly
 * state kept in the Blast. Wave spreads such hits outwards over time, while the Show functions
 * only draw and crush nothing.
 */
#include "board/specials/Blast.h"

#include <cstdlib>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/Utils.h"

namespace Fizzgrove {

BoardPosition StepsFrom(BoardPosition cell, Side side, int steps) {
  return {cell.x + steps * Utils::SideOffsetX(side), cell.y + steps * Utils::SideOffsetY(side)};
}

bool HasJelly(BoardPosition cell) {
  const Ref<Slot> slot = BoardManager::main->GetSlot(cell);
  return slot && slot->IsPaintedJelly;
}

// The longer axis wins: (3, -1) gives a lead of 2 and so the side of step (1, 0). Equal lengths
// are settled by a draw from the rules' random numbers.
Side FindRollingDirection(BoardPosition offset) {
  const int lead = std::abs(offset.x) - std::abs(offset.y);
  const bool sideways = lead == 0 ? Random::Rules().Range(0, 2) == 0 : lead > 0;
  return sideways ? Utils::SideOfStep(std::clamp(offset.x, -1, 1), 0)
                  : Utils::SideOfStep(0, std::clamp(offset.y, -1, 1));
}

// Thirteen cells in nine arms, each listed from the centre outwards.
const std::vector<std::vector<BoardPosition>>& DiamondArms() {
  static const std::vector<std::vector<BoardPosition>> arms{{{0, 0}},         {{1, 0}, {2, 0}},   {{-1, 0}, {-2, 0}},
                                                            {{0, 1}, {0, 2}}, {{0, -1}, {0, -2}}, {{1, 1}},
                                                            {{1, -1}},        {{-1, 1}},          {{-1, -1}}};
  return arms;
}

bool Blast::Hit(BoardPosition cell, Side direction) const {
  if (!cell.IsOnBoard()) return false;
  BoardManager::main->SlotCrush(cell.x, cell.y, false, ScoreType::ChipCrushByItemBlock, true, 0, colorId, direction,
                                paintsJelly, subId);
  return true;
}

// Jelly sticks: once one cell has it, this and all later hits of the same Blast paint it, so cells
// must be hit in the order of travel.
void Blast::HitCarryingJelly(BoardPosition cell, Side direction) {
  paintsJelly = paintsJelly || HasJelly(cell);
  Hit(cell, direction);
}

void Blast::HitOrigin(BoardPosition cell, ScoreType scoreType) {
  BoardManager::main->SlotCrush(cell.x, cell.y, false, scoreType, /*includeCrushChip=*/false);
}

// Takes the blast by value, so the routine keeps its own copy across the waits. The origin is not
// hit, as the distance starts at 1.
Routine Wave(Blast blast, BoardPosition origin, Axis axis) {
  for (int distance = 1; distance < kBoardSide; ++distance) {
    bool onBoard = false;
    // `|=` does not short-circuit, so both sides are hit even when the first was on the board.
    for (const Side side : SidesOf(axis)) onBoard |= blast.Hit(StepsFrom(origin, side, distance), side);
    if (onBoard) co_await WaitSeconds(Blast::kWaveStepSeconds);
  }
}

void ShowLineBlast(int colorId, Axis axis, Vec2 position, float seconds) {
  using enum SpawnStringEffectType;
  if (colorId >= 0)
    SpawnStringEffect::Show((axis == Axis::Row ? HBombCrushRed : VBombCrushRed) + colorId, position, seconds);
}

void ShowAreaBlast(int colorId, Vec2 position, float seconds) {
  if (colorId >= 0) SpawnStringEffect::Show(SpawnStringEffectType::BombCrushRed + colorId, position, seconds);
}

}  // namespace Fizzgrove
