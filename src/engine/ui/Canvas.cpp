/*
 * Sizes and scales a canvas so that its units cover the screen or its camera's view. Configure
 * reads the attributes, resolves the camera and calls Fit, which OnEnable and LayOut also call, so
 * the canvas follows a changed screen or zoom. With "main" no camera is stored: View asks for the
 * current main camera each time.
 */
#include "engine/ui/Canvas.h"

#include "engine/layout/Properties.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Looks near the canvas first, then in the rest of its scene.
Ref<Camera> FindCamera(Ref<SceneObject> near, std::string_view name) {
  for (Ref<SceneObject> above = near; above; above = above->Parent()) {
    if (above->name == name && above->Get<Camera>()) return above->Get<Camera>();
    if (const auto camera = above->Find<Camera>(name)) return camera;
  }
  // Reached only when neither an ancestor nor anything below one matched; a root's own name is
  // compared too.
  for (const auto root : near->GetScene().Roots()) {
    if (const auto camera = root->name == name ? root->Get<Camera>() : root->Find<Camera>(name)) return camera;
  }
  return {};
}

}  // namespace

// On a 1440x1280 screen with the 720x1280 reference the ratios are 2 and 1: Expand gives 1, Shrink
// gives 2, and an even match gives about 1.41.
float Canvas::ScaleFactor() const {
  const Vec2 ratio = Screen::Size() / referenceResolution;
  if (match == MatchMode::Expand) return std::min(ratio.x, ratio.y);
  if (match == MatchMode::Shrink) return std::max(ratio.x, ratio.y);
  return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

float Canvas::Depth() const { return View() ? View()->depth : depth; }

Affine Canvas::WorldToScreenMatrix() const {
  return View() ? View()->WorldToScreenMatrix() : Affine{.x = Screen::Size().x / 2, .y = Screen::Size().y / 2};
}

void Canvas::Fit() {
  const Ref<Camera> view = View();
  const Ref<SceneObject> parent = object()->Parent();
  const Vec2 parentScale = parent ? parent->WorldScale() : Vec2(1);
  // The parent's scale is a divisor below; at zero the canvas keeps its last size and scale.
  if (parentScale.x == 0 || parentScale.y == 0) return;
  object()->SetSize((view ? view->PixelRect().Size() : Screen::Size()) / ScaleFactor());
  // Dividing by the zoom and the parent's scale cancels both, so one unit stays ScaleFactor pixels
  // wide on screen.
  object()->SetLocalScale(ScaleFactor() / (view ? view->Zoom() : 1) / parentScale);
  if (!view || view->object() != object()) object()->SetPosition(view ? view->object()->Position() : Vec2(0));
}

void Canvas::Configure(const Properties& properties) {
  properties.Read("depth", depth);
  properties.Read("reference", referenceResolution);
  properties.Read("match", match);
  properties.Read("matchWidthOrHeight", matchWidthOrHeight);
  properties.Read("movesUnderVeil", movesUnderVeil);
  const auto cameraName = properties.Get<std::string>("camera");
  followsMainCamera_ = cameraName == "main";
  if (!cameraName.empty() && !followsMainCamera_) {
    camera = FindCamera(object(), cameraName);
    if (!camera) properties.Fail("there is no camera \"" + cameraName + "\"");
  }
  Fit();
}

void CanvasGroup::Configure(const Properties& properties) {
  properties.Read("interactable", interactable);
  properties.Read("blocksRaycasts", blocksRaycasts);
}

}  // namespace engine
