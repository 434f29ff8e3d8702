// Level text comes from a server, and no text may crash the game.
#include <cstdlib>

#include "level/format/LevelText.h"
#include "support/BoardTest.h"

namespace Fizzgrove {
namespace {

// One list drives both the damage and the comparison with the stored levels, so a text added here
// is covered by both.
constexpr std::array kBoardTexts = {&PacketGameMapData::board_data, &PacketGameMapData::road,
                                    &PacketGameMapData::drop,       &PacketGameMapData::drop_block_prob,
                                    &PacketGameMapData::moving,     &PacketGameMapData::rotation,
                                    &PacketGameMapData::map_param};

// Levels that are written by hand may give a cell's items in any order.
std::vector<std::vector<std::string_view>> SortedItems(std::string_view text) {
  // Only the items within a token are sorted, so O1:N1 equals N1:O1 while a token in another place
  // still differs. The views point into text, which has to outlive the result.
  std::vector<std::vector<std::string_view>> tokens;
  for (std::string_view token : LevelText::Split(text, ',')) {
    std::ranges::sort(tokens.emplace_back(LevelText::Split(token, ':')));
  }
  return tokens;
}

// Takes the built-in levels and damages them at random.
class DamagedLevelTest : public BoardTest {
 protected:
  void SetUp() override {
    UseShippedLevels();
    BoardTest::SetUp();
    Log::SetThreshold(Severity::Error);
    for (const auto& [gid, header] : MapData::dicServerGameData) gids_.push_back(gid);
    ASSERT_FALSE(gids_.empty());
  }

  // FIZZGROVE_DAMAGE_FACTOR multiplies the number of levels, for a long run under the sanitizers.
  static int Rounds(int usual) {
    const char* factor = std::getenv("FIZZGROVE_DAMAGE_FACTOR");
    // The floor of one keeps the usual number of rounds when the factor is zero or negative. A
    // factor of 10 turns 2000 rounds into 20000.
    return usual * std::max(1, LevelText::ToInt(factor ? factor : ""));
  }

  std::shared_ptr<MapData> DamagedLevel() {
    const int gid = random_.Pick(gids_);
    const PacketGameLevelData& header = *MapData::dicServerGameData[gid];
    auto damaged = std::make_shared<MapData>();
    damaged->gid = level->gid;
    // Now and then the mode is drawn without regard to the header, from a range that starts at -1,
    // so a mode can meet board texts that were not written for it.
    damaged->target = random_.Range(0, 4) == 0 ? static_cast<GoalTarget>(random_.Range(-1, 13)) : header.game_mode;
    damaged->ReadGoals(Damage(header.collect_data + ",RB:2"));
    damaged->ReadModeParameters(Damage(header.map_mode));
    damaged->listBoardData.clear();
    for (const auto& stored : MapData::dicArrayServerMapData[gid]) {
      // A copy, because the stored table serves later rounds and damage must not pile up in it.
      PacketGameMapData row = *stored;
      for (const auto text : kBoardTexts) row.*text = Damage(row.*text);
      damaged->listBoardData.push_back(std::make_shared<MapBoardData>(row));
    }
    return damaged;
  }

