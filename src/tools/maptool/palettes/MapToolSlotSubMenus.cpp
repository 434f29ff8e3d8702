/*
 * Lets the designer set the shape of a moving or rotating part and has the board show buttons for
 * it. Each panel keeps its choices in shape_, and each change to a widget updates that and calls
 * Refresh, which passes the whole shape to the board parts. Closing the panel hides the buttons
 * again.
 */
#include "tools/maptool/palettes/MapToolSlotSubMenus.h"

#include "tools/maptool/MapToolManager.h"

namespace Fizzgrove {
namespace {

// Empty while the scene is taken down.
Ref<MapToolBoardParts> BoardParts() {
  return MapToolManager::HasInstance() ? MapToolManager::Instance().boardParts : nullptr;
}

// Ties a row's slider and its dropdown, whose first option is `least`, to one size.
void BindSize(Ref<SceneObject> row, int least, int& size, Action<> changed) {
  const auto slider = row->Require<Slider>("Slider");
  const auto dropdown = row->Require<Dropdown>("Size");
  // The slider holds the size and the dropdown an index: with a least of 2, slider value 4 picks
  // index 2, which becomes size 4 again below. The slider writes no size itself but leaves that to
  // the dropdown's event.
  slider->onValueChanged.Add({dropdown, [=](float value) { dropdown->SetValue(static_cast<int>(value) - least); }});
  // The size is captured by reference, so it must live as long as the widgets; the callers pass
  // members of shape_.
  dropdown->onValueChanged.Add({slider, [=, &size](int index) {
                                  size = index + least;
                                  // Set without an event, or slider and dropdown would keep
                                  // calling each other.
                                  slider->SetValue(static_cast<float>(size), false);
                                  changed();
                                }});
}

}  // namespace

void MapToolMainMenuSlotSubMenuMoving::Configure(const Properties&) {
  const Action<> refresh{this, &MapToolMainMenuSlotSubMenuMoving::Refresh};
  BindSize(Require("Width"), 1, shape_.sizeWidth, refresh);
  BindSize(Require("Height"), 1, shape_.sizeHeight, refresh);
  TextMovingCount = Require<Text>("Distance/Count");
  Require<Slider>("Distance/Slider")->onValueChanged.Add({this, [this](float cells) {
                                                            shape_.movingCount = static_cast<int>(cells);
                                                            Refresh();
                                                          }});
  for (const auto way : {MovingDirection::Right, MovingDirection::Up, MovingDirection::Left, MovingDirection::Down}) {
    Require<Toggle>(EnumName(way))->onValueChanged.Add({this, [this, way](bool on) {
                                                          // A toggle that goes off changes nothing, so the
                                                          // last direction switched on stays in force.
                                                          if (on) shape_.direction = way;
                                                          Refresh();
                                                        }});
  }
}

void MapToolMainMenuSlotSubMenuMoving::Refresh() {
  TextMovingCount->SetNumber(shape_.movingCount);
  BoardParts()->ShowEnableMovingButton(shape_);
}

void MapToolMainMenuSlotSubMenuMoving::OnDisable() {
  // Disabling also happens while the scene is taken down, when the manager may already be gone.
  if (BoardParts()) BoardParts()->HideMovingButton();
}

void MapToolMainMenuSlotSubMenuRotation::Configure(const Properties&) {
  // The smallest side is 2, so the dropdown's first option has to stand for 2.
  BindSize(Require("Side"), 2, shape_.size, {this, &MapToolMainMenuSlotSubMenuRotation::Refresh});
  Require<Toggle>("Clockwise")->onValueChanged.Add({this, [this](bool on) {
                                                      shape_.isClockwise = on;
                                                      Refresh();
                                                    }});
}

void MapToolMainMenuSlotSubMenuRotation::Refresh() { BoardParts()->ShowEnableRotationButton(shape_); }

void MapToolMainMenuSlotSubMenuRotation::OnDisable() {
  if (BoardParts()) BoardParts()->HideRotationButton();
}

}  // namespace Fizzgrove
