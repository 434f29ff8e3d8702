#pragma once

#include <initializer_list>
#include <unordered_map>
#include <utility>

namespace Fizzgrove {

// A table keyed by the values of an enumeration.
template <class T>
class DictEnumKeyGenericVal : public std::unordered_map<int, T> {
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
