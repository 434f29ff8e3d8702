#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

// Keeps instances of templates for reuse, and is found by its name. Any template can be spawned from any pool.
//
//   <object name="Blocks" behaviour="Pool"> <data template="ChipRed" count="20"/> </object>
class Pool : public Behaviour {
 public:
  // Empty when no such pool has woken. The name is the `pool` attribute, or else the object's.
  static Ref<Pool> Named(std::string_view name);
  static int Count();
  // The pool that made this object.
  static Ref<Pool> Of(Ref<SceneObject> instance);

  // The instance lies under `parent` (or the pool) with the template's own local position, rotation and scale.
  Ref<SceneObject> Spawn(std::string_view templateName, Ref<SceneObject> parent = {});
  // The same, but already at a world position when its hooks run.
  Ref<SceneObject> Spawn(std::string_view templateName, Vec2 position, Ref<SceneObject> parent = {});
  // Runs the despawn and disable hooks, ends its routines and tweens, and puts it under the pool. Its Refs stay valid.
  // Does nothing with an object that is not spawned.
  void Despawn(Ref<SceneObject> instance);
  // After that many scaled seconds, unless it has come back by then.
  void Despawn(Ref<SceneObject> instance, float delaySeconds);
  void DespawnAll();
  bool IsSpawned(Ref<SceneObject> instance) const;
  std::vector<Ref<SceneObject>> Spawned() const;
  // Builds instances ahead of need, without waking them.
  void Prewarm(std::string_view templateName, int count);

  void Configure(const Properties& properties) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  using Shelf = std::deque<Ref<SceneObject>>;
  struct Loan {
    Ref<SceneObject> instance;
    Shelf* shelf;
    std::vector<RoutineHandle> timers;
  };

  Ref<SceneObject> Lend(std::string_view templateName, Ref<SceneObject> parent, const Vec2* position);
  Ref<SceneObject> Build(std::string_view templateName);
  Shelf& ShelfOf(std::string_view templateName);
  Routine DespawnAfter(Ref<SceneObject> instance, float delaySeconds);

  std::string name_;
  std::vector<std::pair<std::string, int>> prewarm_;
  std::map<std::string, Shelf, std::less<>> shelves_;
  std::vector<Loan> loans_;
};

}  // namespace engine
