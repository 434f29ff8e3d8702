/*
 * Checks how chips are drawn by weight, and how the director shifts those weights for a player who
 * falls behind. The two share one generator, so the director's decision is read from the
 * generator's emphasis.
 */
#include <gmock/gmock.h>

#include "level/difficulty/DynamicDifficultyDirector.h"

namespace Fizzgrove {
namespace {

using testing::UnorderedElementsAre;

// The weights add up to 40, so index 0 should come up in 30 of 40 draws, or 3000 of 4000. Where no
// weight is left to draw from, the answer is 0.
TEST(RandomChipGeneratorTest, DrawsByWeight) {
  const RandomChipGenerator generator(std::array{30, 0, 10, 0});
  std::array<int, 4> drawn{};
  for (int i = 0; i < 4000; ++i) {
    ++drawn[generator.GetRandomChip()];
    ASSERT_EQ(generator.GetRandomChipExcept(0), 2);
  }
  EXPECT_NEAR(drawn[0], 3000, 150);
  EXPECT_EQ(drawn[0] + drawn[2], 4000);
  EXPECT_EQ(RandomChipGenerator(std::array{0, 0, 0}).GetRandomChip(), 0);
  EXPECT_EQ(RandomChipGenerator(std::array{0, 0, 5}).GetRandomChipExcept(2), 0);
}

TEST(RandomChipGeneratorTest, EmphasisMovesWeightAndUndoesAnAddedColour) {
  RandomChipGenerator generator(std::array{20, 20, 20, 0});
  generator.AddChipTypeToRandomList(7);
  EXPECT_THAT(generator.Weights(), testing::ElementsAre(20, 20, 20, 7));
  // One colour gains 30 (20 to 50), another loses 15 (20 to 5), and the added 7 is gone. Which
  // colours these are is left open, hence the unordered comparison.
  generator.AddEmphasizeLevel(30);
  EXPECT_THAT(generator.Weights(), UnorderedElementsAre(50, 5, 20, 0));
}

TEST(DynamicDifficultyDirectorTest, HelpsOnlyAPlayerWhoIsBehind) {
  const auto generator = std::make_shared<RandomChipGenerator>(std::array{20, 20, 20});
  DynamicDifficultyDirector director(generator);
  const auto emphasisAfter = [&](float movesLeft, float goalsLeft) {
    director.OnMoveFinished(movesLeft, goalsLeft);
    return generator->EmphasizeMagnitude();
  };
  EXPECT_EQ(emphasisAfter(0.1f, 1), 0) << "it is off by default";

  director.ApplyConfig({.BalancingActivationMoveRatio = 0.5f});
  // Half the moves left is not yet below the ratio of 0.5, so no help comes.
  EXPECT_EQ(emphasisAfter(0.5f, 1), 0);
  EXPECT_EQ(emphasisAfter(0.2f, 0.5f), 15);
  EXPECT_EQ(emphasisAfter(0.4f, 1), 25);
  // The same figures as the call before now give 30 instead of 25: the director carries its state
  // along, so the order of these calls matters.
  EXPECT_EQ(emphasisAfter(0.4f, 1), 30);
  EXPECT_EQ(emphasisAfter(0.3f, 0.3f), 0);
}

}  // namespace
}  // namespace Fizzgrove
