/*
 * Scores a swap by simulating its direct hits on a simplified copy of the board. The constructor
 * surveys the live slots into cells, then adds worth along the ways that falling objects or the
 * milk must take. Worth hands a copy of those cells to an Outcome, which plays the swap, follows
 * specials that set off others, and sums what is hit. Carrying an object and the depth of the move
 * are added on top. The live board is read but not changed, so a judge describes the board as it
 * stood when it was made.
 */
#include "support/MoveJudge.h"

#include <deque>

#include "board/blocks/BlockInterface.h"
#include "board/combinations/BombMixEffect.h"
#include "frame/Utils.h"
#include "play/GameMain.h"
#include "play/controller/BoardQueries.h"

namespace Fizzgrove {

namespace {

using Goal = CollectBlockType;

constexpr float kAnyChipWorth = 0.06f;
constexpr float kObstacleWorth = 0.6f;  // Of a hit on a block that is only in the way.
constexpr float kBreederWorth = 1.2f;   // Of one on a block that spreads.
constexpr float kKeyWorth = 3;          // Of one that the level cannot be won without.
constexpr float kFallWorth = 1.6f;      // Of each cell that an object falls.
constexpr float kDepthWorth = 0.04f;    // For each row down: low matches stir more of the board.
constexpr float kWingHitWorth = 2;
constexpr float kKeptSpecialShare = 0.45f;  // Of its worth that a special keeps while it lies unused.
constexpr int kLargeGoal = 24;

constexpr std::array<BoardPosition, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

// A piece of a small goal counts for more.
float WorthOfPiece(Goal kind) {
  const GameMain& game = *GameMain::main;
  // A goal with nothing left to collect adds nothing, however small it was.
  if (game.countOfEachTargetCountPreValue[kind] <= 0) return 0;
  // Goals of 24 pieces or more give 1 for each piece, one of 12 gives 2, and those of 6 or fewer
  // give 4.
  return std::clamp(kLargeGoal / static_cast<float>(game.CountOfEachTargetCountOrigionValue[kind]), 1.0f, 4.0f);
}

struct Special {
  ChipType type;
  Goal goal;
  float worth;
};

constexpr Special kSpecials[] = {{ChipType::Chip2x2, Goal::MakeCandyChip, 2.2f},
                                 {ChipType::HBomb, Goal::MakeHBomb, 2.8f},
                                 {ChipType::VBomb, Goal::MakeVBomb, 2.8f},
                                 {ChipType::SimpleBomb, Goal::MakeSimpleBomb, 3.2f},
                                 {ChipType::RainbowBomb, Goal::MakeRainbowChip, 8}};

// Null for a chip that is no special, which callers use as their test.
const Special* SpecialOf(ChipType type) {
  const auto found = std::ranges::find(kSpecials, type, &Special::type);
  return found == std::end(kSpecials) ? nullptr : found;
}

// What it can do later; nothing on the last move.
float PromiseOf(const Special& special) { return GameMain::main->moveCount > 1 ? special.worth : 0; }

bool IsCarried(ChipType type) { return type == ChipType::BringDown || type == ChipType::OreoCracker; }

Goal GoalOfBlock(IBlockType type) {
  using enum IBlockType;
  struct Family {
    IBlockType first, last;
    Goal goal;
  };
  // Each family is a range of enumerators with both ends included, so this relies on their order
  // in IBlockType. A single kind has itself as first and last.
  constexpr Family kFamilies[] = {{ChocolateJail, ChocolateJail, Goal::ChocolateJail},
                                  {Crunky_HP1, Crunky_HP3, Goal::Crunky},
                                  {Crow, Crow, Goal::Crow},
                                  {MagicalCrow, MagicalCrow, Goal::MagicalCrow},
                                  {Digging_HP1_Collect, Digging_HP3_Collect, Goal::DiggingCandy},
                                  {Digging_HP1_Treasure_G1, Digging_HP3_Treasure_G1, Goal::DiggingTreasure_G1},
                                  {Digging_HP1_Treasure_G2, Digging_HP3_Treasure_G2, Goal::DiggingTreasure_G2},
                                  {Digging_HP1_Treasure_G3, Digging_HP3_Treasure_G3, Goal::DiggingTreasure_G3},
                                  {SpriteDrink_1_HP1, SpriteDrink_6_HP3, Goal::CarbonatedDrink}};
  for (const Family& family : kFamilies) {
    if (IsBetween(type, family.first, family.last)) return family.goal;
  }
  return Goal::Null;
}

// Counted from the edge where new lines come in.
int DigLineOf(BoardPosition cell) {
  const BoardPosition step = MapData::main->GetDiggingDirectionXYDelta();
  const int along = step.x != 0 ? cell.x : cell.y;
  return step.x + step.y > 0 ? along : kBoardSide - 1 - along;
}

int FallToExit(Ref<Slot> slot) {
  // A slot that is an exit itself gives 0. The bound on the count ends the walk even if the drops
  // lead round in a circle.
  for (int cells = 0; slot && cells < kBoardSide * kBoardSide; ++cells, slot = slot->GetNearSlotDropDown()) {
    if (slot->bringDownEndSlot) return cells;
  }
  return -1;
}

bool IsRoadTarget(const Slot& slot) {
  const BoardManager& board = *BoardManager::main;
  // Targets are friends and exits whose slot has not been filled yet.
  return !slot.IsFilledSweet && ((slot.block && slot.block->blockType == IBlockType::RescueFriend) ||
                                 board.boardData->IsExitPosition(slot.x, slot.y));
}

}  // namespace

// Plays one swap out on a copy of the cells, and adds up what it hits.
class MoveJudge::Outcome {
 public:
  // Takes its own copy, because the swap and the hits alter it and the judge's cells must serve
  // the next swap too.
  explicit Outcome(const Grid<Cell>& cells) : cells_(cells) {}

