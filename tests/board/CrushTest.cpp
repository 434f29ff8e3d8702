/*
 * Crushes cells directly and checks what is hit, what is scored and which counters move. The tests
 * act through SlotCrush, the fixture's Crush or the powerup calls, and compare cells, score, goals
 * or moves once the board has settled.
 */
#include "data/PlayerDataManager.h"
#include "data/ZNTimer.h"
#include "events/quests/DailyQuestManager.h"
#include "net/ServerDataTable.h"
#include "support/BoardTest.h"

namespace Fizzgrove {
namespace {

using CrushTest = BoardTest;

TEST_F(CrushTest, PointsGrowWithTheComboButNotInTheBonus) {
  Load({"N1"});
  const auto pointsFor = [](ScoreType type, int extraBlocks, int combo) {
    // Score and combo are set anew for each case, as both outlive the call. A combo of 3 turns 60
    // into 180, while in bonus time a combo of 5 leaves the 160 as it is.
    Main().SetScore(0);
    Main().ComboCount = combo;
    Board().SetScore(0, 0, type, 0, extraBlocks);
    return Score();
  };
  EXPECT_EQ(pointsFor(ScoreType::Match3, 0, 0), 60);
  EXPECT_EQ(pointsFor(ScoreType::Match3, 0, 3), 180);
  EXPECT_EQ(pointsFor(ScoreType::None, 2, 3), 0);
  Main().isBonusTime = true;
  EXPECT_EQ(pointsFor(ScoreType::CrushItem4x1, 2, 5), 160);
}

TEST_F(CrushTest, ASplashHitsNeighbouringBlocksButNotFromInsideAJail) {
  Load({"O2.1 N1:O1:B1 0 O2.1 N2:B1"});
  Main().EventCounter();
  EXPECT_FALSE(Board().SlotCrush(4, 0, true, ScoreType::None));
  Board().SlotCrush(1, 0, true, ScoreType::None);
  Settle();
  // The chip at 1 loses only its jail, so the block at 0 and the rock candy below are spared. The
  // free chip at 4 pops, and its splash removes the block at 3.
  ExpectBoard({"O2.1 N1 0 E E"});
  EXPECT_TRUE(SlotAt({1, 0})->IsExistRockCandy());
  EXPECT_FALSE(SlotAt({4, 0})->IsExistRockCandy());
}

TEST_F(CrushTest, ALineBombFiresAcrossTheLineThatHitsIt) {
  Load({"0 N2", "N3 N1H N4"});
  // The blow travels along the row, so the bomb fires up the column: N2 goes while N3 and N4 stay.
  Board().SlotCrush(1, 0, false, ScoreType::None, true, 0, Chip::kNoColor, Side::Left);
  Settle();
  ExpectBoard({"0 E", "N3 E N4"});
}

TEST_F(CrushTest, ANewSpecialIsProtectedOnlyWhileTheBoardIsBusy) {
  Load({"E"});
  Board().GetNewBomb(0, 0, SlotAt({0, 0})->Position(), 4, true);
  Crush({0, 0});
  EXPECT_EQ(std::pair(CellAt({0, 0}), Score()), std::pair(std::string("N5B"), 0));
  Crush({0, 0});
  ExpectBoard({"E"});
}

TEST_F(CrushTest, JellyIsCountedOnceForEachCell) {
  level->target = GoalTarget::Jelly;
  level->ReadGoals("J:5");
  Load({"N1:J N2 N3"});
  // Cell 0 is painted from the start and cell 1 by the first of its two crushes, so 5 falls only
  // to 4.
  for (const int x : {0, 1, 1}) Board().SlotCrush(x, 0, false, ScoreType::None, false, 0, -1, Side::Null, true);
  Crush({2, 0});
  EXPECT_EQ(GoalLeft(CollectBlockType::Jelly), 4);
  EXPECT_FALSE(SlotAt({2, 0})->IsPaintedJelly);
}

TEST_F(CrushTest, APowerupKeepsTheColourOfTheChipThatItReplaces) {
  Load({"N5 N2 N3"});
  Board().AddPowerup(0, 0, Powerup::ColorVBomb);
  Board().AddPowerup(1, 0, Powerup::Plus5Move);
  EXPECT_FALSE(Board().AddPowerup(2, 0, Powerup::CrossBomb));
  Settle();
  ExpectBoard({"N5V N2 E"});
  Crush({1, 0});
  EXPECT_EQ(Main().moveCount, 35);
}

TEST_F(CrushTest, PoppedChipsCountForQuestsAndTheCollectEventButThoseLeftBehindDoNot) {
  Inject<DailyQuestManager> quests;
  quests->LoadData({2, {{0, 1, static_cast<int>(DailyQuestType::PopRedCandy), "", 50, 1, 1, 1}}, {}});
  quests->CheckIsDailyChangeTimeIsFinished(true);
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.adtest_type = "b";
  game.Until([] { return ZNTimer::Instance().CheckBlockCollect(); }, "the collect event's window", 1);
  // Colours count from zero here, so 4 stands for N5. The N1 and N5 still there at RemoveBoard
  // must not be added.
  ServerDataTable::Instance().m_dicTableCurrentCollectData[player.GetCollectIdx()].goal_type = 4;

  Load({"N1 N5 N1 N5 N5"});
  for (const int x : {0, 1, 3}) Crush({x, 0});
  Board().RemoveBoard();
  EXPECT_EQ(quests->GetDailyQuestWrapper(0).progress, 1);
  EXPECT_EQ(player._getCollectCnt, 2);
}

TEST_F(CrushTest, ADelayedCrushSparesTheChipsNextLife) {
  Load({"N1"});
  const Ref<Chip> chip = ChipAt({0, 0});
  chip->DestroyChip(1.0f, true);
  // Refills the cell until the pool hands back the very same object. The wait then outlasts the
  // one-second delay, so a crush still pending from the former life would strike the new chip.
  while (Board().AddPowerup(0, 0, Powerup::Chameleon, 0) != chip) {
  }
  game.Wait(2);
  EXPECT_EQ(ChipAt({0, 0}), chip);
  EXPECT_EQ(Score(), 0);
}

}  // namespace
}  // namespace Fizzgrove
