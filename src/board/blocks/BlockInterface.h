#pragma once

#include <string>

#include "board/AnimationObject.h"
#include "board/spawn/SpawnStringEffectType.h"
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
  // Hides the block and shows an effect in its place for that long. The block stays hidden.
  Routine StandIn(SpawnStringEffectType effect, float seconds);

 private:
  int eventCountBorn = 0;
};

// Counts a piece of that goal at once, without a flight to the HUD.
void CollectAtOnce(CollectBlockType goal);
// Flies a piece to its goal, where it is counted and goes back to its pool, or is destroyed if it has none.
void ThrowToGoal(Ref<SceneObject> piece, CollectBlockType goal, float startDelay = 0.1f);
// Tells the in-level analytics of a step towards a goal, if the level still has that goal.
void ReportGoalProgress(CollectBlockType goal);

}  // namespace Fizzgrove
