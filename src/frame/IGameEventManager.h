#pragma once

#include <typeindex>

#include "frame/GameEvents.h"
#include "frame/Prelude.h"

namespace Fizzgrove {

// The event bus. Fire calls at once, in the order of registration, the handlers that its event class had when it began.
//
//   Inject<IGameEventManager> events_;
//   events_->RegisterEvent(this, &PartyTimeManager::OnLevelClear);  // void OnLevelClear(const LevelClearEvent&)
//   events_->Fire(LevelClearEvent{level});
class IGameEventManager {
 public:
  virtual ~IGameEventManager() = default;

  // A handler that is registered already moves to the end.
  template <class T>
  void RegisterEvent(Action<const T&> callback) {
    UnregisterEvent<T>(callback);
    HandlersOf<T>().Add(std::move(callback));
  }
  template <class T>
  void UnregisterEvent(const Action<const T&>& callback) {
    HandlersOf<T>().Remove(callback);
  }
  template <class T>
  void Fire(const T& eventArgs) {
    HandlersOf<T>()(eventArgs);
  }

  template <class Owner, class Class, class T>
  void RegisterEvent(Owner* owner, void (Class::*method)(const T&)) {
    RegisterEvent<T>({owner, method});
  }
  template <class Owner, class Class, class T>
  void UnregisterEvent(Owner* owner, void (Class::*method)(const T&)) {
    UnregisterEvent<T>({owner, method});
  }

 protected:
  // Where the handlers of an event class are kept; null until they are first asked for.
  virtual std::shared_ptr<void>& EntryOf(std::type_index eventClass) = 0;

 private:
  template <class T>
  Event<const T&>& HandlersOf() {
    std::shared_ptr<void>& entry = EntryOf(typeid(T));
    if (!entry) entry = std::make_shared<Event<const T&>>();
    return *static_cast<Event<const T&>*>(entry.get());
  }
};

}  // namespace Fizzgrove
