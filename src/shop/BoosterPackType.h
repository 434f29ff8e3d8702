/*
 * Names the booster packs and turns each name into the preference key that records its purchase.
 */
#pragma once

#include <array>
#include <string>

namespace Fizzgrove {

enum class BoosterPackType {
  CandyPack,
  Hammer,
  HBomb,
  VBomb,
  ChristmasPack_1,
  ChristmasPack_2,
  ValentinePack_1,
  ValentinePack_2,
  CandyPack2,
};

// Must keep the enum's order, since ToString uses the value as index: HBomb is 2. The names are
// part of stored keys, so renaming one loses its bought mark.
inline constexpr std::array kBoosterPackNames = {"CandyPack",       "Hammer",          "HBomb",
                                                 "VBomb",           "ChristmasPack_1", "ChristmasPack_2",
                                                 "ValentinePack_1", "ValentinePack_2", "CandyPack2"};

inline std::string ToString(BoosterPackType type) { return kBoosterPackNames.at(static_cast<size_t>(type)); }

// The plain preference that holds 1 once the pack has been bought.
inline std::string BoughtKeyOf(BoosterPackType type) { return "BuyBoosterV2" + ToString(type); }

}  // namespace Fizzgrove
