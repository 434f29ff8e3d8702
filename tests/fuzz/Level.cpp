// A level from the server: its header and the text of its boards, taken in as the game takes a table of them, built
// into a board and played by the bot.
//
// The input is a line with the header as the level table holds it ({"game_mode":0,"move_count":15,...}), and then
// seven lines for each board: cells, roads, drops, drop weights, moving, rotation, parameters.
#include "fuzz/FuzzGame.h"
#include "level/MapData.h"
#include "net/LevelRows.h"

namespace Fizzgrove {
namespace {

constexpr int kLevel = 10001;  // No table has a tutorial or a move balance for it.
constexpr int kMaxBoards = 4;
constexpr int kFrames = 300;

// Puts the level tables back as they were when it goes out of scope.
class KeptLevelTables {
 public:
  ~KeptLevelTables() {
    MapData::dicServerGameData = headers_;
    MapData::dicArrayServerMapData = boards_;
    MapData::MaxEpisode = episodes_;
  }

 private:
  const decltype(MapData::dicServerGameData) headers_ = MapData::dicServerGameData;
  const decltype(MapData::dicArrayServerMapData) boards_ = MapData::dicArrayServerMapData;
  const int episodes_ = MapData::MaxEpisode;
};

void PlayLevelText(std::string_view input) {
  Fuzz::Game({.scene = "GamePool"});
  const auto lines = Fuzz::Lines(input);
  const auto line = [&lines](size_t index) { return std::string(index < lines.size() ? lines[index] : ""); };

  // Read as a row of a reply, so that the row's ranges hold its numbers.
  auto header = Json::ParseBounded<PacketGameLevelData>(line(0));
  if (!header) return;
  header->gid = kLevel;
  std::vector<PacketGameMapData> boards;
  for (size_t first = 1; first < lines.size() && boards.size() < kMaxBoards; first += 7) {
    PacketGameMapData& board = boards.emplace_back();
    board.gid = kLevel;
    board.mid = static_cast<int>(boards.size());
    board.board_data = line(first);
    board.road = line(first + 1);
    board.drop = line(first + 2);
    board.drop_block_prob = line(first + 3);
    board.moving = line(first + 4);
    board.rotation = line(first + 5);
    board.map_param = line(first + 6);
  }

  // As the tables of one level: the header's board count sizes its boards.
  const KeptLevelTables kept;
  MapData::ReceiveServerGameData({*header});
  MapData::ReceiveServerMapData(boards);
  // Trophy mode plays the same as a normal play unless the header gives it moves of its own.
  MapData::main = std::make_shared<MapData>(kLevel, header->trophy_move_count > 0);
  Fuzz::PlayBoard(kFrames);
}

}  // namespace
}  // namespace Fizzgrove

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return Fizzgrove::Fuzz::Run(data, size, Fizzgrove::PlayLevelText);
}
