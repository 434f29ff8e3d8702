#pragma once

#include <array>
#include <string>

namespace Fizzgrove {

// The kinds of booster. The values below Max index the player's stock and are stored: do not renumber them.
enum class BoosterType {
  Hammer,
  CandyPack,
  Shuffle,
  HBomb,
  VBomb,
  PrePlusMove,
  PreHBomb,
  PreSimpleBomb,
  Max,
  Move5,  // Five bought moves; only reports use it.
  Move1,  // One bought move; only reports use it.
  NONE,
};

inline constexpr int kBoosterTypeCount = static_cast<int>(BoosterType::Max);

// The member's name, as reports and preference keys spell it.
inline std::string ToString(BoosterType type) {
  constexpr std::array kNames{"Hammer",   "CandyPack",     "Shuffle", "HBomb", "VBomb", "PrePlusMove",
                              "PreHBomb", "PreSimpleBomb", "Max",     "Move5", "Move1", "NONE"};
  return kNames.at(static_cast<int>(type));
}

}  // namespace Fizzgrove