  float OfSwap(BoardPosition from, BoardPosition to) {
    // A pair of specials goes off without any match, so it is tested before the chips change
    // places.
    if (BombMixEffect::ContainsPair(cells_[from].chip, cells_[to].chip)) {
      Combine(from, to);
    } else {
      // Only chip and colour travel. Block, paint and worth belong to the place and stay.
      std::swap(cells_[from].chip, cells_[to].chip);
      std::swap(cells_[from].color, cells_[to].color);
      MatchAt(from);
      MatchAt(to);
    }
    return worth_;
  }

 private:
  bool HasColor(BoardPosition cell, int color) const { return cell.IsOnBoard() && cells_[cell].color == color; }

  std::vector<BoardPosition> LineThrough(BoardPosition cell, BoardPosition step) const {
    // The starting cell goes in once, then the walk runs both ways from it. A line of fewer than
    // three comes back empty, so a size above zero means a real match.
    std::vector<BoardPosition> line{cell};
    for (BoardPosition at = cell + step; HasColor(at, cells_[cell].color); at = at + step) line.push_back(at);
    for (BoardPosition at = cell - step; HasColor(at, cells_[cell].color); at = at - step) line.push_back(at);
    if (line.size() < 3) line.clear();
    return line;
  }

  std::vector<BoardPosition> BoxesAround(BoardPosition cell) const {
    std::vector<BoardPosition> boxes;
    for (int box = 0; box < kBoxCount; ++box) {
      const BoardPosition far = cell + BoardPosition(kBoxOffsetX[box], kBoxOffsetY[box]);
      const std::array<BoardPosition, 4> corners{{cell, far, {far.x, cell.y}, {cell.x, far.y}}};
      if (std::ranges::all_of(corners, [&](BoardPosition corner) { return HasColor(corner, cells_[cell].color); })) {
        // Boxes that share cells put them in more than once, which does no harm since Hit counts a
        // cell once.
        boxes.insert(boxes.end(), corners.begin(), corners.end());
      }
    }
    return boxes;
  }

  static ChipType MadeBy(size_t row, size_t column, bool hasBox) {
    // The order of the tests decides. Sizes are 0 or at least 3, so a row of 4 crossed by a column
    // of 3 makes a SimpleBomb, while a row of 4 alone makes a VBomb and a column of 4 alone an
    // HBomb.
    if (row >= 5 || column >= 5) return ChipType::RainbowBomb;
    if (row > 0 && column > 0) return ChipType::SimpleBomb;
    if (row == 4) return ChipType::VBomb;
    if (column == 4) return ChipType::HBomb;
    return hasBox ? ChipType::Chip2x2 : ChipType::None;
  }

