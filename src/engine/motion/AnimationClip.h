#pragma once

#include <string>
#include <vector>

#include "engine/layout/Properties.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Ease.h"

namespace engine {

// The keys of one property of one object.
struct AnimationTrack {
  enum class Property { Offset, Position, Scale, Rotation, Size, Opacity, Color, Fill, Sprite, Active };
  struct Key {
    float time;
    AnimatedValue value;
    Ease ease;
  };

  std::string target;
  Property property = Property::Scale;
  std::vector<Key> keys;

  AnimatedValue At(float time) const;
  // The property's present value. `renderer` is the object's, if it has one.
  AnimatedValue Read(const SceneObject& object, const Renderer* renderer) const;
  void Write(SceneObject& object, Renderer* renderer, const AnimatedValue& value) const;
};

struct AnimationClip {
  struct Cue {
    float time;
    std::string name;
  };

  std::string name, trigger, flag, next;
  float length = 0;
  bool loop = false, isDefault = false;
  std::vector<AnimationTrack> tracks;
  std::vector<Cue> events;

  // The clips of a layout element, read once and shared by all its instances.
  static const std::vector<AnimationClip>& Of(const Properties& element);
};

}  // namespace engine
