/*
 * Stores one type-erased entry for each event class, looked up by its type.
 */
#pragma once

#include <unordered_map>

#include "frame/IGameEventManager.h"

namespace Fizzgrove {

// The project's one event bus.
class GameEventManager : public IGameEventManager {
 protected:
  // An unknown class gets an empty entry, returned by reference so the caller can fill it in
  // place.
  std::shared_ptr<void>& EntryOf(std::type_index eventClass) override { return eventTable_[eventClass]; }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> eventTable_;
};

}  // namespace Fizzgrove
