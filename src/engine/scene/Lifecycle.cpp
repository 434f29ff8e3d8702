/*
 * Turns the active and enabled switches into hook calls, and runs the per-frame hooks from sorted
 * lists. A change of switches first marks a whole tree, then refreshes the changed behaviours,
 * which wakes, enables or disables them. A newly enabled behaviour waits in `unstarted` until
 * RunStarts enters it in its phase lists. Destroyed objects and behaviours move to the graveyard,
 * so raw pointers held during the frame stay good until FreeDestroyed purges the lists and frees
 * them.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Forever.h"
#include "engine/core/Scheduler.h"

namespace engine {

// The enabled behaviours that have one per-frame hook, in creation order. Joining and leaving take effect between
// rounds.
class PhaseList {
 public:
  using Hook = void (Behaviour::*)();

  static std::array<PhaseList, 4> All() {
    return {PhaseList(Behaviour::kFixedUpdate), PhaseList(Behaviour::kUpdate), PhaseList(Behaviour::kLateUpdate),
            PhaseList(Behaviour::kLayOut)};
  }

  void Offer(Behaviour& behaviour) {
    // A behaviour switched off and on again between rounds still has its bit and its place, so it
    // is not entered twice.
    if (!(behaviour.phases_ & phase_) || (behaviour.listed_ & phase_)) return;
    behaviour.listed_ |= phase_;
    joining_.push_back(&behaviour);
  }

  void Run(Hook hook, bool newestFirst = false) {
    // Joiners are merged before the loop, not in it, since a hook that enables another behaviour
    // would otherwise shift the members under the loop.
    if (!joining_.empty() || sawIdle_) Tidy();
    for (std::size_t step = 0; step < members_.size(); ++step) {
      Behaviour* behaviour = members_[newestFirst ? members_.size() - 1 - step : step];
      if (behaviour->live_) {
        Errors::Guard([=] { (behaviour->*hook)(); });
      } else {
        sawIdle_ = true;
      }
    }
  }

  void Tidy() {
    for (Behaviour* behaviour : joining_) {
      // With members of serials 3, 7 and 9, a joiner of serial 5 lands before 7, however late it
      // was enabled.
      members_.insert(std::ranges::upper_bound(members_, behaviour->serial_, {}, &Behaviour::serial_), behaviour);
    }
    joining_.clear();
    std::erase_if(members_, [this](Behaviour* behaviour) {
      if (!behaviour->live_) behaviour->listed_ &= ~phase_;
      return !behaviour->live_;
    });
    sawIdle_ = false;
  }

 private:
  explicit PhaseList(Behaviour::Phase phase) : phase_(phase) {}

  Behaviour::Phase phase_;
  std::vector<Behaviour*> members_, joining_;
  bool sawIdle_ = false;
};

namespace {

// Indexes World::phases, so the order must match PhaseList::All.
enum PhaseIndex { kFixed, kUpdate, kLate, kLayout };

struct World {
  std::array<PhaseList, 4> phases = PhaseList::All();
  std::vector<Ref<Behaviour>> unstarted;
  std::vector<std::unique_ptr<Object>> graveyard;
};

}  // namespace

void Lifecycle::Propagate(SceneObject& object, std::vector<Behaviour*>& changed) {
  const bool active = object.activeSelf_ && !object.dying_ && (!object.parent_ || object.parent_->active_);
  // Apart from their own switches, children depend on this flag alone, so an unchanged flag ends
  // the walk: under an inactive parent, switching a child changes nothing.
  if (std::exchange(object.active_, active) == active) return;
  for (const auto& behaviour : object.behaviours_) changed.push_back(behaviour.get());
  for (SceneObject* child : object.children_) Propagate(*child, changed);
}

void Lifecycle::Refresh(std::span<SceneObject* const> roots) {
  std::vector<Behaviour*> changed;
  // The flags of all the trees are settled before the first hook runs, so hooks see the new state
  // throughout.
  for (SceneObject* root : roots) Propagate(*root, changed);
  // Routines end first, so that a hook which activates the object again cannot bring them back.
  for (Behaviour* behaviour : changed) {
    if (!behaviour->object_->active_) behaviour->StopAllRoutines();
  }
  // Contexts wake ahead of the others; the loop after this one normally finds their live_ already
  // right and passes over them.
  for (Behaviour* behaviour : changed) {
    if (!behaviour->woken_ && behaviour->WakesFirst()) Refresh(*behaviour);
  }
  for (Behaviour* behaviour : changed) Refresh(*behaviour);
}

void Lifecycle::Refresh(SceneObject& root) { Refresh(std::array{&root}); }

void Lifecycle::Refresh(Behaviour& behaviour) {
  const auto present = [&behaviour] { return behaviour.object_->active_ && !behaviour.dying_; };
  if (present() && !std::exchange(behaviour.woken_, true)) {
    behaviour.waking_ = true;  // OnEnable must not run before Awake has returned.
    Errors::Guard([&] { behaviour.Awake(); });
    behaviour.waking_ = false;
  }
  // Asked anew, because Awake may have deactivated or destroyed its object.
  const bool live = present() && behaviour.enabled_ && !behaviour.waking_;
  // Set before the hook runs, so that a nested call from within the hook sees the new state.
  if (live == std::exchange(behaviour.live_, live)) return;
  if (!live) return Errors::Guard([&] { behaviour.OnDisable(); });
  if (behaviour.started_) {
    Enlist(behaviour);
  } else {
    // RunStarts enlists it later, which keeps updates from running before Start. If it is enabled
    // twice before then, it is queued twice, and started_ drops the second entry.
    Forever<World>().unstarted.emplace_back(&behaviour);
  }
  Errors::Guard([&] { behaviour.OnEnable(); });
}

void Lifecycle::Enlist(Behaviour& behaviour) {
  for (PhaseList& phase : Forever<World>().phases) phase.Offer(behaviour);
}

// In the order of the subtree, each object's own before its children's, without listing the objects first: a pool
// asks this at every spawn and despawn.
std::vector<Behaviour*> Lifecycle::BehavioursOf(const SceneObject& root) {
  std::vector<Behaviour*> behaviours;
  const auto add = [&behaviours](const auto& add, const SceneObject& object) -> void {
    for (const auto& behaviour : object.behaviours_) behaviours.push_back(behaviour.get());
    for (const SceneObject* child : object.children_) add(add, *child);
  };
  add(add, root);
  return behaviours;
}

void Lifecycle::RunDestroyHooks(Behaviour& behaviour) {
  // With dying_ set, Refresh finds it absent and calls OnDisable if it was live, ahead of
  // OnDestroy.
  if (std::exchange(behaviour.dying_, true)) return;
  Refresh(behaviour);
  if (behaviour.woken_) Errors::Guard([&] { behaviour.OnDestroy(); });
}

void Lifecycle::Retire(Behaviour& behaviour) {
  behaviour.StopAllRoutines();
  Scheduler::StopOwnedBy(behaviour, Scheduler::Kind::Level);
  behaviour.live_ = false;
  behaviour.Retire();
}

void Lifecycle::Destroy(SceneObject& root) {
  if (std::exchange(root.dying_, true)) return;
  // The dying root makes the whole tree inactive, so the OnDisable hooks run here, before the
  // first OnDestroy.
  Refresh(root);
  for (Behaviour* behaviour : BehavioursOf(root)) {
    // A hook may take a descendant out, as a despawn does, but not one whose own destroy hooks have begun.
    if (!behaviour->object_->IsInside(root)) continue;
    // SetParent refuses a dying object, so from here on a hook cannot move this one elsewhere.
    behaviour->object_->dying_ = true;
    RunDestroyHooks(*behaviour);
  }
  for (Behaviour* behaviour : BehavioursOf(root)) Retire(*behaviour);
  if (!root.IsAlive()) return;  // A hook has destroyed an ancestor.
  std::erase(root.Siblings(), &root);
  for (SceneObject* object : root.Subtree(true)) {
    object->dying_ = true;
    object->Retire();
    Forever<World>().graveyard.emplace_back(object);
  }
}

void Lifecycle::Destroy(Behaviour& behaviour) {
  if (behaviour.dying_) return;
  RunDestroyHooks(behaviour);
  Retire(behaviour);
  auto& siblings = behaviour.object_->behaviours_;
  const auto place = std::ranges::find(siblings, &behaviour, &std::unique_ptr<Behaviour>::get);
  Forever<World>().graveyard.push_back(std::move(*place));
  siblings.erase(place);
}

void Lifecycle::RunStarts() {
  auto& unstarted = Forever<World>().unstarted;
  // A start may create more to be started, so the list grows under the loop.
  for (std::size_t index = 0; index < unstarted.size(); ++index) {  // NOLINT(modernize-loop-convert)
    Behaviour* behaviour = unstarted[index].get();
    // One disabled before its start is dropped here, and queued again when it is next enabled.
    if (!behaviour || !behaviour->live_ || std::exchange(behaviour->started_, true)) continue;
    Enlist(*behaviour);
    Errors::Guard([=] { behaviour->Start(); });
  }
  unstarted.clear();
}

void Lifecycle::RunFixedUpdates() { Forever<World>().phases[kFixed].Run(&Behaviour::FixedUpdate); }
void Lifecycle::RunUpdates() { Forever<World>().phases[kUpdate].Run(&Behaviour::Update); }
void Lifecycle::RunLateUpdates() { Forever<World>().phases[kLate].Run(&Behaviour::LateUpdate); }
void Lifecycle::RunLayout() { Forever<World>().phases[kLayout].Run(&Behaviour::LayOut, true); }

void Lifecycle::FreeDestroyed() {
  auto& world = Forever<World>();
  if (world.graveyard.empty()) return;
  // The lists hold raw pointers, so the dead must leave them before their memory goes.
  for (PhaseList& phase : world.phases) phase.Tidy();
  // Moved out first, so that anything destroyed by these destructors goes into a fresh graveyard.
  const auto dead = std::exchange(world.graveyard, {});
}

}  // namespace engine
