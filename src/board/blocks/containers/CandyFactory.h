#pragma once

#include <vector>

#include "board/blocks/BlockInterface.h"
#include "play/BoosterType.h"

namespace Fizzgrove {

// A jam jar that crushes beside it fill. Once full it waits for the factories' phase of the turn and throws jam at
// random chips, which take its colour. Nothing removes it.
class CandyFactory : public BlockInterface {
 public:
  bool completeBombCandyFactory = true;  // No throw is due or under way.
  int CreateCount = 3;                   // Fills for one throw.
  int needCreateCandyCount = 0;          // Fills still missing.
  int SpewCandyCount = 3;
  int SpewCandyID = 5;

  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return true; }
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
  // The hammer and the candy pack make it throw without filling, and twice as much.
  void SpewCandyByBooster(BoosterType boosterType);

  void Configure(const Properties& properties) override;
  void OnDestroy() override;

 private:
  void CrushedByNearSlot();
  void SetMissingFills(int count);
  std::vector<Ref<Slot>> FindTargets() const;
  Routine SpreadJam(bool isExplode, bool beInterval);
  Routine ThrowJam(int drops, bool beInterval);
  Routine ThrowJamDrop(Ref<Slot> targetSlot);

  std::vector<Ref<SceneObject>> listObjDropEffect;
  int throwsUnderWay_ = 0;
};

}  // namespace Fizzgrove
