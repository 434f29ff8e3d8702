#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Runs routines for services that are not behaviours. They go on across scene changes.
class ICoroutineManager {
 public:
  virtual ~ICoroutineManager() = default;

  // Runs the routine to its first wait.
  virtual RoutineHandle Coroutine(Routine routine) = 0;
  void Stop(RoutineHandle routine) const { routine.Stop(); }

  Wait WaitForOneSecond() const { return WaitSeconds(1); }
  Wait WaitForEndOfFrame() const { return WaitEndOfFrame(); }
  Wait WaitForFixedUpdate() const { return WaitFixedStep(); }
};

}  // namespace Fizzgrove
