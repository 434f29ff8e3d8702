#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Container.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// A named set of root objects that are loaded and unloaded together.
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  std::vector<Ref<SceneObject>> Roots() const { return {roots_.begin(), roots_.end()}; }

 private:
  friend class SceneObject;
  friend class SceneWalk;
  std::string name_;
  std::vector<SceneObject*> roots_;
};

// The loaded scenes. Each is loaded beside the others.
namespace Scenes {

// Builds the <scene> of that name whole, then wakes it.
Scene& Load(std::string_view name);
// Destroys the objects of the oldest scene of that name, if one is loaded.
void Unload(std::string_view name);
// The same, a frame later.
Routine LoadAsync(std::string name);
Routine UnloadAsync(std::string name);
bool IsLoaded(std::string_view name);

// The scene loaded first, which takes the objects made without a parent.
Scene& First();
// Makes the object a root of a scene that is never unloaded.
void KeepAcrossScenes(Ref<SceneObject> object);

// The objects of all scenes, in document order.
std::vector<SceneObject*> AllObjects(bool includeInactive = false);
// The first active object of that name.
Ref<SceneObject> FindObject(std::string_view name);

// These walk every scene: not for each frame.
template <class T>
std::vector<Ref<T>> FindAllOfType(bool includeInactive = false) {
  std::vector<Ref<T>> found;
  for (SceneObject* object : AllObjects(includeInactive)) {
    if (const Ref<T> part = object->Get<T>()) found.push_back(part);
  }
  return found;
}
template <class T>
Ref<T> FindOfType(bool includeInactive = false) {
  const auto found = FindAllOfType<T>(includeInactive);
  return found.empty() ? Ref<T>() : found.front();
}

}  // namespace Scenes

// A scene's own injection container, which also sees the project's bindings.
class SceneContext : public Behaviour {
 public:
  Event<> postInstall;

  bool WakesFirst() const override { return true; }
  void Awake() override;
  void OnDestroy() override;
  // Null until it has installed.
  Container* GetContainer() const { return container_.get(); }

 protected:
  virtual void InstallBindings(Container&) {}

 private:
  std::unique_ptr<Container> container_;
};

}  // namespace engine
