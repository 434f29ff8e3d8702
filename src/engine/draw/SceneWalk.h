#pragma once

#include <span>
#include <tuple>
#include <vector>

#include "engine/draw/Renderer.h"

namespace engine {

// Lists the active objects of all scenes from the back to the front, with what they inherit on the way down the tree.
// Each list lasts until the next is asked for.
class SceneWalk {
 public:
  struct Item {
    SceneObject* object = nullptr;
    Renderer* renderer = nullptr;
    Affine view;  // From the world to the screen.
    Color tint;
    Rect clip;
    float depth = 0;
    int layer = 0, order = 0, sequence = 0;
    bool movesUnderVeil = false;  // Inside a canvas that says so.

    Rect ScreenRect() const { return (view * object->World()).Bounds(object->LocalRect()); }
  };

  // An item for each enabled renderer that is not wholly transparent.
  static std::span<const Item> Renderers() { return Walk(Goal::Renderers); }
  // An item for each object that stops the pointer.
  static std::span<const Item> HitTargets() { return Walk(Goal::HitTargets); }
  // An item for each object that is not wholly transparent.
  static std::span<const Item> Objects() { return Walk(Goal::Objects); }

 private:
  enum class Goal { Renderers, HitTargets, Objects };

  static std::span<const Item> Walk(Goal goal);
  static void Visit(SceneObject& object, Item item, Goal goal, std::vector<Item>& items);
  static void Inherit(SceneObject& object, Item& item, Goal goal);
};

}  // namespace engine
