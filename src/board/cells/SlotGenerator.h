#pragma once

#include "frame/Prelude.h"
#include "level/Powerup.h"

namespace Fizzgrove {

class Chip;
class Slot;
struct MapDataGeneratorSpecialDrop;

// Makes a new chip whenever its cell is empty: an object to bring down when one is due, else one from the cell's
// weighted or sequential list, else a random one. It links itself to its cell, which is a generator while it is
// enabled.
class SlotGenerator : public Behaviour {
 public:
  int generatorDropIndex = 0;  // Position in the sequential list.
  Ref<Slot> slot;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Ref<Chip> MakeGoalObject() const;
  Ref<Chip> MakeWeightedChip(const MapDataGeneratorSpecialDrop& list) const;
  Ref<Chip> MakeNextChip();
  Ref<Chip> MakeRandomChip() const;
  Ref<Chip> MakeChip(Powerup power, int color) const;
  Vec2 SpawnPosition() const;

  Ref<SceneObject> spout_;
};

}  // namespace Fizzgrove
