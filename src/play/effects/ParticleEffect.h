#pragma once

#include <string>

#include "frame/Prelude.h"

namespace Fizzgrove {

// Puts the particle systems of its object and all below it on a drawing layer.
class ParticleEffectIncChildren : public Behaviour {
 public:
  std::string sortingLayer;
  int sortingOrder = 0;

  void Configure(const Properties& properties) override;
  void Start() override;
};

// The same for a one-off burst, which destroys its object when the last particle is gone.
class ParticleEffect : public ParticleEffectIncChildren {
 public:
  bool killAfterLifetime = true;

  void Configure(const Properties& properties) override;
  void Start() override;
};

}  // namespace Fizzgrove
