#pragma once

#include "frame/Prelude.h"

namespace QVXPM {

// A singleton base for parts of the image feed that run without the game's injection container.
template <class T>
class SingletonBehaviour : public engine::Behaviour {
 public:
  // The one that has woken, else one among the scene objects, else a new one.
  static T& Instance() {
    if (!instance_) instance_ = engine::Scenes::FindOfType<T>();
    if (!instance_) instance_ = engine::SceneObject::Create()->Add<T>();
    return *instance_;
  }

  void Awake() override { instance_ = static_cast<T*>(this); }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace QVXPM