  void MatchAt(BoardPosition cell) {
    const int color = cells_[cell].color;
    if (color < 0) return;
    const auto row = LineThrough(cell, {1, 0}), column = LineThrough(cell, {0, 1});
    std::vector<BoardPosition> match = BoxesAround(cell);
    // At this point `match` holds only boxes, so its being empty tells whether there is one. The
    // lines must be added afterwards.
    if (const Special* made = SpecialOf(MadeBy(row.size(), column.size(), !match.empty()))) {
      // With more than one move left and a goal of 12 HBombs, a column of four adds 2.8 + 2 * 2 =
      // 6.8 before any cell is hit.
      worth_ += PromiseOf(*made) + 2 * WorthOfPiece(made->goal);
    }
    match.insert(match.end(), row.begin(), row.end());
    match.insert(match.end(), column.begin(), column.end());

    // One painted cell in the match is enough to paint all of it.
    const bool paints = std::ranges::any_of(match, [this](BoardPosition at) { return cells_[at].isPainted; });
    for (const BoardPosition at : match) {
      Hit(at, paints);
      // A cell with a block takes the hit itself and passes none on to its neighbours.
      if (!cells_[at].hasBlock) Splash(at, color);
    }
  }

  void Splash(BoardPosition cell, int color) {
    for (const BoardPosition step : kSteps) {
      if (!(cell + step).IsOnBoard()) continue;
      const Cell& beside = cells_[cell + step];
      // A negative splash colour means that a match of any colour will do.
      if (beside.takesSplash && (beside.splashColor < 0 || beside.splashColor == color)) Hit(cell + step, false);
    }
  }

  void Hit(BoardPosition at, bool paints) {
    // The tests run in this order so that no cell off the board is looked up. The mark is set
    // before anything goes off: two bombs within reach of each other would otherwise set each
    // other off without end.
    if (!at.IsOnBoard() || !cells_[at].exists || std::exchange(isHit_[at], true)) return;
    const Cell& cell = cells_[at];
    if (cell.hasBlock) {
      // The block takes the whole hit, so the chip and the place under it count for nothing here.
      worth_ += cell.blockWorth;
      return;
    }
    worth_ += kAnyChipWorth + cell.placeWorth;
    if (paints && !cell.isPainted) worth_ += WorthOfPiece(Goal::Jelly);
    // Chip colours and the goals that collect them share their numbers, and the cast depends on
    // it.
    if (cell.color >= 0) worth_ += WorthOfPiece(static_cast<Goal>(cell.color));
    if (cell.chip == ChipType::NumberChocolate) worth_ += kKeyWorth + WorthOfPiece(Goal::NumberChocolate);
    if (const Special* special = SpecialOf(cell.chip)) {
      // Setting off a special gives up what it was worth unused. A SimpleBomb costs 0.45 * 3.2 =
      // 1.44, which its hits must earn back; on the last move it costs nothing.
      worth_ -= kKeptSpecialShare * PromiseOf(*special);
      SetOff(cell.chip, at, paints || cell.isPainted);
    }
  }

  void HitAround(BoardPosition centre, int reachX, int reachY, bool paints) {
    for (const BoardPosition cell : kAllCells) {
      if (std::abs(cell.x - centre.x) <= reachX && std::abs(cell.y - centre.y) <= reachY) Hit(cell, paints);
    }
  }

  void SetOff(ChipType special, BoardPosition at, bool paints) {
    // A reach of kBoardSide spans the board from any cell, so with 0 in the other direction this
    // is exactly one row.
    if (special == ChipType::HBomb) HitAround(at, kBoardSide, 0, paints);
    if (special == ChipType::VBomb) HitAround(at, 0, kBoardSide, paints);
    if (special == ChipType::SimpleBomb) HitAround(at, 1, 1, paints);
    // These two get a flat worth, since no cells are worked out for them here.
    if (special == ChipType::Chip2x2 || special == ChipType::RainbowBomb) worth_ += kWingHitWorth;
  }

