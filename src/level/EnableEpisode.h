#pragma once

#include <map>

#include "level/ChipType.h"
#include "level/CollectBlockType.h"
#include "level/IBlockType.h"

// The first episode in which each kind of block, chip and goal may appear in a level.
namespace Fizzgrove {

struct EnableEpisodeBlockType {
  static const std::map<IBlockType, int> dictEnableEpisode;
  // Blocks are not held back at present, whatever the table says.
  static bool IsEnable(IBlockType /*blockType*/, int /*episodeNo*/) { return true; }
};

struct EnableEpisodeChip {
  static const std::map<ChipType, int> dictEnableEpisode;
  static bool IsEnable(ChipType chipType, int episodeNo);
};

struct EnableEpisodeCollect {
  static const std::map<CollectBlockType, int> dictEnableEpisode;
  static bool IsEnable(CollectBlockType collectType, int episodeNo);
};

}  // namespace Fizzgrove
