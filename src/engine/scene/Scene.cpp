/*
 * Keeps the table of scenes, and loads, unloads and searches them. Load opens a Scene entry,
 * builds its whole layout and then wakes all the roots in one Refresh; Unload destroys the roots
 * and drops the entry from the loaded list. A scene's context makes its own container as it wakes,
 * ahead of the rest.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <deque>

#include "engine/core/Forever.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

struct SceneTable {
  // Never shrinks, since a destroyed object names its scene until the frame ends. An unloaded scene is used again.
  std::deque<Scene> all{Scene("(kept)")};
  std::vector<Scene*> loaded{&all.front()};
};

Scene* FindLoaded(std::string_view name) {
  auto& loaded = Lifecycle::LoadedScenes();
  // Newly opened scenes go to the end of the list, so of two with one name the older is found.
  const auto found = std::ranges::find(loaded, name, &Scene::Name);
  return found == loaded.end() ? nullptr : *found;
}

}  // namespace

std::vector<Scene*>& Lifecycle::LoadedScenes() { return Forever<SceneTable>().loaded; }

Scene& Lifecycle::OpenScene(std::string_view name) {
  auto& table = Forever<SceneTable>();
  // While one "Level" is loaded, loading it again adds a second Scene; once a "Level" is unloaded,
  // its entry is free to be used again.
  const auto spare = std::ranges::find_if(
      table.all, [&](Scene& scene) { return scene.Name() == name && std::ranges::count(table.loaded, &scene) == 0; });
  return *table.loaded.emplace_back(spare != table.all.end() ? &*spare : &table.all.emplace_back(std::string(name)));
}

void Lifecycle::Keep(SceneObject& object) {
  object.SetParent({});
  // Without a parent, SetParent leaves the object in the scene it had, hence this second step.
  object.MoveTo(nullptr, *LoadedScenes().front());
}

namespace Scenes {

Scene& Load(std::string_view name) {
  const LayoutNode& design = LayoutLibrary::Get().SceneDesign(name);
  Scene& scene = Lifecycle::OpenScene(name);
  Lifecycle::Refresh(LayoutBuilder::Build(design.children, nullptr, scene));
  return scene;
}

void Unload(std::string_view name) {
  Scene* scene = FindLoaded(name);
  if (!scene) return;
  for (const auto root : scene->Roots()) Destroy(root);
  for (const auto leftByHooks : scene->Roots()) Destroy(leftByHooks);
  std::erase(Lifecycle::LoadedScenes(), scene);
}

// The name is taken by value, since the routine resumes when the caller's string may be gone.
Routine LoadAsync(std::string name) {
  co_await NextFrame();
  Load(name);
}

Routine UnloadAsync(std::string name) {
  co_await NextFrame();
  Unload(name);
}

bool IsLoaded(std::string_view name) { return FindLoaded(name) != nullptr; }

Scene& First() {
  const auto& loaded = Lifecycle::LoadedScenes();
  // Entry 0 is the kept scene, used only when no other is loaded.
  return *loaded[loaded.size() > 1 ? 1 : 0];
}

void KeepAcrossScenes(Ref<SceneObject> object) { Lifecycle::Keep(*object); }

std::vector<SceneObject*> AllObjects(bool includeInactive) {
  std::vector<SceneObject*> objects;
  for (const Scene* scene : Lifecycle::LoadedScenes()) {
    for (const auto root : scene->Roots()) {
      // Subtree adds its starting object without a test, so the root's own switch is checked here.
      if (includeInactive || root->ActiveSelf())
        std::ranges::copy(root->Subtree(includeInactive), back_inserter(objects));
    }
  }
  return objects;
}

Ref<SceneObject> FindObject(std::string_view name) {
  const auto objects = AllObjects();
  const auto found = std::ranges::find(objects, name, &SceneObject::name);
  return found == objects.end() ? nullptr : *found;
}

}  // namespace Scenes

void SceneContext::Awake() {
  container_ = std::make_unique<Container>(&Container::Project());
  InstallBindings(*container_);
  container_->Start();
  postInstall();
}

void SceneContext::OnDestroy() {
  if (container_) container_->Dispose();
}

}  // namespace engine
