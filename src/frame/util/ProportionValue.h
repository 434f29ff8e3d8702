#pragma once

#include <stdexcept>

#include "frame/Prelude.h"

namespace Fizzgrove {

// A value and its chance, for a weighted choice among several whose proportions add up to 1.
template <class T>
struct ProportionValue {
  double Proportion = 0;
  T Value{};

  static ProportionValue Create(double proportion, T value) { return {proportion, std::move(value)}; }

  // Throws when the draw passes every value.
  static T ChooseByRandom(const auto& collection) {
    double draw = Random::Rules().Value();
    for (const ProportionValue& entry : collection) {
      if (draw < entry.Proportion) return entry.Value;
      draw -= entry.Proportion;
    }
    throw std::logic_error("The proportions in the collection do not add up to 1.");
  }
};

}  // namespace Fizzgrove
