/*
 * Spells a score with digit sprites and lets it rise. The static call takes a number from the
 * effect spawner, scales it and starts it; each start sets sprites, places and visibility afresh.
 */
#include "play/effects/ScoreEffect.h"

#include <string>

#include "board/spawn/SpawnStringEffect.h"
#include "play/effects/Effects.h"

namespace Fizzgrove {
namespace {

constexpr int kLargeScore = 2000;
constexpr float kLargeScale = 1.4f;
constexpr float kDigitOverlap = 5;  // Neighbouring digits share their outline.

}  // namespace

void ScoreEffect::SetScoreEffect(int score, Vec2 position, int colorId) {
  const Ref<SceneObject> number = SpawnStringEffect::Show(SpawnStringEffectType::ScoreEffect, position, TweenTimeValue);
  if (!number) return;
  // A score of 1999 keeps normal size, and 2000 is the first to be enlarged.
  number->SetLocalScale(score < kLargeScore ? 1 : kLargeScale);
  number->Get<ScoreEffect>()->StartScoreEffect(score, colorId);
}

void ScoreEffect::Configure(const Properties&) { ImageScoresDigit = FindAll<SpriteRenderer>("Digit"); }

void ScoreEffect::StartScoreEffect(int score, int colorId) {
  std::string digits = std::to_string(std::max(score, 0));
  float width = 0;
  for (const Ref<SpriteRenderer> place : ImageScoresDigit) {
    // Places left over after the first digit of the score are hidden.
    place->object()->SetActive(!digits.empty());
    if (digits.empty()) continue;
    place->SetSprite(fmt::format("fx/digit_{}_{}", Effects::ColorName(colorId), digits.back()));
    digits.pop_back();
    const float advance = place->GetSprite()->Size().x - kDigitOverlap;
    // Digits run leftwards from zero. With an advance of 20, three of them centre on -10, -30 and
    // -50; the loop below adds half the width, 30, giving 20, 0 and -20.
    place->object()->SetLocalPosition({-width - advance / 2, 0});
    width += advance;
  }
  for (const Ref<SpriteRenderer> place : ImageScoresDigit) {
    place->object()->SetLocalPosition(place->object()->LocalPosition() + Vec2(width / 2, 0));
  }
  Tweens::LocalMoveY(object(), TweenPosYValue, TweenTimeValue).SetRelative().SetEase(Ease::OutBack);
}

}  // namespace Fizzgrove
