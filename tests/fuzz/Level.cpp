// A level from the server: its header and the text of its boards, built into a board and played by the bot.
//
// The input is a line of numbers (mode, moves, boards, the three star scores), a line of goals, a line of mode
// parameters, and then seven lines for each board: cells, roads, drops, drop weights, moving, rotation, parameters.
#include "fuzz/FuzzGame.h"
#include "level/MapData.h"
#include "level/format/LevelText.h"
#include "net/LevelRows.h"

namespace Fizzgrove {
namespace {

constexpr int kLevel = 10001;  // No table has a tutorial or a move balance for it.
constexpr int kMaxBoards = 4;
constexpr int kFrames = 300;

int Number(const std::vector<std::string_view>& numbers, size_t index) {
  return index < numbers.size() ? LevelText::ToInt(numbers[index]) : 0;
}

void PlayLevelText(std::string_view input) {
  Fuzz::Game({.scene = "GamePool"});
  const auto lines = Fuzz::Lines(input);
  const auto line = [&lines](size_t index) { return std::string(index < lines.size() ? lines[index] : ""); };

  auto header = std::make_shared<PacketGameLevelData>();
  const std::string numberLine = line(0);
  const auto numbers = LevelText::Split(numberLine, ' ');
  header->gid = kLevel;
  header->game_mode = static_cast<GoalTarget>(Number(numbers, 0));
  header->move_count = Number(numbers, 1);
  header->map_count = Number(numbers, 2);
  header->star_point_1 = Number(numbers, 3);
  header->star_point_2 = Number(numbers, 4);
  header->star_point_3 = Number(numbers, 5);
  header->collect_data = line(1);
  header->map_mode = line(2);

  MapData::BoardRows boards;
  for (size_t first = 3; first < lines.size() && boards.size() < kMaxBoards; first += 7) {
    auto board = std::make_shared<PacketGameMapData>();
    board->gid = kLevel;
    board->mid = static_cast<int>(boards.size()) + 1;
    board->board_data = line(first);
    board->road = line(first + 1);
    board->drop = line(first + 2);
    board->drop_block_prob = line(first + 3);
    board->moving = line(first + 4);
    board->rotation = line(first + 5);
    board->map_param = line(first + 6);
    boards.push_back(board);
  }

  MapData::dicServerGameData[kLevel] = header;
  MapData::dicArrayServerMapData[kLevel] = boards;
  MapData::main = std::make_shared<MapData>(kLevel);
  Fuzz::PlayBoard(kFrames);
  MapData::dicServerGameData.erase(kLevel);
  MapData::dicArrayServerMapData.erase(kLevel);
}

}  // namespace
}  // namespace Fizzgrove

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return Fizzgrove::Fuzz::Run(data, size, Fizzgrove::PlayLevelText);
}
