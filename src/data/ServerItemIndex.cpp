/*
 * Turns a reward item into text; 5, which has no member, comes out as "5".
 */
#include "data/ServerItemIndex.h"

#include "engine/core/EnumNames.h"

namespace Fizzgrove {

std::string ToString(ServerItemIndex item) {
  const std::string_view name = engine::EnumName(item);
  return name.empty() ? std::to_string(static_cast<int>(item)) : std::string(name);
}

}  // namespace Fizzgrove
