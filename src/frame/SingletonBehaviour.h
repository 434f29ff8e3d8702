#pragma once

#include "frame/InjectableBehaviour.h"

namespace Fizzgrove {

// The base of a behaviour of which there is one. The last to wake is the instance, so an override of Awake calls this
// one.
template <class T>
class SingletonBehaviour : public InjectableBehaviour {
 public:
  // The one that has woken, else one that is about to, else a new one in the first scene.
  static T& Instance() {
    if (!instance_) instance_ = Scenes::FindOfType<T>();
    if (!instance_) instance_ = SceneObject::Create()->Add<T>();
    return *instance_;
  }
  // For clean-up code, which must not create it.
  static bool HasInstance() { return static_cast<bool>(instance_); }

  void Awake() override {
    InjectableBehaviour::Awake();
    instance_ = static_cast<T*>(this);
  }

 private:
  static inline Ref<T> instance_;
};

}  // namespace Fizzgrove
