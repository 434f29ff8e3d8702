#pragma once

#include "engine/core/Routine.h"

namespace engine {

// Steps the routines, in the order in which they were started. Only the engine calls it.
class Scheduler {
 public:
  enum class Kind { Plain, Level };
  enum class Phase { Update, FixedStep, EndOfFrame };

  static RoutineHandle Start(Ref<Object> owner, Routine routine, Kind kind);
  static void Step(Phase phase);
  static void StopOwnedBy(const Object& owner, Kind kind);
  // Drops the routines that have ended or lost their object. Comes before the frame's frees, so that the destructors of
  // their locals still find their object's memory.
  static void Sweep();
  // Runs what AnswerLater was given before this frame.
  static void DeliverAnswers();

  class Task;
};

}  // namespace engine
