#pragma once

#include <map>

#include "board/blocks/BlockInterface.h"
#include "frame/Side.h"

namespace Fizzgrove {

// One cell of a thread that joins two cloth buttons. A button loses a level to each hit; after its last its threads
// are unpicked cell by cell, and a button that loses its last thread breaks whole.
class Yarn : public BlockInterface {
 public:
  int clothButtonLevel = 0;  // 0 for a piece of thread.

  bool EnableBoosterHammer() const override { return clothButtonLevel > 0; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return clothButtonLevel > 0; }
  void BlockCrush(int fromCrushId, int subId) override;

  // Draws the thread from the cell's centre to that side.
  void CreateYarn(Side side);
  void CreateClothButton(int level);
  void SetSideYarn(Side side, Ref<Yarn> yarn);
  void RemoveYarnPath(Side side);
  void CrushClothButtonAllLevel();

 private:
  Routine ProcessCrushClothButton();
  Routine ProcessRemoveYarnPath(Side side);
  Routine ProcessCrushClothButtonAllLevel();
  void SnapThread(Side side);
  void RemoveButtons();
  void DestroyBlock();

  std::map<int, Ref<SceneObject>> dicClothButton;
  std::map<Side, Ref<Yarn>> dicYarn;
  std::map<Side, Ref<SceneObject>> dicYarnImg;
};

}  // namespace Fizzgrove
