/*
 * Lends out instances of templates and takes them back for reuse. Each template has a shelf of
 * idle, inactive instances; Lend takes one from its front or builds one, records a loan, places
 * the instance and only then activates it. Despawn goes the other way: it ends the loan, runs the
 * hooks, deactivates the instance and puts it at the back of its shelf. Woken pools share one
 * registry by name.
 */
#include "engine/scene/Pool.h"

#include <algorithm>

#include "engine/core/Forever.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/Properties.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

auto& PoolsByName() { return Forever<std::map<std::string, Ref<Pool>, std::less<>>>(); }

// Parts that have never woken have nothing to set up or put away.
void Broadcast(const SceneObject& instance, void (Behaviour::*hook)()) {
  // The list is taken before the first hook, so IsAlive must pass over those that an earlier hook
  // destroyed.
  for (Behaviour* behaviour : Lifecycle::BehavioursOf(instance)) {
    if (behaviour->IsAlive() && Lifecycle::HasWoken(*behaviour)) Errors::Guard([=] { (behaviour->*hook)(); });
  }
}

}  // namespace

Ref<Pool> Pool::Named(std::string_view name) {
  const auto found = PoolsByName().find(name);
  return found == PoolsByName().end() ? Ref<Pool>() : found->second;
}

int Pool::Count() { return static_cast<int>(PoolsByName().size()); }

Ref<Pool> Pool::Of(Ref<SceneObject> instance) { return instance ? instance->pool_ : Ref<Pool>(); }

void Pool::Configure(const Properties& properties) {
  properties.Read("pool", name_);
  for (const Properties& row : properties.Rows())
    prewarm_.emplace_back(row.Get<std::string>("template"), row.Get("count", 1));
}

void Pool::Awake() {
  if (name_.empty()) name_ = object()->name;
  // Of two pools with one name, the one that woke last is found; OnDestroy therefore removes the
  // entry only if it is its own.
  PoolsByName()[name_] = this;
  for (const auto& [templateName, count] : prewarm_) Prewarm(templateName, count);
}

void Pool::OnDestroy() {
  if (Named(name_).get() == this) PoolsByName().erase(name_);
  // Lent instances may lie under other parents and would outlive the pool; those on the shelves
  // are its children.
  for (const auto instance : Spawned()) Destroy(instance);
}

Pool::Shelf& Pool::ShelfOf(std::string_view templateName) {
  const auto found = shelves_.find(templateName);
  // Loans keep pointers to shelves, which stay good because adding to a std::map moves no element.
  return found != shelves_.end() ? found->second : shelves_[std::string(templateName)];
}

Ref<SceneObject> Pool::Build(std::string_view templateName) {
  SceneObject& instance = LayoutBuilder::Build(LayoutLibrary::Get().Template(templateName), object());
  // Set directly, without a Refresh, so that nothing wakes before SetActive(true) in Lend.
  instance.activeSelf_ = false;
  instance.pool_ = this;
  return &instance;
}

// Counts the shelf only, not the loans: with 5 on the shelf, a count of 20 builds 15 more.
void Pool::Prewarm(std::string_view templateName, int count) {
  Shelf& shelf = ShelfOf(templateName);
  while (std::ssize(shelf) < count) shelf.push_back(Build(templateName));
}

Ref<SceneObject> Pool::Lend(std::string_view templateName, Ref<SceneObject> parent, const Vec2* position) {
  Shelf& shelf = ShelfOf(templateName);
  while (!shelf.empty() && !shelf.front()) shelf.pop_front();
  if (shelf.empty()) shelf.push_back(Build(templateName));
  const Ref<SceneObject> instance = shelf.front();
  shelf.pop_front();
  std::erase_if(loans_, [](const Loan& loan) { return !loan.instance; });
  // Recorded before activation, so that a hook can already despawn the instance.
  loans_.push_back({instance, &shelf, {}});

  instance->SetParent(parent ? parent : Ref(object()), false);
  instance->SetAsLastSibling();
  LayoutBuilder::Place(*instance);
  if (position) instance->SetPosition(*position);
  instance->SetActive(true);
  if (instance) Broadcast(*instance, &Behaviour::OnSpawned);
  return instance;
}

Ref<SceneObject> Pool::Spawn(std::string_view templateName, Ref<SceneObject> parent) {
  return Lend(templateName, parent, nullptr);
}

Ref<SceneObject> Pool::Spawn(std::string_view templateName, Vec2 position, Ref<SceneObject> parent) {
  return Lend(templateName, parent, &position);
}

void Pool::Despawn(Ref<SceneObject> instance) {
  const auto found = std::ranges::find(loans_, instance, &Loan::instance);
  if (!instance || found == loans_.end()) return;
  const Loan loan = std::move(*found);
  // Gone before the hooks run, so a hook that despawns the instance again finds no loan and
  // returns.
  loans_.erase(found);
  // A timer left running could end a later loan of the same instance.
  for (const RoutineHandle& timer : loan.timers) timer.Stop();

  Broadcast(*instance, &Behaviour::OnDespawned);
  SetActive(instance, false);
  if (!instance || !IsAlive()) return;
  Tweens::KillSubtree(instance);
  instance->SetParent(object());
  loan.shelf->push_back(instance);
}

void Pool::Despawn(Ref<SceneObject> instance, float delaySeconds) {
  const auto loan = std::ranges::find(loans_, instance, &Loan::instance);
  if (!instance || loan == loans_.end()) return;
  loan->timers.push_back(engine::StartRoutine(this, DespawnAfter(instance, delaySeconds)));
}

Routine Pool::DespawnAfter(Ref<SceneObject> instance, float delaySeconds) {
  co_await WaitSeconds(delaySeconds);
  Despawn(instance);
}

void Pool::DespawnAll() {
  // Spawned returns a copy, which matters because Despawn erases from loans_.
  for (const auto instance : Spawned()) Despawn(instance);
}

bool Pool::IsSpawned(Ref<SceneObject> instance) const {
  return instance && std::ranges::find(loans_, instance, &Loan::instance) != loans_.end();
}

std::vector<Ref<SceneObject>> Pool::Spawned() const {
  std::vector<Ref<SceneObject>> instances;
  for (const Loan& loan : loans_) {
    if (loan.instance) instances.push_back(loan.instance);
  }
  return instances;
}

}  // namespace engine
