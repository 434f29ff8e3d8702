/*
 * Draws one cell of the edited board as a stack of images, one for each layer. Place fixes the
 * cell's position and makes its figure image, and has to come before Show. Show then wipes the
 * layers and rebuilds them from the board data, so nothing of the previous state is carried over
 * and it can be called after any edit. Pictures are looked up by the same palette codes that the
 * brush takes.
 */
#include "tools/maptool/board/MapToolSlot.h"

#include "frame/Utils.h"
#include "level/MapData.h"
#include "tools/maptool/MapToolManager.h"
#include "tools/maptool/MapToolWidgets.h"

namespace Fizzgrove {
namespace {

constexpr Color kGeneratorLabelColor{0.988f, 0.729f, 0.353f, 1};
constexpr float kArrowAlpha = 0.5f;

}  // namespace

void MapToolSlot::Configure(const Properties&) {
  for (size_t layer = 0; layer < layers_.size(); ++layer) {
    // The layout needs an image named after each Layer value, and layers_ is indexed by that
    // value. Renaming a value means renaming its image.
    layers_[layer] = Require<Image>(EnumName(static_cast<Layer>(layer)));
  }
  TextGeneratorIndex = Require<Text>("GeneratorIndex");
  TextNumberChocolateIndex = Require<Text>("NumberChocolateIndex");
  TextRailNextPosition = Require<Text>("RailNextPosition");
}

void MapToolSlot::Place(BoardPosition cell, Ref<SceneObject> figureLayer) {
  boardPosition = cell;
  object()->name = fmt::format("{}x{}", cell.y, cell.x);
  object()->SetLocalPosition(MapToolManager::CentreOf(cell));
  // Neighbouring cells differ in the parity of x + y, which gives a chequered board.
  Get<Image>()->SetSprite(fmt::format("tiles/cell_{}", (cell.x + cell.y) % 2));
  // The figure lives in a layer of its own and not below this cell, as it can stretch over other
  // cells. It starts at the cell's top-left corner, half a cell left of and above the centre.
  objRescueGingerMan = Instantiate<Image>("MapToolFigure", figureLayer);
  objRescueGingerMan->object()->SetLocalPosition(MapToolManager::CentreOf(cell) +
                                                 Vec2(-0.5f, 0.5f) * MapToolManager::kCellSize);
}

void MapToolSlot::Show(const MapBoardData& board, bool awaitsRailTarget) {
  RemoveAllObject();
  SetNull(!board.slots[boardPosition]);
  // The figure and the tutorial mark come before the check for a missing cell, so they show even
  // where there is none. The brush allows a tutorial mark on such a cell.
  SetRescueGingerMan(board.rescueGinerManSize[boardPosition]);
  if (boardPosition == BoardPosition(board.tutorial1X, board.tutorial1Y) ||
      boardPosition == BoardPosition(board.tutorial2X, board.tutorial2Y)) {
    Draw(Layer::Tutorial, "Tutorial");
  }
  if (IsNull) return;
  SetDirection(board.dropDirection[boardPosition], board.dropLock[boardPosition]);
  ShowTiles(board);
  ShowChipAndObstacle(board);
  ShowRail(board, awaitsRailTarget);
  ShowFittings(board);
  ShowMarks(board);
}

// Show does not touch the label's number or colour, so they last until the next call.
void MapToolSlot::SetGeneratorIndex(int number, bool isHighlighted) {
  TextGeneratorIndex->SetNumber(number);
  TextGeneratorIndex->SetColor(isHighlighted ? kMapToolRed : kGeneratorLabelColor);
}

// Switches the image component and not its object. Show activates the object again on each redraw
// and would otherwise undo the choice.
void MapToolSlot::SetActiveDirectionLayer(bool on) { ImageOf(Layer::DropDirection)->SetEnabled(on); }

std::optional<std::string> MapToolSlot::GetRibbonName() const {
  const auto ribbon = ImageOf(Layer::Ribbon);
  // The image keeps its last sprite when the layer is wiped, so without the check for activity a
  // removed ribbon would still be reported.
  if (!ribbon->object()->ActiveSelf() || !ribbon->GetSprite()) return std::nullopt;
  return ribbon->GetSprite()->Name();
}

int MapToolSlot::GetChipIdByColorName(std::string_view name) {
  constexpr std::array<std::string_view, 6> chipColors = {"Red", "Orange", "Yellow", "Green", "Blue", "Purple"};
  const auto found = std::ranges::find(chipColors, name);
  // Ids count from 1, and 0 means an unknown name: Green, at index 3, gives 4.
  return found == chipColors.end() ? 0 : static_cast<int>(found - chipColors.begin()) + 1;
}

void MapToolSlot::Draw(Layer layer, std::string_view code) {
  ImageOf(layer)->SetSprite(MapToolManager::Instance().GetBlockSprite(code));
  SetActive(ImageOf(layer), true);
}

// Zero stands for an empty layer and draws nothing.
void MapToolSlot::DrawNumbered(Layer layer, fmt::format_string<int&> pattern, int number) {
  if (number > 0) Draw(layer, fmt::format(pattern, number));
}

// Wipes what Show draws conditionally. The figure is not among the layers; SetRescueGingerMan
// switches it on or off itself.
void MapToolSlot::RemoveAllObject() {
  for (const auto image : layers_) SetActive(image, false);
  SetActive(TextNumberChocolateIndex, false);
  SetActive(TextRailNextPosition, false);
  isGenerator = isGeneratorSpecial = false;
}

void MapToolSlot::SetNull(bool isNull) {
  IsNull = isNull;
  Get<Image>()->SetAlpha(isNull ? 0 : 1);
}

void MapToolSlot::SetDirection(DropDirection direction, bool isLocked) {
  constexpr std::array kCodes = {"DD", "DR", "DL", "DU"};  // In the order of DropDirection.
  // A direction outside the four codes throws here instead of drawing a wrong arrow.
  Draw(Layer::DropDirection, kCodes.at(static_cast<size_t>(direction)));
  ImageOf(Layer::DropDirection)->SetColor((isLocked ? kMapToolRed : Color::White()).WithAlpha(kArrowAlpha));
}

void MapToolSlot::SetRescueGingerMan(RescueGingerManSize size) {
  SetActive(objRescueGingerMan, size != RescueGingerManSize::Null);
  if (size == RescueGingerManSize::Null) return;
  const int width = Utils::GetRescueGingerManSizeWidth(size), height = Utils::GetRescueGingerManSizeHeight(size);
  // The code holds width, then height: a figure 2 wide and 3 high uses RB23.
  objRescueGingerMan->SetSprite(MapToolManager::Instance().GetBlockSprite(fmt::format("RB{}{}", width, height)));
  objRescueGingerMan->object()->SetSize(Vec2(width, height) * MapToolManager::kCellSize);
}

void MapToolSlot::ShowTiles(const MapBoardData& board) {
  DrawNumbered(Layer::BackTile, "B{}", board.rockCandyTile[boardPosition]);
  if (board.jellyTile[boardPosition]) Draw(Layer::JellyTile, "J");
  if (board.milkTile[boardPosition]) Draw(Layer::MilkTile, "MK");
}

// A random chip has no picture, and only a jail or a cover lets the chip under it show.
void MapToolSlot::ShowChipAndObstacle(const MapBoardData& board) {
  const IBlockType block = board.blocks[boardPosition];
  if (block != IBlockType::None) Draw(Layer::Obstacle, MapData::GetBlockJsonFormat(block));
  if (MapData::IsNumberChocolate(block)) {
    TextNumberChocolateIndex->SetNumber(board.inOrder[boardPosition]);
    SetActive(TextNumberChocolateIndex, true);
  }
  // Other obstacles hide the chip, so its layer stays empty.
  if (block != IBlockType::None && !MapData::IsBlockTypeIncludingChip(block)) return;

  const int chipID = board.chips[boardPosition];
  ChipType chipType = MapData::GetChipTypeFromPower(board.powerUps[boardPosition]);
  // Both special ids matter for simple chips alone. A power-up is drawn whatever its id, while a
  // simple chip with no id is shown as Empty, to tell it from a random one.
  if (chipType == ChipType::SimpleChip && chipID == MapBoardData::kRandomChip) return;
  if (chipType == ChipType::SimpleChip && chipID == MapBoardData::kNoChip) chipType = ChipType::Empty;
  Draw(Layer::Chip, MapData::GetChipJsonFormat(chipType, chipID));
}

void MapToolSlot::ShowRail(const MapBoardData& board, bool awaitsRailTarget) {
  const int picture = board.railImage[boardPosition];
  DrawNumbered(Layer::RailImage, "RI{}", picture);
  // The plain rail mark stands in where a rail has no picture of its own, and also marks the first
  // cell touched while the rail waits for its target.
  if (awaitsRailTarget || (board.rail[boardPosition] && picture <= 0)) Draw(Layer::RailInfo, "Rail");
  if (const BoardPosition* next = board.dicRailNextPosition.Find(boardPosition)) {
    // Column first here, unlike the object names, which begin with the row.
    TextRailNextPosition->SetText(fmt::format("({},{})", next->x, next->y));
    SetActive(TextRailNextPosition, true);
  }
}

void MapToolSlot::ShowFittings(const MapBoardData& board) {
  DrawNumbered(Layer::Tunnel, "TN{}", board.tunnel[boardPosition]);
  // Ribbon codes have two digits, so 3 becomes RBN03.
  DrawNumbered(Layer::Ribbon, "RBN{:02}", board.ribbon[boardPosition]);
  DrawNumbered(Layer::Knot, "KNOT.{}", board.knot[boardPosition]);
  DrawNumbered(Layer::ClothButton, "CBTN.{}", board.clothButton[boardPosition]);
  if (board.yarn[boardPosition]) Draw(Layer::Yarn, "YARN");
  if (board.wallsH[boardPosition]) Draw(Layer::WallH, "WH");
  if (board.wallsV[boardPosition]) Draw(Layer::WallV, "WV");
}

void MapToolSlot::ShowMarks(const MapBoardData& board) {
  // Both gates share one layer, so on a cell that is entrance and exit the later draw, GateExit,
  // is what shows.
  if (boardPosition == BoardPosition(board.gateEnterX, board.gateEnterY)) Draw(Layer::RoadEnterOrExit, "GateEnter");
  if (board.IsExitPosition(boardPosition.x, boardPosition.y)) Draw(Layer::RoadEnterOrExit, "GateExit");
  if (board.bringDownGoal[boardPosition]) Draw(Layer::BringDownStartOrEnd, "BDE");
  // Drawn after the goal on the same layer, so the start mark wins if both are set.
  if (board.bringDownGenerator[boardPosition]) Draw(Layer::BringDownStartOrEnd, "BDS");
  if (board.safeObsSlot[boardPosition]) Draw(Layer::SafeObs, "Safe");

  // A special generator takes precedence, so at most one of the two flags is set. Both stay false
  // on a missing cell, because Show wipes them and returns before this point.
  isGeneratorSpecial = board.dicGeneratorSpecialDropBlock.contains(boardPosition);
  isGenerator = !isGeneratorSpecial && board.dicGeneratorDropBlock.contains(boardPosition);
  if (isGenerator || isGeneratorSpecial) Draw(Layer::Generator, isGenerator ? "G" : "GS");
}

}  // namespace Fizzgrove