 private:
  // Each edit puts one of the pieces into the text and sometimes overwrites a few characters.
  // Longer texts may get more edits: 120 characters raise the upper bound from 2 to 12. The draw
  // starts at zero, so a text can also come through whole.
  std::string Damage(std::string text) {
    static const auto kPieces = LevelText::Split(
        "0 1 4 8 9 -1 2147483647 99999999999 , , : . / - = \xff NULL GS| N9 N7H N0W N0D N0O N1C N0R E O1 O2.3 O3.6 O4 "
        "O5 O6 O7 O9 O10 O12 O8.H3.B2 O11.6.H3 O13.0:1 :O1 :O6.9.9 :G :GS :DU :DL :DRL :RAIL00 :RAIL4403 :RAIL8916 "
        ":RB48 "
        ":RB84 :RB12 :YARN.3 :YARN :YARN.9 :TN3 :TN9 :WH :WV :J :MK :B2 :BDS :BDE :RBN01.1 44:9C 88:3R 22:2C, 0880:99 "
        "0313:22, 08:80 Tutorial:0,0,0,1 Direction:3 Prob:0/0/0 GS|48=N0L-5:N0W-9, 48=E:N0D:N0O:zz",
        ' ');
    for (int edits = random_.Range(0, 2 + static_cast<int>(text.size()) / 12); edits > 0; --edits) {
      // Drawn anew for each edit because the length changes. The bound of size plus one lets a
      // piece land at the very end, the one place that an empty text has.
      size_t at = random_.Range(0, static_cast<int>(text.size()) + 1);
      if (random_.Range(0, 2) == 0) at = std::min(text.find(',', at), text.size());  // The end of a token.
      text.replace(at, random_.Range(0, 4) == 0 ? random_.Range(1, 4) : 0, random_.Pick(kPieces));
    }
    return text;
  }

  // The fixed seed repeats the same damage in each run. The draws follow one another, so what a
  // late round gets depends on the rounds before it.
  Random random_{2026};
  std::vector<int> gids_;
};

TEST_F(DamagedLevelTest, TheBuiltInLevelsLoseNothingWhenSaved) {
  for (const auto& [gid, header] : MapData::dicServerGameData) {
    const MapData built(gid);
    EXPECT_EQ(built.GetCollectJsonFormat(), header->collect_data) << gid;
    EXPECT_EQ(built.GetParamJsonFormat(), header->map_mode) << gid;
    for (int i = 0; i < built.SubMapCount(); ++i) {
      const PacketGameMapData written(gid, i + 1, built.target, *built.listBoardData[i]);
      const PacketGameMapData& stored = *MapData::dicArrayServerMapData[gid][i];
      for (const auto text : kBoardTexts) EXPECT_EQ(SortedItems(written.*text), SortedItems(stored.*text)) << gid;
    }
  }
}

TEST_F(DamagedLevelTest, WhateverIsReadCanBeWrittenAndThenStaysTheSame) {
  for (int round = Rounds(2000); round > 0; --round) {
    const auto damaged = DamagedLevel();
    const PacketGameMapData once(1, 1, damaged->target, *damaged->listBoardData[0]);
    // Damaged text need not come back as it was. What must hold is that reading the written form
    // and writing it again changes nothing.
    const PacketGameMapData twice(1, 1, damaged->target, MapBoardData(once));
    ASSERT_EQ(twice.board_data, once.board_data);
    ASSERT_EQ(twice.moving + twice.rotation + twice.road, once.moving + once.rotation + once.road);
  }
}

TEST_F(DamagedLevelTest, WhateverIsReadCanBeBuilt) {
  Begin();
  for (int round = Rounds(500); round > 0; --round) {
    // Puts a new level under a running game, so StartBoard has to cope with whatever the round
    // before left on the board. Getting through without a crash is the whole check.
    MapData::main = DamagedLevel();
    Board().StartBoard();
    game.Step();
  }
}

TEST_F(DamagedLevelTest, WhateverIsBuiltCanBePlayed) {
  for (int round = Rounds(15); round > 0; --round) {
    level = DamagedLevel();
    Begin();
    Main().OnMessageStartCompleted();
    game.Wait(3);
    // The diagonal touches each row and each column once.
    for (int i = 0; i < kBoardSide; ++i) Board().SlotCrush(i, i, true, ScoreType::ChipCrushByItemBlock);
    Main().TurnEnd();
    game.Wait(5);
    const GoalTarget mode = MapData::main->target;
    if (mode == GoalTarget::Digging) Board().StartRoutine(Board().ProcessDigMoveNextLine());
    if (mode == GoalTarget::Marzipath) Board().StartRoutine(Board().GoNextMapOrClear());
    game.Wait(3);
  }
}

}  // namespace
}  // namespace Fizzgrove
