#pragma once

#include "board/combinations/BombMixEffect.h"

namespace Fizzgrove {

// An area bomb with a line bomb: a band three cells wide across the board.
class BandMixEffect : public BombMixEffect {
 protected:
  explicit BandMixEffect(Axis axis) : axis_(axis) {}
  Routine MixEffect() override;

 private:
  void HitFronts(int distance) const;

  Axis axis_;
};

class SimpleHBombMixEffect : public BandMixEffect {
 public:
  SimpleHBombMixEffect() : BandMixEffect(Axis::Row) {}
};

class SimpleVBombMixEffect : public BandMixEffect {
 public:
  SimpleVBombMixEffect() : BandMixEffect(Axis::Column) {}
};

}  // namespace Fizzgrove
