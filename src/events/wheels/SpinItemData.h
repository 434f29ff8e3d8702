#pragma once

namespace Fizzgrove {

struct PacketDataChristmasRoulette;

// One slice of a season's discount wheel.
struct SpinItemData {
  int discount;  // Percent.
  int prob;      // Its weight in the draw.

  constexpr SpinItemData(int discount, int prob) : discount(discount), prob(prob) {}
  explicit SpinItemData(const PacketDataChristmasRoulette& row);
};

}  // namespace Fizzgrove
