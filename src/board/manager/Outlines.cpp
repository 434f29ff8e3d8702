// The frame around the board, those around its moving parts, and the tutorial's highlight.
#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/cells/Sides.h"
#include "board/spawn/SpawnStringGamePlaying.h"
#include "level/MapData.h"

namespace Fizzgrove {
namespace {

using Corners = Grid<BoardOutlineType>;

// Frames come in two kinds, both set off by half a cell. The board's outline is made of corner
// pieces, chosen by the cells that meet at a corner point; moving parts and the tutorial use edge
// pieces, hung on a cell and turned to one of its sides.
constexpr float kHalfCell = BoardManager::slotoffset / 2;
constexpr float kOutlineFadeSeconds = 0.42f;
constexpr Vec2 kCursorOffset{10, 10};
constexpr float kCursorLiftedScale = 1.3f;
constexpr float kCursorZoomSeconds = 0.2f;
constexpr float kCursorPressSeconds = 0.7f;
constexpr float kCursorSwipeSeconds = 1;
constexpr float kCursorReturnSeconds = 0.74f;
constexpr float kCursorPauseSeconds = 0.2f;

// By the cells around a corner: 1 upper left, 2 upper right, 4 lower left, 8 lower right.
BoardOutlineType PieceForCells(int cells) {
  using enum BoardOutlineType;
  // The index is the sum of the filled cells. Only the upper left gives 1, RoundRB; both left ones
  // give 1 + 4 = 5, VR; the diagonal 2 + 4 = 6 needs the double piece LT_RB. With none or all four
  // filled no line passes, hence Null.
  constexpr std::array kPieces = {Null,    RoundRB, RoundLB, HB, RoundRT, VR, LT_RB, LT,
                                  RoundLT, RT_LB,   VL,      RT, HT,      LB, RB,    Null};
  return kPieces[cells];
}

// Lets the frame run on outwards on both sides of a road gate, where it would turn away.
void OpenGate(Corners& corners, BoardPosition gate) {
  using enum BoardOutlineType;
  if (!gate.IsOnBoard()) return;
  const auto straighten = [&](BoardPosition corner, BoardOutlineType round, BoardOutlineType straight) {
    // A corner beside the gate is round only if the neighbouring cell is empty. Otherwise the
    // frame already runs straight past it, and the piece is left alone.
    if (corners[gate + corner] == round) corners[gate + corner] = straight;
  };
  if (gate.y == kBoardSide - 1) {
    straighten({0, 1}, RoundLT, VL);
    straighten({1, 1}, RoundRT, VR);
  } else if (gate.y == 0) {
    straighten({0, 0}, RoundLB, VL);
    straighten({1, 0}, RoundRB, VR);
  } else if (gate.x == kBoardSide - 1) {
    straighten({1, 1}, RoundRT, HT);
    straighten({1, 0}, RoundRB, HB);
  } else if (gate.x == 0) {
    straighten({0, 1}, RoundLT, HT);
    straighten({0, 0}, RoundLB, HB);
  }
}

// Only outer corners have a square form; straight pieces and inner corners pass through unchanged.
BoardOutlineType Squared(BoardOutlineType piece) {
  using enum BoardOutlineType;
  switch (piece) {
    case RoundLT: return LT_Edge;
    case RoundRT: return RT_Edge;
    case RoundLB: return LB_Edge;
    case RoundRB: return RB_Edge;
    default: return piece;
  }
}

// Edge pieces are drawn upright, for a cell's left edge.
void PutOnEdge(Ref<SceneObject> piece, Side side) {
  piece->SetLocalPosition(VectorOf(side) * kHalfCell);
  // The vector points from the edge back into the cell, so the left edge gives the unturned pose
  // and the others follow from it.
  piece->SetLocalRotation(AngleOf(-VectorOf(side)));
}

}  // namespace

BoardOutlineType BoardManager::GetOutlineType(int x, int y) const {
  const auto has = [this](int cellX, int cellY) { return boardData->GetSlot(cellX, cellY) ? 1 : 0; };
  // Corner (x, y) is the lower left one of cell (x, y), so that cell is its upper right neighbour
  // and counts 2. Cells off the board count as empty, which closes the frame at the edges.
  return PieceForCells(has(x - 1, y) + 2 * has(x, y) + 4 * has(x - 1, y - 1) + 8 * has(x, y - 1));
}

// Every piece is drawn around its corner point, and reaches the middle of the cells' edges.
void BoardManager::DrawBoardOutline() {
  const MapData& level = *MapData::main;
  const bool isDigging = level.target == GoalTarget::Digging;
  Destroy(BoardOutlineGroup);
  BoardOutlineGroup = SceneObject::Create("outline", slotGroup);
  BoardOutlineGroup->SetSortingLayer(isDigging ? "Overlay" : "Tile");  // Scrolling cells pass under it.

  // There is one more corner than cells each way: 9 columns have 10 corner lines.
  Corners corners(width + 1, height + 1);
  for (int x = 0; x <= width; ++x) {
    for (int y = 0; y <= height; ++y) corners(x, y) = GetOutlineType(x, y);
  }
  if (level.target == GoalTarget::Marzipath) {
    OpenGate(corners, {boardData->gateEnterX, boardData->gateEnterY});
    // The last map's exit is ruled out here by its index, because GenerateMarzipathGate, which
    // marks it absent, runs only after the outline is drawn.
    if (CurrentMapIndex < level.SubMapCount() - 1) OpenGate(corners, {boardData->gateExitX, boardData->gateExitY});
  }
  for (int x = 0; x <= width; ++x) {
    for (int y = 0; y <= height; ++y) {
      if (corners(x, y) == BoardOutlineType::Null) continue;
      const auto key = fmt::format("BoardOutline{}", EnumName(isDigging ? Squared(corners(x, y)) : corners(x, y)));
      // Moves the piece from the cell's centre to its lower left corner. For x = width or y =
      // height the cell is imaginary, but the formula still holds.
      ContentAssistant::main->GetItem(key, BoardOutlineGroup)
          ->SetLocalPosition(GetLocalSlotPosition({x, y}) - kHalfCell);
    }
  }
}

void BoardManager::OffBoardOutline() {
  if (!BoardOutlineGroup) return;
  // A fade still under way would go on changing the opacity after it is set.
  Tweens::Kill(BoardOutlineGroup);
  BoardOutlineGroup->SetOpacity(0);
}

void BoardManager::FadeBoardOutline(bool isFadeIn) {
  if (!BoardOutlineGroup) return;
  Tweens::Kill(BoardOutlineGroup);
  // Starts from the opposite end, whatever the opacity was, so that each fade runs its full
  // course.
  BoardOutlineGroup->SetOpacity(isFadeIn ? 0 : 1);
  Tweens::Fade(BoardOutlineGroup, isFadeIn ? 1 : 0, kOutlineFadeSeconds).SetEase(Ease::Linear);
}

void BoardManager::DrawPartOutline(MapDataBoardPart& part) {
  part.ClearEffects();
  const BoardArea area = part.Area();
  // Holes inside the area don't belong to the part, so the frame follows its real shape.
  const auto belongs = [&](BoardPosition cell) { return area.Contains(cell) && GetSlot(cell); };
  for (BoardPosition cell : kAllCells) {
    for (Side side : Utils::straightSides) {
      // A side gets a piece only where it leads out of the part: two cells side by side get six,
      // none between them.
      if (!belongs(cell) || belongs(cell + StepOf(side))) continue;
      const auto piece =
          SpawnStringGamePlaying::GetSpawnObject(SpawnStringGamePlayingType::MovableBoardEffect, slots[cell]->object());
      if (!piece) continue;
      PutOnEdge(piece, side);
      // Kept with the part, so that ClearEffects can take the old pieces away before a new
      // drawing.
      part.listEffects.push_back(piece);
    }
  }
}

void BoardManager::DrawTutorialOutlineEffect() {
  RemoveTutorialOutlineEffect();
  const BoardPosition one(boardData->tutorial1X, boardData->tutorial1Y);
  const BoardPosition other(boardData->tutorial2X, boardData->tutorial2Y);
  const auto [first, second] = std::minmax(one, other);
  const BoardPosition step = second - first;
  // Goes on only for two cells sharing an edge. (2,3) and (3,3) differ by 1; the same cell twice
  // gives 0 and diagonal cells give 2, and both are turned away.
  if (std::abs(step.x) + std::abs(step.y) != 1 || !GetSlot(first) || !GetSlot(second)) return;

  enabledTutorialOutlineEffect = true;
  for (Side side : Utils::straightSides) {
    // The shared edge is left out on both cells. With step (1, 0) the first cell gets no right
    // piece and the second no left one, so one frame surrounds the pair.
    if (StepOf(side) != step) createTutorialOutlineEffect(first.x, first.y, side);
    if (StepOf(Utils::MirrorSide(side)) != step) createTutorialOutlineEffect(second.x, second.y, side);
  }
  objTutorialGuideCursor = ContentAssistant::main->GetItem("TutorialGuideCursor", slotGroup);
  objTutorialGuideCursor->SetLocalPosition(GetLocalSlotPosition(first) + kCursorOffset);
  // It swipes to the right, or down.
  const bool isVertical = step.y != 0;
  engine::StartRoutine(objTutorialGuideCursor,
                       doTutorialCursorAnimation(isVertical ? second : first, isVertical ? first : second));
}

void BoardManager::createTutorialOutlineEffect(int x, int y, Side side) {
  objTutorialEffects.push_back(ContentAssistant::main->GetItem("TutorialOutlineEffect", slots(x, y)->object()));
  PutOnEdge(objTutorialEffects.back(), side);
}

// Ends with the cursor, which owns it.
Routine BoardManager::doTutorialCursorAnimation(BoardPosition start, BoardPosition end) {
  // Keeps hold of its own cursor, as the member may later refer to another one.
  const Ref<SceneObject> cursor = objTutorialGuideCursor;
  while (true) {
    co_await WaitSeconds(kCursorPauseSeconds);
    // Not awaited: the zoom of 0.2 seconds runs within the 0.7 seconds of the press. The movements
    // below are awaited one after another, so a full round takes 2.84 seconds.
    Tweens::Scale(cursor, 1, kCursorZoomSeconds);
    co_await WaitSeconds(kCursorPressSeconds);
    co_await Tweens::LocalMove(cursor, GetLocalSlotPosition(end), kCursorSwipeSeconds);
    co_await Tweens::Scale(cursor, kCursorLiftedScale, kCursorZoomSeconds);
    co_await Tweens::LocalMove(cursor, GetLocalSlotPosition(start), kCursorReturnSeconds);
  }
}

void BoardManager::RemoveTutorialOutlineEffect() {
  enabledTutorialOutlineEffect = false;
  // The list is emptied in the same step, so a second call finds nothing left to destroy.
  // DrawTutorialOutlineEffect and RemoveBoard both call this without asking whether a highlight
  // exists.
  for (const auto piece : std::exchange(objTutorialEffects, {})) Destroy(piece);
  Destroy(objTutorialGuideCursor);
}

}  // namespace Fizzgrove
