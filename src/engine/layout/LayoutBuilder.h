#pragma once

#include <span>

#include "engine/layout/LayoutLibrary.h"
#include "engine/scene/Scene.h"

namespace engine {

// Turns layout nodes into configured scene objects that have not woken yet.
class LayoutBuilder {
 public:
  static std::vector<SceneObject*> Build(std::span<const LayoutNode> nodes, SceneObject* parent, Scene& scene);
  static SceneObject& Build(const LayoutNode& node, Ref<SceneObject> parent);
  // Gives an object the position, rotation and scale of its design.
  static void Place(SceneObject& object);
  static bool IsBuiltInTag(std::string_view tag);

 private:
  SceneObject& Create(const LayoutNode& node, SceneObject* parent, Scene& scene);
  void AddBehaviours(SceneObject& object, const LayoutNode& node);
  static void Shape(SceneObject& object, const LayoutNode& node);

  // Children come before their parents, which may then measure them.
  std::vector<std::pair<Behaviour*, const LayoutNode*>> unconfigured_;
};

}  // namespace engine
