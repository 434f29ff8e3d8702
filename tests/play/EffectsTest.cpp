/*
 * Checks short-lived visuals on a loaded board by letting game time pass and then reading scene
 * objects, covering how they look while shown and when they end.
 */
#include "board/chips/Chip.h"
#include "frame/GamePools.h"
#include "play/effects/AnimationController.h"
#include "play/effects/Lightning.h"
#include "play/effects/ScoreEffect.h"
#include "support/BoardTest.h"

namespace Fizzgrove {
namespace {

using EffectsTest = BoardTest;

TEST_F(EffectsTest, AScoreShowsItsLastSixDigitsInItsColourAndThenGoes) {
  Load({"N1"});
  ScoreEffect::SetScoreEffect(1234567, {0, 0}, 4);
  const Ref<SceneObject> number = Scenes::FindOfType<ScoreEffect>()->object();
  // Keyed by x, the map sorts digits from left to right. 1234567 loses its leading 1, so the first
  // is 2 and the last 7; two digits at one place would make the size less than 6.
  std::map<float, std::string> byPlace;
  for (const auto digit : number->GetAllInChildren<SpriteRenderer>())
    byPlace[digit->object()->LocalPosition().x] = digit->GetSprite()->Name();
  ASSERT_EQ(byPlace.size(), 6);
  EXPECT_EQ(byPlace.begin()->second, "fx/digit_blue_2");
  EXPECT_EQ(byPlace.rbegin()->second, "fx/digit_blue_7");
  EXPECT_GT(number->LocalScale().x, 1);
  game.Wait(1.3f);
  EXPECT_FALSE(GamePools::PoolGameEffect()->IsSpawned(number));
}

TEST_F(EffectsTest, ALightningJoinsItsEndsUntilOneOfThemGoes) {
  Load({"N1 N2 N3"});
  const auto lightning =
      Lightning::CreateLightning(5, ChipAt({0, 0})->object(), ChipAt({2, 0})->object(), Color::White());
  game.Wait(1);
  ASSERT_EQ(lightning->Get<LineRenderer>()->points.size(), 7);
  EXPECT_EQ(lightning->Get<LineRenderer>()->points.back(), ChipAt({2, 0})->Position());
  // Hiding one end must end the lightning too, which leaves the reference testing false.
  ChipAt({2, 0})->HideChip();
  game.Wait(0.5f);
  EXPECT_FALSE(lightning);
}

TEST_F(EffectsTest, FiveOfTheGoalPiecesStirAtATimeOneAfterTheOther) {
  level->ReadGoals("O4:8");
  Load({"O4 O4 O4 O4 O4 O4 O4 O4"});
  const auto stirring = [] {
    return std::ranges::count_if(Board().slotGroup->GetAllInChildren<Animator>(), [](Ref<Animator> animator) {
      return animator->IsPlaying() && animator->CurrentClip() == "Idle";
    });
  };
  game.Wait(3);
  game.Until([&] { return stirring() > 0; }, "a crow to stir");
  // Catching the first piece alone and then five of the eight 0.55 later shows that the starts are
  // staggered yet the animations overlap.
  EXPECT_EQ(stirring(), 1);
  game.Wait(0.55f);
  EXPECT_EQ(stirring(), 5);
}

}  // namespace

}  // namespace Fizzgrove
