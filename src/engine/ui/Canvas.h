#pragma once

#include "engine/draw/Camera.h"

namespace engine {

// <canvas>: the root of a tree of widgets. It sizes and scales its object to fill the screen. With a camera it lies in
// that camera's world and takes its depth; without one, its world is the screen's pixels about the centre.
// Attributes: depth, camera ("main", or the name of an object in its scene), reference, match, matchWidthOrHeight.
class Canvas : public Behaviour {
 public:
  enum class MatchMode { WidthOrHeight, Expand, Shrink };

  float depth = 0;
  Ref<Camera> camera;
  Vec2 referenceResolution{720, 1280};
  MatchMode match = MatchMode::Expand;
  float matchWidthOrHeight = 0;
  // What it holds goes on moving under a veil that holds still what lies below it (DrawList::HoldBelow): a flight
  // between two things that the veil covers, say.
  bool movesUnderVeil = false;

  // Screen pixels per canvas unit.
  float ScaleFactor() const;
  float Depth() const;
  Affine WorldToScreenMatrix() const;
  // Fits it to the screen now, instead of at the end of the frame.
  void Fit();

  void Configure(const Properties& properties) override;
  void OnEnable() override { Fit(); }
  void LayOut() override { Fit(); }
  Canvas* AsCanvas() final { return this; }

 private:
  Ref<Camera> View() const { return followsMainCamera_ ? Camera::Main() : camera; }
  bool followsMainCamera_ = false;
};

// Fades or switches off all widgets below it. Attributes: interactable, blocksRaycasts.
class CanvasGroup : public Behaviour {
 public:
  bool interactable = true;
  bool blocksRaycasts = true;  // Off: the pointer passes through.

  float Alpha() const { return object()->Opacity(); }
  void SetAlpha(float alpha) { object()->SetOpacity(alpha); }

  void Configure(const Properties& properties) override;
};

}  // namespace engine
