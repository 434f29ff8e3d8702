#pragma once

#include <vector>

#include "board/blocks/BlockInterface.h"
#include "play/BoosterType.h"

namespace Fizzgrove {

class GreenSlimeChild;

// A slime that covers one more chip each turn, next to itself or to its children. A hit stuns it for a turn, and the
// hammer puts it out of action for good.
class GreenSlimeParent : public BlockInterface {
 public:
  bool CanBreeding = true;
  bool isCrushed = false;
  std::vector<Ref<GreenSlimeChild>> listSimeChild;

  bool EnableBoosterHammer() const override { return !isCrushed; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return false; }
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
  void CrushByBooster(BoosterType boosterType);
  // Its step of the turn.
  void Breeding();

 private:
  static constexpr std::string_view IdleAnimationName = "Obstacle_Slime_body_idle";

  Routine DoBreeding();
  std::vector<Ref<Slot>> FindAvailableSlot() const;
  Routine ShowParentBreedingEffect();
  Routine ShowGrowth(Ref<Slot> target);
  void MakeChild(Ref<Slot> target);
  Routine StunnedByCrush();
  Routine EndStun();
  Routine CrushByMagicHammer();

  bool isEffecting = false;  // The start of the stun is playing.
  Ref<SceneObject> objCrushedEffect;
  Ref<SceneObject> objDeathLoopEffect;
};

}  // namespace Fizzgrove
