#pragma once

#include <initializer_list>
#include <unordered_map>
#include <utility>

#include "frame/Singleton.h"

namespace Fizzgrove {

// Hashes and compares keys as the plain numbers that they are.
class IntKeyComparer : public Singleton<IntKeyComparer> {
 public:
  static bool Equals(int x, int y) { return x == y; }
  static int GetHashCode(int x) { return x; }

  bool operator()(int x, int y) const { return Equals(x, y); }
  std::size_t operator()(int x) const { return GetHashCode(x); }
};

// A table keyed by the values of an enumeration.
template <class T>
class DictEnumKeyGenericVal : public std::unordered_map<int, T, IntKeyComparer, IntKeyComparer> {
 public:
  struct Entry {
    Entry(auto key, T value) : key(static_cast<int>(key)), value(std::move(value)) {}
    int key;
    T value;
  };

  DictEnumKeyGenericVal() = default;
  DictEnumKeyGenericVal(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) this->emplace(entry.key, entry.value);
  }

  bool ContainsKey(auto keyValue) const { return this->contains(static_cast<int>(keyValue)); }
  // Throws std::out_of_range for a key that it does not hold.
  const T& Get(auto keyValue) const { return this->at(static_cast<int>(keyValue)); }
};

}  // namespace Fizzgrove
