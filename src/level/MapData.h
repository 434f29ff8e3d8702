#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level/EditorHooks.h"
#include "level/MapBoardData.h"
#include "level/MapDataCollectBlock.h"

namespace Fizzgrove {

struct PacketGameLevelData;
struct ResPacketLoadGameData;
struct ResPacketLoadMapData;

// A level: its mode, moves, star scores and goals, and its boards. Road levels play their boards one after another;
// digging levels show the first and stack the others into one grid that scrolls into view. The class also keeps the
// rows of the server's level and board tables, so that any level can be built offline.
class MapData {
 public:
  static constexpr int LEVEL_NORMAL_COUNT_PER_EPISODE = 45;
  static constexpr int MaxBlockColor = kChipColorCount;
  static constexpr int MaxCollect = 4;
  static constexpr int MaxWidth = kBoardSide;
  static constexpr int MaxHeight = kBoardSide;
  static constexpr int MaxDropList = MapDataGeneratorDrop::kLength;
  static constexpr int MaxDropProbList = MapDataGeneratorSpecialDrop::blockListNames.size();
  static constexpr int MaxKindOfBringDown = 3;
  static constexpr std::array<IBlockType, EditorHooks::MaxBossThrowBlockCount> bossThrowObsLists = {
      IBlockType::ChocolateJail, IBlockType::Crunky_HP1, IBlockType::Crunky_HP2,
      IBlockType::Crunky_HP3,    IBlockType::Crow,       IBlockType::MagicalCrow};

  // The level in play, about to be played, or being edited.
  static inline std::shared_ptr<MapData> main;

  MapData() { Reset(); }
  // Builds a level from the tables. One that they lack keeps the defaults.
  explicit MapData(int newGid, bool isTrophyMode = false);

  int gid = 1;
  GoalTarget target = GoalTarget::Score;
  int moveCount = 0;
  int orgMoveCount = 0;  // As loaded, before the difficulty balance.
  int reducingMoveCount = 0;
  std::array<int, 3> scorePoint{};
  std::array<MapDataCollectBlock, MaxCollect> collectBlocks;
  bool isNewLevel = false;  // Not in the level table yet.
  int receivedServerMapCount = 0;

  std::vector<std::shared_ptr<MapBoardData>> listBoardData;
  int currentBoardDataIndex = 0;

  int keepShowBringDownObjectCount = 3;
  std::array<int, MaxKindOfBringDown> dropBringDownProb{};
  std::vector<int> dropRandomBringDown;
  std::array<int, bossThrowObsLists.size()> bossThrowObsProbs{};

  // Digging. The cells move up (1), down (2), right (3) or left (4).
  int diggingScrollDirection = 1;
  int currentLineDataIndex = 0;  // Lines scrolled in so far.
  int widthDig = 0;
  int heightDig = 0;
  Grid<IBlockType> blocksDig{0, 0};
  Grid<int> chipsDig{0, 0};
  Grid<int> tunnelDig{0, 0};
  Grid<DropDirection> dropDirectionDig{0, 0};
  Grid<bool> dropLockDig{0, 0};
  Grid<int> rockCandyTileDig{0, 0};
  Grid<Powerup> powerUpsDig{0, 0};
  Grid<int> param1Dig{0, 0};
  Grid<int> param2Dig{0, 0};

  void Reset();
  // Falls back to the first board when the index is out of range.
  const std::shared_ptr<MapBoardData>& CurrentMapBoardData();
  int SubMapCount() const { return static_cast<int>(listBoardData.size()); }
  int GetRescueGingerManCount() const { return GoalCount("RB"); }
  int GetBringDownCount() const { return GoalCount("N0D"); }
  int GetRescueBlockCount() const { return 0; }

  void InitForDiggingMode();
  void SetWidthDigAndHeightDig();
  // Whether the cell lies on the edge where new lines come in.
  bool DigCheckLastLine(int x, int y) const;
  BoardPosition GetDiggingDirectionXYDelta() const;
  // The cell of the dig grid that feeds a cell of the incoming edge.
  BoardPosition TransformXYConsiderCurrentLineDataIndex(int x, int y) const;
  BoardPosition TransformXYToBoardDataXY(int digX, int digY) const;

  // Editing.
  void SetCurrentOneMap();
  void AddNewSubMap();
  void RemoveSubMap(int subMapIndex);
  void MapToolReset();
  static std::string GetDefaultBoardData() { return "R/N1/N12/N12:42/P"; }

  // The tables. A level's board rows are indexed by board number - 1; a board that never arrived is null.
  using BoardRows = std::vector<std::shared_ptr<PacketGameMapData>>;
  static inline std::map<int, std::shared_ptr<PacketGameLevelData>> dicServerGameData;
  static inline std::map<int, BoardRows> dicArrayServerMapData;
  static inline int MaxEpisode = 1;

  static int LevelCount() { return static_cast<int>(dicServerGameData.size()); }
  static int GetEpsidoeNoByLevel(int level) { return (level - 1) / LEVEL_NORMAL_COUNT_PER_EPISODE + 1; }
  static GoalTarget GetGoalTarget(int level);
  static bool IsCollectMakeSpecial(int level);
  static void ReceiveServerGameData(const std::vector<PacketGameLevelData>& lists);
  static void ReceiveServerMapData(const std::vector<PacketGameMapData>& lists);
  static void UpdateServerGameData(int gid, const ResPacketLoadGameData& res);
  static void UpdateServerMapData(int gid, const ResPacketLoadMapData& res);
  static void AddNewServerData(int newGid, const MapData& mapData);
  // Shows level `fromGid` in the editor under the number `toGid`, and leaves the tables as they were.
  static void CopyAndPasteGameData(int toGid, int fromGid);

  // The texts of a level row.
  std::string GetCollectJsonFormat() const;
  std::string GetParamJsonFormat() const;
  void ReadGoals(std::string_view text);
  void ReadModeParameters(std::string_view text);

  // The codes of chips and blocks.
  static ChipType GetChipTypeFromString(std::string_view code);
  static int GetChipColorFromString(std::string_view code);
  static std::string GetChipJsonFormat(ChipType chipType, int chipID);
  static IBlockType GetBlockTypeFromString(std::string_view code);
  static std::string GetBlockJsonFormat(IBlockType type);
  static ChipType GetChipTypeFromPower(Powerup power);
  static Powerup ChipTypeToPowerup(ChipType chipType);
  static Powerup GetPowerupFromLetter(char letter);

  static constexpr bool IsBlockTypeIncludingChip(IBlockType type) {
    return type == IBlockType::ChocolateJail || type == IBlockType::GreenSlimeChild;
  }
  static constexpr bool IsNumberChocolate(IBlockType type) {
    return IsBetween(type, IBlockType::NumberChocolate, IBlockType::NumberChocolate_6);
  }
  static constexpr int GetBlockLayerNo(IBlockType type) { return IsBlockTypeIncludingChip(type) ? 2 : 1; }
  // The modes whose board text keeps the cells where objects come in and leave.
  static constexpr bool KeepsBringDownMarks(GoalTarget mode) {
    return mode == GoalTarget::BringDown || mode == GoalTarget::CollectCracker;
  }

  // Picks the picture of each goal from the goals and the boards as they are now.
  void ChooseGoalPictures();

 private:
  void ReadHeader(PacketGameLevelData& row, bool isTrophyMode);
  void ReadModeParameter(std::string_view item);
  void DropBoards();
  int GoalCount(std::string_view code) const;
};

}  // namespace Fizzgrove
