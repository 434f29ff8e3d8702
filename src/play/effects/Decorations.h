#pragma once

#include "board/AnimationObject.h"

namespace Fizzgrove {

// The things on a board that are neither chips nor blocks, and how each comes to life.

// One whose idle animation is its particles.
template <IdleAnimationType kKind>
class SparklingDecoration : public AnimationObject {
 public:
  SparklingDecoration() { aniType = kKind; }

  void PlayIdleAnimation(IdleAnimationType, AnimationProperty&) override {
    for (const auto system : object()->template GetAllInChildren<ParticleSystem>()) system->Play();
  }
};

class AnimationBoardLine : public SparklingDecoration<IdleAnimationType::BoardLine> {};
class AnimationRailPortal : public SparklingDecoration<IdleAnimationType::RailPortal> {};

class AnimationMilk : public SparklingDecoration<IdleAnimationType::MIlk> {
 public:
  void Start() override;
};

class AnimationBringdownEntry : public AnimationObject {
 public:
  AnimationBringdownEntry() { aniType = IdleAnimationType::BringdownEntryExit; }
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;
};

class AnimationBringdownExit : public AnimationBringdownEntry {};

class AnimationMarzipathExit : public AnimationObject {
 public:
  AnimationMarzipathExit() { aniType = IdleAnimationType::MarzipathExit; }
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;
};

// A buried figure.
class AnimationGingermanUnderTile : public AnimationObject {
 public:
  AnimationGingermanUnderTile() { aniType = IdleAnimationType::GingermanUnderTile; }
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;
  // Leaves alone a figure that is being rescued.
  void SetTriggerIdleAnimation();
};

}  // namespace Fizzgrove
