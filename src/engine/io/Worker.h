#pragma once

#include <functional>
#include <memory>

#include "engine/core/Routine.h"

namespace engine {

// Work done beside the frame, on one thread of its own, one job after another in the order given. A job must touch
// only what it holds, and must not hold the last reference to anything of the game's. What it logs is kept, and
// written on the main thread by Tell(). Leaving the program does not wait for a job under way.
struct JobState;
class Job : public Underway<Job, JobState> {
 public:
  using Underway::Underway;

  bool IsDone() const;
  // Waits for it on this thread as long as a frame can afford: until it ends in lockstep, so that a run stays the same
  // from one time to the next, and otherwise a moment, enough for small work. Not at all while the worker is held.
  void Settle() const;
  // Once it is done, writes what it logged, in order, and only once. On the main thread.
  void Tell() const;
};

namespace Worker {

Job Run(std::function<void()> work);
// While held, the worker starts no further job, and Settle() does not wait: a test steps frames while it knows that a
// job is unfinished.
void Hold(bool held);

}  // namespace Worker
}  // namespace engine