  void Combine(BoardPosition from, BoardPosition to) {
    const Cell first = cells_[from], second = cells_[to];
    const auto count = [&](ChipType type) { return (first.chip == type) + (second.chip == type); };
    const bool paints = first.isPainted || second.isPainted;
    // Both chips are taken off before the hits begin, or each would go off again by itself and be
    // charged as a special given up. The copies above keep what they were.
    cells_[from].chip = cells_[to].chip = ChipType::None;

    if (count(ChipType::RainbowBomb) == 2) return HitAround(to, kBoardSide, kBoardSide, paints);
    if (count(ChipType::RainbowBomb) == 1) return Spread(first.chip == ChipType::RainbowBomb ? second : first, paints);
    if (count(ChipType::Chip2x2) > 0) {
      // Any partner but a rainbow bomb ends here, and no cells are hit.
      worth_ += 3 * kWingHitWorth;
    } else if (count(ChipType::SimpleBomb) == 2) {
      HitAround(to, 2, 2, paints);
    } else {
      // The count is 1 for a SimpleBomb with a line bomb, which clears three rows and three
      // columns, and 0 for two line bombs, which clear one of each. Hit counts the crossing once.
      HitAround(to, kBoardSide, count(ChipType::SimpleBomb), paints);
      HitAround(to, count(ChipType::SimpleBomb), kBoardSide, paints);
    }
  }

  // A rainbow bomb turns every chip of its partner's colour into that partner, and crushes it.
  void Spread(const Cell& partner, bool paints) {
    for (const BoardPosition cell : kAllCells) {
      if (cells_[cell].color != partner.color) continue;
      Hit(cell, paints);
      Splash(cell, partner.color);
      // Does nothing when the partner is an ordinary chip, which leaves just the crushing.
      SetOff(partner.chip, cell, paints);
    }
  }

