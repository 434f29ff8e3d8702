/*
 * Builds the list of items that drawing and pointer hits work from, by walking each loaded scene's
 * active tree. Each object gets its own copy of its parent's item, adds its own opacity, layer,
 * order and canvas to it, and is listed if it fits the goal before its children are visited. The
 * finished list is then sorted from back to front. All goals fill the same vector, so a walk for
 * one overwrites the list of another.
 */
#include "engine/draw/SceneWalk.h"

#include <algorithm>

#include "engine/core/Forever.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/scene/Lifecycle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

Rect WholeScreen() { return Rect::Between({0, 0}, Screen::Size()); }

// A pressed widget only looks smaller, so that tweens on its scale and the pointer's target are left alone.
void ApplyTransition(const Selectable& widget, SceneWalk::Item& item) {
  item.tint = item.tint * widget.DrawnTint();
  const double scale = widget.DrawnScale();
  if (scale == 1) return;
  const Vec2 center = item.ScreenRect().Center();
  // Scales about the centre: at scale 0.9 a centre at 100 is moved by 10, and 90 + 10 leaves it at
  // 100. Children inherit this view and shrink along.
  item.view = Affine{scale, 0, 0, scale, center.x * (1 - scale), center.y * (1 - scale)} * item.view;
}

}  // namespace

std::span<const SceneWalk::Item> SceneWalk::Walk(Goal goal) {
  const Ref<Camera> camera = Camera::Main();
  const Item top{.view = camera->WorldToScreenMatrix(),
                 .clip = camera->PixelRect().Intersection(WholeScreen()),
                 .depth = camera->depth,
                 .layer = LayoutLibrary::Get().LayerIndex(LayoutLibrary::kDefaultLayer)};
  auto& items = Forever<std::vector<Item>>();
  items.clear();
  for (const Scene* scene : Lifecycle::LoadedScenes()) {
    for (SceneObject* root : scene->roots_) {
      if (root->active_) Visit(*root, top, goal, items);
    }
  }
  // The sequence is the place in the walk, so it settles all ties: the sort need not be stable,
  // and children stay in front of parents that are otherwise equal.
  const auto key = [](const Item& item) { return std::tie(item.depth, item.layer, item.order, item.sequence); };
  if (!std::ranges::is_sorted(items, {}, key)) std::ranges::sort(items, {}, key);
  return items;
}

void SceneWalk::Inherit(SceneObject& object, Item& item, Goal goal) {
  item.object = &object;
  item.tint.a *= object.opacity_;
  item.layer = object.layer_.value_or(item.layer);
  item.order += object.order_;
  for (const auto& behaviour : object.behaviours_) {
    if (const Canvas* canvas = behaviour->AsCanvas()) {
      // A canvas replaces the inherited view, depth and clip instead of combining with them. A
      // disabled one leaves an empty clip, at which Visit drops the whole subtree.
      item.view = canvas->WorldToScreenMatrix();
      item.depth = canvas->Depth();
      item.clip = canvas->Enabled() ? WholeScreen() : Rect();
      item.movesUnderVeil = item.movesUnderVeil || canvas->movesUnderVeil;
    }
  }
  // This follows the canvas loop because it scales the view that a canvas on the same object would
  // replace.
  if (goal == Goal::Renderers && object.hitTarget) {
    if (const auto* widget = object.Part<Selectable>()) ApplyTransition(*widget, item);
  }
}

void SceneWalk::Visit(SceneObject& object, Item item, Goal goal, std::vector<Item>& items) {
  Inherit(object, item, goal);
  // Transparent objects still stop the pointer, so only the other goals drop them with all that
  // lies below.
  if (item.clip.Empty() || (item.tint.a <= 0 && goal != Goal::HitTargets)) return;
  const auto list = [&](Renderer* renderer) {
    item.renderer = renderer;
    item.sequence = static_cast<int>(items.size());
    items.push_back(item);
  };
  if (goal == Goal::Renderers) {
    for (const auto& behaviour : object.behaviours_) {
      Renderer* renderer = behaviour->AsRenderer();
      if (renderer && renderer->Enabled() && renderer->Alpha() > 0) list(renderer);
    }
  } else if (goal == Goal::Objects || object.hitTarget) {
    list(nullptr);
  }
  // Narrowed only after the object is listed, so its own renderers are not cut by its rectangle.
  if (object.clipsChildren) item.clip = item.clip.Intersection(item.ScreenRect());
  for (SceneObject* child : object.children_) {
    if (child->active_) Visit(*child, item, goal, items);
  }
}

}  // namespace engine
