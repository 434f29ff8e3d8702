#pragma once

#include <map>
#include <string>

#include "board/blocks/BlockInterface.h"
#include "frame/Side.h"

namespace Fizzgrove {

// One piece of a ribbon chain. Hits cut its knots, and once the chain has no knot left it rolls up piece by piece.
class Ribbon : public BlockInterface {
 public:
  bool CanRemoveRibbon = false;
  bool checkRemove = false;  // The removal has reached this piece.
  std::string curRibbonName;
  int knotLevel = 0;
  Ref<Ribbon> nextRibbon;
  Ref<Ribbon> prevRibbon;
  Side startDir = Side::Null;  // Where the removal came from.

  bool EnableBoosterHammer() const override { return knotLevel > 0; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return knotLevel > 0; }
  void Initialize() override {}
  // The shapes are "H", "V", the corners "TL", "TR", "BL", "BR", and the ends "ST", "SB", "SL", "SR".
  void Initialize(const std::string& ribbonName);
  void CreateKnot(int level, const std::string& ribbonName);
  void BlockCrush(int fromCrushId, int subId) override;
  // The neighbour along the chain that is not `start`.
  Ref<Ribbon> GetOtherRibbon(Ref<Ribbon> start) const;

  void OnDestroy() override;

 private:
  Routine RemoveKnotEffect();
  Routine RemoveRibbonEffect();
  void RemoveNextRibbon();
  void RemoveCurrentRibbon();
  Side GetDirectionStartEffect(const Ribbon& neighbour) const;

  std::map<int, Ref<SceneObject>> dicKnot;
  Sound loopSound;
};

}  // namespace Fizzgrove