  Grid<Cell> cells_;
  Grid<bool> isHit_;
  float worth_ = 0;
};

MoveJudge::MoveJudge() {
  // The survey must come first: the two marking steps add to or replace the worth that it writes,
  // and look at its `hasBlock`.
  for (const Ref<Slot> slot : LiveSlots()) Survey(*slot);
  MarkWaysDown();
  if (IsMode(GoalTarget::Marzipath)) MarkRoad();
}

void MoveJudge::Survey(const Slot& slot) {
  Cell& cell = cells_[slot.Cell()];
  cell.exists = slot.canBeCrush;
  cell.isPainted = slot.IsPaintedJelly;
  if (const Ref<Chip> chip = slot.GetChip()) {
    cell.chip = chip->chipType;
    cell.color = chip->id;
  }
  // Must be set before the block is judged, since a breakable block takes over the worth of its
  // place.
  if (slot.IsExistRockCandy()) cell.placeWorth = WorthOfRockCandy(slot.Cell());
  if (!slot.block) return;

  const IBlockType type = slot.block->blockType;
  cell.hasBlock = true;
  cell.takesSplash = slot.block->CanBeCrushedByNearSlot();
  // Three enumerators in a row share a colour: offsets 0 to 2 from the first give colour 0, 3 to 5
  // give colour 1.
  if (GoalOfBlock(type) == Goal::CarbonatedDrink) cell.splashColor = (type - IBlockType::SpriteDrink_1_HP1) / 3;
  cell.blockWorth = WorthOfBlock(*slot.block, slot.Cell());
  // What lies under a block is reached only by breaking it.
  if (slot.block->EnableBoosterHammer())
    cell.blockWorth += cell.placeWorth + (cell.isPainted ? 0 : WorthOfPiece(Goal::Jelly));
}

float MoveJudge::WorthOfBlock(const BlockInterface& block, BoardPosition cell) const {
  const IBlockType type = block.blockType;
  // These two kinds are settled before the hammer test, so they keep their worth whatever it
  // answers.
  if (type == IBlockType::MilkCarton) return 2 * kKeyWorth;
  if (type == IBlockType::GreenSlimeChild) return kBreederWorth;
  if (!block.EnableBoosterHammer() || IsCandyFactory(type)) return 0;

  // A block that is merely in the way gives 0.6. One that belongs to an unfinished goal of 6 gives
  // 0.6 + 4 = 4.6.
  float worth = kObstacleWorth;
  if (GoalOfBlock(type) != Goal::Null) worth += WorthOfPiece(GoalOfBlock(type));
  // Only the digging line that the board reports as highest gets the extra 1.5.
  if (IsDiggable(type) && DigLineOf(cell) == BoardManager::main->SearchHighestDigBlock()) worth += kKeyWorth / 2;
  return worth;
}

float MoveJudge::WorthOfRockCandy(BoardPosition cell) const {
  const bool hidesFigure = BoardManager::main->boardData->rescueGinerManSize[cell] != RescueGingerManSize::Null;
  return kAnyChipWorth + WorthOfPiece(Goal::RockCandy) + (hidesFigure ? kKeyWorth : 0);
}

// Whatever is cleared between an object and its exit lets it fall.
void MoveJudge::MarkWaysDown() {
  // In other modes `fallToExit` stays -1 everywhere, and WorthOfCarrying then comes to 0.
  if (!IsMode(GoalTarget::BringDown) && !IsMode(GoalTarget::CollectCracker)) return;
  for (const Ref<Slot> slot : LiveSlots()) {
    // Noted for each slot, not only those with an object, because a swap may carry an object
    // there.
    const int fall = cells_[slot->Cell()].fallToExit = FallToExit(slot);
    if (!IsCarried(ChipTypeIn(slot))) continue;
    Ref<Slot> below = slot->GetNearSlotDropDown();
    // An object with 2 cells to fall adds 1.6 to each of the 2 cells below it. Without an exit, up
    // to kBoardSide cells below count. Objects above the same cell add up.
    for (int left = fall < 0 ? kBoardSide : fall; below && left > 0; --left, below = below->GetNearSlotDropDown()) {
      Cell& cell = cells_[below->Cell()];
      (cell.hasBlock ? cell.blockWorth : cell.placeWorth) += kFallWorth;
    }
  }
}

// Finds the ways from the milk to the friends and the exit that cross the least rock candy.
void MoveJudge::MarkRoad() {
  const BoardManager& board = *BoardManager::main;
  const Ref<Slot> gate = board.GetSlot(board.boardData->gateEnterX, board.boardData->gateEnterY);
  if (!gate) return;

  // Starts higher than any way can cost, since a way crosses fewer rock candies than the board has
  // cells.
  Grid<int> rocks(kBoardSide, kBoardSide, kBoardSide * kBoardSide);
  Grid<Ref<Slot>> cameFrom;
  rocks[gate->Cell()] = 0;
  for (std::deque open{gate}; !open.empty(); open.pop_front()) {
    for (const Side side : Utils::straightSides) {
      const Ref<Slot> next = (*open.front())[side];
      if (!next || next->isRailRoad) continue;
      const int crossed = rocks[open.front()->Cell()] + next->IsExistRockCandy();
      // A slot joins the queue again when a cheaper way to it turns up. Equal cost does not count,
      // so the search ends, and the gate, at 0, never gets a predecessor.
      if (crossed >= rocks[next->Cell()]) continue;
      rocks[next->Cell()] = crossed;
      cameFrom[next->Cell()] = open.front();
      open.push_back(next);
    }
  }
  for (const Ref<Slot> target : LiveSlots()) {
    // Walks back from a target to the gate, where `cameFrom` is empty. A target that was never
    // reached stops after its own slot.
    for (Ref<Slot> slot = IsRoadTarget(*target) ? target : Ref<Slot>(); slot; slot = cameFrom[slot->Cell()]) {
      Cell& cell = cells_[slot->Cell()];
      // Sets the worth instead of adding to it, so rock candy shared by several ways counts once.
      if (slot->IsExistRockCandy()) (cell.hasBlock ? cell.blockWorth : cell.placeWorth) = kKeyWorth;
    }
  }
}

// Of the swap itself moving an object nearer to an exit, or away from all of them.
float MoveJudge::WorthOfCarrying(BoardPosition from, BoardPosition to) const {
  if (!IsCarried(cells_[from].chip)) return 0;
  const auto distance = [this](BoardPosition cell) {
    // No exit counts as a fall of kBoardSide, so leaving a column with an exit for one without
    // costs the difference. Going from 3 cells to 1 gives 2 * 1.6 = 3.2.
    return cells_[cell].fallToExit < 0 ? kBoardSide : cells_[cell].fallToExit;
  };
  return kFallWorth * static_cast<float>(distance(from) - distance(to));
}

float MoveJudge::Worth(BoardPosition from, BoardPosition to) const {
  // A swap moves both chips, so carrying is judged in both directions.
  return Outcome(cells_).OfSwap(from, to) + WorthOfCarrying(from, to) + WorthOfCarrying(to, from) +
         kDepthWorth * static_cast<float>(kBoardSide - to.y);
}

}  // namespace Fizzgrove
