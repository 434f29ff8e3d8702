#pragma once

#include "board/blocks/BlockInterface.h"
#include "board/spawn/SpawnStringGamePlayingType.h"
#include "frame/Side.h"

namespace Fizzgrove {

class Chip;

// A goal piece that trades places with a neighbouring chip each turn. One hit on its own cell sends it flying.
class Crow : public BlockInterface {
 public:
  Side dir = Side::Null;     // The side that it faces.
  Ref<SceneObject> ObjHide;  // The resting bird; hidden while an effect stands in for it.

  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return true; }
  bool CanBeCrushedByNearSlot() const override { return false; }
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;
  // Its step of the turn. The choice of a chip is made inside the call.
  void MoveCrow();

  void Configure(const Properties& properties) override;

 protected:
  // What sets the kinds of crow apart.
  struct Breed {
    CollectBlockType goal;
    IdleAnimationType idle;
    SpawnStringGamePlayingType move, hit, removal;
    float scale;
    float takeOffSeconds;
  };

  virtual const Breed& breed() const;
  virtual Routine RemoveCrow();
  virtual Routine DoMoveCrow();

  // Picks a neighbouring cell whose free chip passes the test, and turns towards it. Empty when there is none.
  Ref<Slot> FaceNeighbour(bool (*accepts)(const Chip&));
  Routine TradePlaces(Ref<Slot> neighbour);
  // The pictures look to the left.
  Vec2 Facing(float scale) const { return {dir == Side::Right ? -scale : scale, scale}; }

 private:
  void MoveInto(Ref<Slot> neighbour);
  void FlyOff();
};

}  // namespace Fizzgrove
