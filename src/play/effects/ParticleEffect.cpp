/*
 * Applies the configured layer and order to every particle system found when the object starts.
 * The derived burst does this through the base class, then times its own removal.
 */
#include "play/effects/ParticleEffect.h"

namespace Fizzgrove {

void ParticleEffectIncChildren::Configure(const Properties& properties) {
  properties.Read("sortingLayer", sortingLayer);
  properties.Read("sortingOrder", sortingOrder);
}

void ParticleEffectIncChildren::Start() {
  for (const auto system : object()->GetAllInChildren<ParticleSystem>()) {
    system->object()->SetSortingLayer(sortingLayer);
    system->object()->SetSortingOrder(sortingOrder);
  }
}

void ParticleEffect::Configure(const Properties& properties) {
  ParticleEffectIncChildren::Configure(properties);
  properties.Read("killAfterLifetime", killAfterLifetime);
}

void ParticleEffect::Start() {
  ParticleEffectIncChildren::Start();
  const auto system = object()->GetInChildren<ParticleSystem>();
  // The system found supplies the delay; with none there is nothing to time, and the object stays.
  if (killAfterLifetime && system) Destroy(object(), system->TotalSeconds());
}

}  // namespace Fizzgrove
