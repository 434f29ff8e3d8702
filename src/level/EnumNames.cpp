/*
 * Turns the values of four level enumerations into text through one shared template that looks the
 * name up.
 */
#include "engine/core/EnumNames.h"

#include "level/ChipType.h"
#include "level/CollectBlockType.h"
#include "level/GoalTarget.h"
#include "level/IBlockType.h"

namespace Fizzgrove {
namespace {

// A value without a member is written as its number.
template <auto kLast>
std::string NameOf(decltype(kLast) value) {
  // The range starts at -1 because two of the enumerations have a member there. Members placed
  // after kLast would come out as numbers.
  const std::string_view name = engine::EnumName<-1, static_cast<int>(kLast)>(value);
  return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

}  // namespace

std::string ToString(GoalTarget value) { return NameOf<GoalTarget::Max>(value); }
std::string ToString(ChipType value) { return NameOf<ChipType::Empty>(value); }
std::string ToString(CollectBlockType value) { return NameOf<CollectBlockType::Max>(value); }
std::string ToString(IBlockType value) { return NameOf<IBlockType::NumberChocolate_6>(value); }

}  // namespace Fizzgrove
