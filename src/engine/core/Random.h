#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

// A stream of random numbers. One seed feeds four separate streams, so that a new particle changes no board.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  static Random& Rules();     // Whatever decides the game: chips, targets, prizes.
  static Random& Visuals();   // Whatever is only seen or heard.
  static Random& Services();  // Identifiers, sampling, the choice of ads.
  static Random& Bot();
  static void Seed(std::uint64_t seed);

  std::uint64_t Next();
  // In [0, 1).
  float Value();
  // `max` is never drawn; an empty range gives `min`.
  int Range(int min, int max);
  float Range(float min, float max) { return Lerp(min, max, Value()); }
  Vec2 InsideUnitCircle();
  // In the usual 8-4-4-4-12 form.
  std::string Guid();

  // `items` must not be empty.
  decltype(auto) Pick(auto&& items) { return items[Range(0, static_cast<int>(std::size(items)))]; }
  void Shuffle(auto& items) {
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
      std::swap(items[last], items[Range(0, last + 1)]);
    }
  }

 private:
  std::uint64_t state_;
};

}  // namespace engine
