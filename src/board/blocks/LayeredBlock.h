#pragma once

#include <vector>

#include "board/blocks/BlockInterface.h"

namespace Fizzgrove {

// A block of up to three layers, which loses one in each board event that hits it. Its block types run from one hit
// point upwards. Attributes: level, levelSprites.
class LayeredBlock : public BlockInterface {
 public:
  int level = 1;

  bool EnableBoosterHammer() const override { return true; }
  bool CanBeCrushedByNearSlot() const override { return true; }

  void Configure(const Properties& properties) override;

 protected:
  static constexpr float kCrumbSeconds = 1;  // For which a broken block must stay, to show its crumbs.

  void ShowLevel();
  // Takes off a layer and shows what is left.
  void LoseLayer();

  std::vector<const Sprite*> levelSprites;
};

}  // namespace Fizzgrove
