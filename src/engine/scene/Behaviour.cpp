/*
 * Gives behaviours their enabled state, routines and delayed calls, and offers the functions that
 * destroy objects and behaviours. Lifecycle and Scheduler do the actual work.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/Lifecycle.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

// Takes its parameters by value, since the routine outlives the call that starts it.
Routine CallAfter(float seconds, Action<> action) {
  co_await WaitSeconds(seconds);
  action();
}

}  // namespace

void Behaviour::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before waking, the flag is just stored.
  if (woken_) Lifecycle::Refresh(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  const RoutineHandle handle = engine::StartRoutine(this, std::move(routine));
  // On an inactive object the routine is stopped at once, and so is an Invoke.
  if (!object_->ActiveInHierarchy()) handle.Stop();
  return handle;
}

RoutineHandle Behaviour::Invoke(float delaySeconds, Action<> action) {
  return StartRoutine(CallAfter(delaySeconds, std::move(action)));
}

void Behaviour::StopAllRoutines() { Scheduler::StopOwnedBy(*this, Scheduler::Kind::Plain); }

void Behaviour::OnClick(std::string_view buttonPath, Action<> handler) const {
  Require<Button>(buttonPath)->onClick.Add(std::move(handler));
}

void Destroy(Ref<SceneObject> object) {
  if (object) Lifecycle::Destroy(*object);
}

void Destroy(Ref<SceneObject> object, float delaySeconds) {
  // The reference is tested again after the wait, in Destroy.
  StartRoutine(object, CallAfter(delaySeconds, {object, [object] { Destroy(object); }}));
}

void DestroyBehaviour(Ref<Behaviour> behaviour) {
  if (behaviour) Lifecycle::Destroy(*behaviour);
}

}  // namespace engine
