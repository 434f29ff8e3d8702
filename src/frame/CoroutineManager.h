#pragma once

#include "frame/ICoroutineManager.h"

namespace Fizzgrove {

// The one routine runner, on an object that lasts for the whole run.
class CoroutineManager : public Behaviour, public ICoroutineManager {
 public:
  static CoroutineManager& Instance();

  RoutineHandle Coroutine(Routine routine) override { return StartRoutine(std::move(routine)); }
  void Awake() override;

 private:
  static inline Ref<CoroutineManager> instance_;
};

}  // namespace Fizzgrove
