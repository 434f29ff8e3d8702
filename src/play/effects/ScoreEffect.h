#pragma once

#include <vector>

#include "frame/Prelude.h"

namespace Fizzgrove {

// The number that rises from a crushed cell.
class ScoreEffect : public Behaviour {
 public:
  static constexpr float TweenTimeValue = 1.2f;  // Seconds.
  static constexpr float TweenPosYValue = 60;

  static void SetScoreEffect(int score, Vec2 position, int colorId);
  // Shows as many of the last digits as it has places.
  void StartScoreEffect(int score, int colorId);

  void Configure(const Properties& properties) override;

 private:
  std::vector<Ref<SpriteRenderer>> ImageScoresDigit;  // The ones first.
};

}  // namespace Fizzgrove
