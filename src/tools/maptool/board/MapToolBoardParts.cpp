/*
 * Shows the board's moving and rotating parts and lets the designer add or remove them by touch.
 * Awake lays out the buttons once; after that, Refresh derives their pictures and clickability
 * from the edited board and from the shape on offer, if there is one. A click changes the board
 * and refreshes the lot, so the buttons hold no part data of their own. Moving and rotating parts
 * are checked against their own kind alone.
 */
#include "tools/maptool/board/MapToolBoardParts.h"

#include "level/MapBoardData.h"
#include "tools/maptool/MapToolManager.h"
#include "tools/maptool/MapToolWidgets.h"

namespace Fizzgrove {
namespace {

using PositionType = MapToolRotationButton::ButtonPositionType;

constexpr float kCellSize = MapToolManager::kCellSize;
// In the order of MovingDirection, which goes round anticlockwise.
constexpr std::array<BoardPosition, 4> kMovingSteps = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
// Degrees for one step in MovingDirection: Right is 0, Up 90, Left 180 and Down 270.
constexpr float kQuarterTurn = 90;

// Tells whether the area lies on the board and meets none of the parts. Since y grows upward, an
// area's top-left corner has its largest y, which is why the vertical test is turned round. Equal
// bounds count as an overlap.
template <class Part>
bool IsFree(const BoardArea& area, const std::vector<Part>& parts) {
  const auto overlaps = [&area](const Part& part) {
    const BoardArea other = part.Area();
    return area.topLeft.x <= other.BottomRight().x && other.topLeft.x <= area.BottomRight().x &&
           area.BottomRight().y <= other.topLeft.y && other.BottomRight().y <= area.topLeft.y;
  };
  return area.IsOnBoard() && std::ranges::none_of(parts, overlaps);
}

// Where it moves to must be on the board, but need not be free.
bool Fits(const MapToolBoardParts::MovingShape& shape, BoardPosition topLeft) {
  const BoardPosition step = kMovingSteps.at(static_cast<size_t>(shape.direction));
  // A part at (2,5) that moves Down by 2 has its target at (2,3).
  const BoardPosition target = topLeft + BoardPosition(step.x * shape.movingCount, step.y * shape.movingCount);
  return IsFree({topLeft, shape.sizeWidth, shape.sizeHeight}, EditedBoard().listMovingSlot) &&
         BoardArea{target, shape.sizeWidth, shape.sizeHeight}.IsOnBoard();
}

bool Fits(const MapToolBoardParts::RotationShape& shape, BoardPosition centre, bool isGrid) {
  // A temporary part, so that the area is worked out by the same Area() as for the parts already
  // placed.
  MapDataRotationSlot part;
  part.centerX = centre.x;
  part.centerY = centre.y;
  part.size = shape.size;
  part.isGrid = isGrid;
  // Even sizes turn about a grid point and odd ones about a cell: size 2 fits grid buttons alone,
  // size 3 cell buttons alone.
  return isGrid == (shape.size % 2 == 0) && IsFree(part.Area(), EditedBoard().listRotationSlot);
}

// A part stores its start and target, so direction and distance are worked back from them: from x
// 2 to x 5 is Right by 3. With no difference on either axis the button stays deselected.
void SelectFor(MapToolMovingButton& button, const MapDataMovingSlot& part) {
  const int dx = part.targetX - part.startX, dy = part.targetY - part.startY;
  if (dx != 0) {
    button.Select(dx > 0 ? MovingDirection::Right : MovingDirection::Left, part.width, part.height, std::abs(dx));
  } else if (dy != 0) {
    button.Select(dy > 0 ? MovingDirection::Up : MovingDirection::Down, part.width, part.height, std::abs(dy));
  }
}

template <class PartButton>
Ref<PartButton> CreatePartButton(std::string_view kind, std::string_view prefix, Ref<SceneObject> layer,
                                 BoardPosition position, Vec2 shift) {
  const auto button = Instantiate<PartButton>(kind, layer);
  button->position = position;
  // Row first, then column: the moving button at x 5, y 3 is called Move3x5.
  button->object()->name = fmt::format("{}{}x{}", prefix, position.y, position.x);
  button->object()->SetLocalPosition(MapToolManager::CentreOf(position) + shift);
  return button;
}

}  // namespace

void MapToolPartButton::Configure(const Properties&) {
  RectTSelectedGroup = Require("Selected");
  spot_ = Require("Spot");
}

void MapToolMovingButton::Configure(const Properties& properties) {
  MapToolPartButton::Configure(properties);
  SelectedBackPanel = Require("BackPanel");
  RectTDirectionGroup = Require("Direction");
  arrow_ = Require("Arrow");
  // The arrow's length in the layout stands for a move of one cell. It is kept before Select first
  // stretches the arrow.
  orgDirectionSizeDelta = arrow_->SizeDelta();
}

// The arrow leaves from the part's leading edge and ends where that edge goes.
void MapToolMovingButton::Select(MovingDirection direction, int sizeWidth, int sizeHeight, int moveCount) {
  RectTSelectedGroup->SetActive(true);
  SelectedBackPanel->SetSize(Vec2(sizeWidth, sizeHeight) * kCellSize);
  // Counted from the top-left cell, which already lies on the leading edge for Left and Up. A part
  // 3 wide that goes Right starts its arrow at (2,0); one 2 high that goes Down starts it at
  // (0,-1).
  const Vec2 leadingCell(direction == MovingDirection::Right ? sizeWidth - 1 : 0,
                         direction == MovingDirection::Down ? 1 - sizeHeight : 0);
  RectTDirectionGroup->SetLocalPosition(leadingCell * kCellSize);
  RectTDirectionGroup->SetLocalRotation(kQuarterTurn * static_cast<float>(direction));
  // Measured from the original size, so repeated calls do not add up. A move of 3 makes the arrow
  // two cells longer.
  arrow_->SetSizeDelta(orgDirectionSizeDelta + Vec2(moveCount - 1, 0) * kCellSize);
}

void MapToolRotationButton::Select(int size, bool isRotationClockwise) {
  RectTSelectedGroup->SetActive(true);
  RectTSelectedGroup->SetSize(Vec2(size, size) * kCellSize);
  Require<Image>("Turn")->SetSprite(isRotationClockwise ? "editor/turn_clockwise" : "editor/turn_anticlockwise");
}

void MapToolBoardParts::Awake() {
  InitMovingButton();
  InitRotationButton(PositionType::Cell);
  InitRotationButton(PositionType::Grid);
}

void MapToolBoardParts::InitMovingButton() {
  const auto layer = Require("GroupMovingPoint");
  for (const BoardPosition cell : kAllCellsByRow) {
    const auto button = CreatePartButton<MapToolMovingButton>("MapToolMovingButton", "Move", layer, cell, {0, 0});
    button->OnClick("Spot", {this, [this, button] { OnSelectMovingSlot(*button); }});
    movingButtons_.push_back(button);
  }
}

// Nothing can turn about a point on the board's rim.
void MapToolBoardParts::InitRotationButton(PositionType type) {
  const auto layer = Require("GroupRotationPoint");
  const bool isGrid = type == PositionType::Grid;
  // If the side were 9, cell centres would run from 1 to 7 and grid points from 1 to 8, because a
  // grid point lies at the lower left of its cell.
  const int last = kBoardSide - (isGrid ? 1 : 2);
  for (const BoardPosition centre : kAllCellsByRow) {
    if (std::min(centre.x, centre.y) < 1 || std::max(centre.x, centre.y) > last) continue;
    const auto button = CreatePartButton<MapToolRotationButton>(
        "MapToolRotationButton", isGrid ? "TurnGrid" : "TurnCell", layer, centre, Vec2(isGrid ? -kCellSize / 2 : 0));
    button->positionType = type;
    button->OnClick("Spot", {this, [this, button] { OnSelectRotationSlot(*button); }});
    rotationButtons_.push_back(button);
  }
}

void MapToolBoardParts::ShowEnableMovingButton(const MovingShape& shape) {
  MapToolManager::Instance().ToggleShowMovingLayer(true);
  // The shape must be stored before Refresh, which tests the places against it.
  movingShape_ = shape;
  Refresh();
}

void MapToolBoardParts::ShowEnableRotationButton(const RotationShape& shape) {
  MapToolManager::Instance().ToggleShowRotationLayer(true);
  rotationShape_ = shape;
  Refresh();
}

// Takes away the offer but leaves the pictures of the parts. With the shape unset, a later Refresh
// keeps the buttons unclickable too.
void MapToolBoardParts::HideMovingButton() {
  movingShape_.reset();
  for (const auto button : movingButtons_) {
    if (button) button->SetClickable(false);
  }
}

void MapToolBoardParts::HideRotationButton() {
  rotationShape_.reset();
  for (const auto button : rotationButtons_) {
    if (button) button->SetClickable(false);
  }
}

void MapToolBoardParts::Refresh() {
  for (const auto button : movingButtons_) RefreshMovingButton(*button);
  for (const auto button : rotationButtons_) RefreshRotationButton(*button);
}

void MapToolBoardParts::RefreshMovingButton(MapToolMovingButton& button) const {
  // Cleared first, so that the picture of a part removed since the last refresh goes.
  button.Deselect();
  for (const MapDataMovingSlot& part : EditedBoard().listMovingSlot) {
    if (part.StartArea().topLeft == button.position) SelectFor(button, part);
  }
  // A place that holds a part stays clickable for removal, although the part itself would make
  // Fits fail there.
  button.SetClickable(movingShape_ && (button.IsSelected() || Fits(*movingShape_, button.position)));
}

void MapToolBoardParts::RefreshRotationButton(MapToolRotationButton& button) const {
  const bool isGrid = button.positionType == PositionType::Grid;
  button.Deselect();
  for (const MapDataRotationSlot& part : EditedBoard().listRotationSlot) {
    // A cell button and a grid button can share the same position, so the kind has to match as
    // well.
    if (BoardPosition(part.centerX, part.centerY) == button.position && part.isGrid == isGrid) {
      button.Select(part.size, part.isClockwork);
    }
  }
  button.SetClickable(rotationShape_ && (button.IsSelected() || Fits(*rotationShape_, button.position, isGrid)));
}

void MapToolBoardParts::OnSelectMovingSlot(const MapToolMovingButton& button) {
  const auto [x, y] = button.position;
  if (button.IsSelected()) {
    EditedBoard().RemoveMovingSlot(x, y);
  } else {
    // Set whenever this is reached by a click, since buttons are clickable only while a shape is
    // on offer.
    const MovingShape& shape = movingShape_.value();
    EditedBoard().AddMovingSlot(x, y, shape.direction, shape.sizeWidth, shape.sizeHeight, shape.movingCount);
  }
  // All buttons, not just this one: the change can block or free places around it.
  Refresh();
}

void MapToolBoardParts::OnSelectRotationSlot(const MapToolRotationButton& button) {
  const auto [x, y] = button.position;
  if (button.IsSelected()) {
    EditedBoard().RemoveRotationSlot(x, y);
  } else {
    const RotationShape& shape = rotationShape_.value();
    EditedBoard().AddRotationSlot(button.positionType == PositionType::Grid, x, y, shape.size, shape.isClockwise);
  }
  Refresh();
}

}  // namespace Fizzgrove
