// The one rule for what counts as a match: a line of three or more, or a 2x2 box, of one colour. It looks at cells and
// not at links, so a match runs through a wall.
#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/chips/Chip.h"

namespace Fizzgrove {
namespace {

constexpr int kLeastPartnersInLine = 2;

// Chips of the colour in a chain from the analysed one.
struct Run {
  int length = 0;
  int potential = 0;
};

class MatchFinder {
 public:
  MatchFinder(const BoardManager& board, BoardPosition cell, const Chip& chip)
      : board_(board), cell_(cell), chip_(chip) {}

  std::optional<Solution> Find(bool cpuAI) {
    match_.x = cell_.x;
    match_.y = cell_.y;
    FindBoxes();
    if (FindLines()) {
      CountShapes();
      if (cpuAI) CountFloors();
    } else if (match_.boxCombinationCount == 0) {
      return std::nullopt;
    }
    return match_;
  }

 private:
  // The chip one `step` away, when it can match with the analysed one.
  const Chip* PartnerAt(BoardPosition step) const {
    const Ref<Slot> slot = board_.GetSlot(cell_ + step);
    const Chip* other = slot && slot->canBeCrush ? slot->GetChip().get() : nullptr;
    return other && other->id == chip_.id && other->IsMatchable() ? other : nullptr;
  }

  Run RunTowards(BoardPosition step) const {
    Run run;
    for (BoardPosition at = step; const Chip* partner = PartnerAt(at); at = at + step) {
      ++run.length;
      run.potential += partner->GetPotential();
    }
    return run;
  }

  // Each further box adds the weight of all boxes so far, so that larger patches win.
  void FindBoxes() {
    int weightSoFar = 0;
    for (int box = 0; box < kBoxCount; ++box) {
      const int dx = kBoxOffsetX[box], dy = kBoxOffsetY[box];
      const Chip* corner = PartnerAt({dx, dy});
      const Chip* inColumn = corner ? PartnerAt({0, dy}) : nullptr;
      const Chip* inRow = inColumn ? PartnerAt({dx, 0}) : nullptr;
      if (!inRow) continue;
      weightSoFar += corner->GetPotential() + inColumn->GetPotential() + inRow->GetPotential();
      match_.potential += weightSoFar;
      match_.boxCombinationPos[box] = true;
      ++match_.boxCombinationCount;
    }
  }

  bool FindLines() {
    const Run right = RunTowards({1, 0}), left = RunTowards({-1, 0}), up = RunTowards({0, 1}),
              down = RunTowards({0, -1});
    match_.h = left.length + right.length >= kLeastPartnersInLine;
    match_.v = down.length + up.length >= kLeastPartnersInLine;
    if (!match_.h && !match_.v) return false;

    match_.color = chip_.id;
    match_.posH = right.length;
    match_.negH = left.length;
    match_.posV = up.length;
    match_.negV = down.length;
    AddToMatch({1, chip_.GetPotential()});
    if (match_.h) AddToMatch({left.length + right.length, left.potential + right.potential});
    if (match_.v) AddToMatch({down.length + up.length, down.potential + up.potential});
    return true;
  }

  void AddToMatch(Run run) {
    match_.count += run.length;
    match_.potential += run.potential;
  }

  void CountShapes() {
    for (const int length : {match_.negH + 1 + match_.posH, match_.negV + 1 + match_.posV}) {
      if (length >= 5) ++match_.itemBlock51Count;
      if (length == 4) ++match_.itemBlock41Count;
    }
    if (match_.h && match_.v) ++match_.itemBlock33Count;
  }

  void CountFloors() {
    for (int dx = -match_.negH; match_.h && dx <= match_.posH; ++dx) CountFloor({cell_.x + dx, cell_.y});
    for (int dy = -match_.negV; match_.v && dy <= match_.posV; ++dy) CountFloor({cell_.x, cell_.y + dy});
  }

  void CountFloor(BoardPosition cell) {
    const Ref<Slot> slot = board_.GetSlot(cell);
    if (slot && slot->IsExistRockCandy()) {
      ++match_.aiBackStoneCount;
      return;
    }
    ++match_.aiBackStoneNullCount;
    if (board_.boardData->rescueGinerManSize[cell] != RescueGingerManSize::Null) {
      ++match_.aiBackStoneIncludeRescueGingerManCount;
    }
  }

  const BoardManager& board_;
  BoardPosition cell_;
  const Chip& chip_;
  Solution match_;
};

}  // namespace

std::optional<Solution> SlotForChip::MatchAnaliz(bool cpuAI) const {
  if (!chip || chip->isMuteki || !slot->canBeCrush || !chip->IsMatchable()) return std::nullopt;
  return MatchFinder(*BoardManager::main, slot->Cell(), *chip).Find(cpuAI);
}

}  // namespace Fizzgrove
