/*
 * Keeps a block's level, picture and block type in step as its layers go. Derived blocks call
 * LoseLayer for each hit they accept, then read level to see whether the block is finished.
 */
#include "board/blocks/LayeredBlock.h"

#include "board/Slot.h"
#include "board/spawn/SpawnStringEffect.h"

namespace Fizzgrove {

void LayeredBlock::Configure(const Properties& properties) {
  BlockInterface::Configure(properties);
  properties.Read("level", level);
  properties.Read("levelSprites", levelSprites);
}

void LayeredBlock::ShowLevel() {
  Require("Body")->SetActive(level > 0);
  // Level 3 shows sprite 2 and level 1 shows sprite 0; at() throws if the level data gives fewer
  // sprites than levels.
  if (level > 0) Require<SpriteRenderer>("Picture")->SetSprite(levelSprites.at(level - 1));
}

void LayeredBlock::LoseLayer() {
  --level;
  ShowLevel();
  Require<ParticleSystem>("Crumbs")->Play();
  // The last layer leaves blockType at its one-hit value, which Dig::Break still reads.
  if (level <= 0) return;
  Get<Animator>()->SetTrigger("SetLevelDown");
  blockType = blockType + -1;
  slot->SetBlock(this);  // Records the new type in the level data.
}

}  // namespace Fizzgrove
