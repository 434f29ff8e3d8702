#pragma once

#include <utility>
#include <vector>

#include "level/BoardPosition.h"

namespace Fizzgrove {

// A few values keyed by cell. It keeps the order in which they were added, because the level text is written in it.
template <typename T>
class PositionMap {
 public:
  using Entry = std::pair<BoardPosition, T>;

  // Null when the cell has no value.
  const T* Find(BoardPosition cell) const {
    for (const Entry& entry : entries_) {
      if (entry.first == cell) return &entry.second;
    }
    return nullptr;
  }
  T* Find(BoardPosition cell) { return const_cast<T*>(std::as_const(*this).Find(cell)); }
  bool contains(BoardPosition cell) const { return Find(cell) != nullptr; }

  // Adds a default value when the cell has none.
  T& operator[](BoardPosition cell) {
    T* found = Find(cell);
    return found ? *found : entries_.emplace_back(cell, T()).second;
  }

  void erase(BoardPosition cell) {
    std::erase_if(entries_, [cell](const Entry& entry) { return entry.first == cell; });
  }
  void clear() { entries_.clear(); }

  bool empty() const { return entries_.empty(); }
  auto size() const { return entries_.size(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace Fizzgrove
