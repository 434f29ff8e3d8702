#pragma once

#include <string>
#include <string_view>

#include "level/CollectBlockType.h"

namespace Fizzgrove {

// One goal of a level. The code is kept as written, because a variant ("O2.3") names its own picture while it counts
// as its kind. An empty code is no goal.
struct MapDataCollectBlock {
  std::string blockType;
  int count = 0;
  // The code of the picture that shows it, when the level's boards chose one; else the code itself names it.
  std::string picture;

  const std::string& PictureCode() const { return picture.empty() ? blockType : picture; }

  CollectBlockType GetCollectBlockType() const { return GetCollectBlockTypeFromString(blockType); }

  // "code:count"; empty when there is nothing to collect.
  std::string GetJsonFormat() const;

  // Null for a code that names no kind.
  static CollectBlockType GetCollectBlockTypeFromString(std::string_view code);

  // The plain code of a kind; "N1" for kinds that have none.
  static std::string CollectBlockTypePrimitive(CollectBlockType type);
};

}  // namespace Fizzgrove
