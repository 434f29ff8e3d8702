#pragma once

#include <string>

#include "board/AnimationObject.h"
#include "level/CollectBlockType.h"
#include "level/IBlockType.h"

namespace Fizzgrove {

class Slot;

// The base of every obstacle and goal piece that lies on a cell, over a chip or instead of one. The board places a
// block and calls Initialize; from then on it is hit through BlockCrush until it takes itself off the board.
class BlockInterface : public AnimationObject {
 public:
  IBlockType blockType = IBlockType::None;
  bool destroying = false;
  std::string PrefabCrushPoolObject;  // The template of its crush effect, if it has one.
  Ref<Slot> slot;
  int targetLevel = 0;  // Hits left once the wings aimed at it have landed.

  virtual bool EnableBoosterHammer() const = 0;
  virtual bool EnableBoosterCandyCrane() const { return false; }
  virtual bool EnableBoosterCandyPack() const = 0;
  virtual bool CanBeCrushedByNearSlot() const = 0;

  // Closes the cell to falling chips. Kinds that need more add to it.
  virtual void Initialize();
  // One hit. The arguments are the colour of the crush and the second colour of a combination, or -1.
  virtual void BlockCrush(int /*fromCrushId*/, int /*subId*/) {}
  // Forgets the hits that wings have reserved.
  virtual void SetLevel() {}

  // Marks the block as going and clears it from the level data.
  void Crush();
  Ref<SceneObject> GetCrushPoolObject() const;
  void DespawnCrushPoolObject(Ref<SceneObject> despawnObj, float despawnTime) const;

  void Configure(const Properties& properties) override;
  void Awake() override;
  void OnDespawned() override;

 protected:
  // True for the first hit of a board event, and never in the event in which the block was placed.
  bool TakeHitOfThisEvent();
  // Crushes the block and opens its cell to falling chips. The object stays.
  void LeaveCell();

 private:
  int eventCountBorn = 0;
};

// Tells the in-level analytics of a step towards a goal, if the level still has that goal.
void ReportGoalProgress(CollectBlockType goal);

}  // namespace Fizzgrove
