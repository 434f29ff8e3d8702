#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "frame/Prelude.h"
#include "level/BoardPosition.h"
#include "level/DropDirection.h"
#include "level/RescueGingerManSize.h"

namespace Fizzgrove {

class MapBoardData;

// The editor's picture of one cell: an image for each layer, whose places and order the template gives. It only reads
// the board.
class MapToolSlot : public Behaviour {
 public:
  enum class Layer {
    RailImage,
    RailInfo,
    JellyTile,
    MilkTile,
    BackTile,
    Chip,
    Obstacle,
    Tunnel,
    Ribbon,
    Knot,
    Yarn,
    ClothButton,
    DropDirection,
    RoadEnterOrExit,
    Generator,
    BringDownStartOrEnd,
    Tutorial,
    SafeObs,
    WallH,
    WallV,
    Count,
  };

  BoardPosition boardPosition;
  bool IsNull = false;
  bool isGenerator = false;
  bool isGeneratorSpecial = false;

  // A buried figure covers several cells, so it goes on a layer above them all.
  void Place(BoardPosition cell, Ref<SceneObject> figureLayer);
  // `awaitsRailTarget` shows the rail mark although the board has no rail there yet.
  void Show(const MapBoardData& board, bool awaitsRailTarget);
  void SetGeneratorIndex(int number, bool isHighlighted);
  void SetActiveDirectionLayer(bool on);
  // The name of the ribbon's picture, when the cell shows one.
  std::optional<std::string> GetRibbonName() const;
  // 1 for "Red" up to 6 for "Purple"; 0 for any other name.
  static int GetChipIdByColorName(std::string_view name);

  void Configure(const Properties& properties) override;

 private:
  Ref<Image> ImageOf(Layer layer) const { return layers_[static_cast<size_t>(layer)]; }
  void Draw(Layer layer, std::string_view code);
  // Draws the code that the pattern makes of a number above 0.
  void DrawNumbered(Layer layer, fmt::format_string<int&> pattern, int number);
  void RemoveAllObject();
  void SetNull(bool isNull);
  void SetDirection(DropDirection direction, bool isLocked);
  void SetRescueGingerMan(RescueGingerManSize size);
  void ShowTiles(const MapBoardData& board);
  void ShowChipAndObstacle(const MapBoardData& board);
  void ShowRail(const MapBoardData& board, bool awaitsRailTarget);
  void ShowFittings(const MapBoardData& board);
  void ShowMarks(const MapBoardData& board);

  std::array<Ref<Image>, static_cast<size_t>(Layer::Count)> layers_;
  Ref<Image> objRescueGingerMan;
  Ref<Text> TextGeneratorIndex, TextNumberChocolateIndex, TextRailNextPosition;
};

}  // namespace Fizzgrove
