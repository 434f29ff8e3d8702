#pragma once

#include <bit>
#include <cstdint>

namespace engine {

// Folds a value into a running hash: the same values in the same order give the same hash, and nearly any change to one
// of them a different one. For telling frames apart, not for what an adversary chooses.
constexpr std::uint64_t MixHash(std::uint64_t hash, std::uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15 + (hash << 12) + (hash >> 4);
  return hash * 0xbf58476d1ce4e5b9;
}

constexpr std::uint64_t HashBits(float value) { return std::bit_cast<std::uint32_t>(value); }

}  // namespace engine
