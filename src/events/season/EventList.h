#pragma once

#include <memory>
#include <vector>
#include "events/season/EventConstants.h"

namespace Fizzgrove {

// Owns one object for each season event, and finds it by key or by class.
template <class Entry>
class EventList {
 public:
  // Null when the event has no entry.
  Entry* GetDataKey(EventConstants::eEventKey key) const {
    for (const auto& entry : listSDatas) {
      if (entry->KEY() == key) return entry.get();
    }
    return nullptr;
  }

  template <class T>
  T* GetData() const {
    for (const auto& entry : listSDatas) {
      if (T* found = dynamic_cast<T*>(entry.get())) return found;
    }
    return nullptr;
  }

 protected:
  std::vector<std::unique_ptr<Entry>> listSDatas;
};

}  // namespace Fizzgrove
