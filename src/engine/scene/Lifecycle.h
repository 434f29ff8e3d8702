#pragma once

#include <span>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

// Calls the behaviours' hooks at the right moments. Only the engine calls it.
class Lifecycle {
 public:
  // Brings these trees in line with their own and their parents' active switches.
  static void Refresh(std::span<SceneObject* const> roots);
  static void Refresh(SceneObject& root);
  // Wakes, enables or disables one behaviour, as its switches now say.
  static void Refresh(Behaviour& behaviour);

  static void Destroy(SceneObject& root);
  static void Destroy(Behaviour& behaviour);

  // The behaviours of a tree, as they are now; the pointers last until the frame ends.
  static std::vector<Behaviour*> BehavioursOf(const SceneObject& root);
  static bool HasWoken(const Behaviour& behaviour) { return behaviour.woken_; }

  static void RunStarts();
  static void RunFixedUpdates();
  static void RunUpdates();
  static void RunLateUpdates();
  static void RunLayout();
  static void FreeDestroyed();

  // Every loaded scene; the first is the one that is never unloaded.
  static std::vector<Scene*>& LoadedScenes();
  static Scene& OpenScene(std::string_view name);
  static void Keep(SceneObject& object);

 private:
  static void Propagate(SceneObject& object, std::vector<Behaviour*>& changed);
  static void Enlist(Behaviour& behaviour);
  static void RunDestroyHooks(Behaviour& behaviour);
  static void Retire(Behaviour& behaviour);
};

}  // namespace engine
