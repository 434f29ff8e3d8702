#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Properties;

// What gives a scene object its logic. Override the hooks that you need.
class Behaviour : public Object {
 public:
  // Reads the attributes of its layout element. The whole template is built by now, but nothing has woken.
  virtual void Configure(const Properties&) {}
  // Once, when its object first becomes active, even if the behaviour is disabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, after the call that enabled it has returned, and before it is first updated or drawn.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  // After the late updates, the most recently created first, so that inner groups are placed before outer ones.
  virtual void LayOut() {}
  virtual void OnDisable() {}
  // Only if it has woken.
  virtual void OnDestroy() {}
  // Taken from its pool: after OnEnable. Going back: before OnDisable.
  virtual void OnSpawned() {}
  virtual void OnDespawned() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // True for a scene's context, which wakes before all else in its scene.
  virtual bool WakesFirst() const { return false; }

  // Never null, and usable until the end of the frame in which it is destroyed. Keep it only as a Ref.
  SceneObject* object() const { return object_; }

  bool Enabled() const { return enabled_; }
  // A disabled behaviour gets no updates; its routines go on.
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return live_; }

  // Runs the routine to its first wait. It ends when this behaviour's object is deactivated, despawned or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  // Calls `action` after that many scaled seconds, as a routine of this behaviour.
  RoutineHandle Invoke(float delaySeconds, Action<> action);
  // Leaves the level routines alone.
  void StopAllRoutines();

  // Short for the same calls on object().
  template <class T>
  Ref<T> Get() const {
    return object_->Get<T>();
  }
  template <class T = SceneObject>
  Ref<T> Find(std::string_view path) const {
    return object_->Find<T>(path);
  }
  template <class T = SceneObject>
  Ref<T> Require(std::string_view path) const {
    return object_->Require<T>(path);
  }
  template <class T = SceneObject>
  std::vector<Ref<T>> FindAll(std::string_view name) const {
    return object_->FindAll<T>(name);
  }

  // Adds a click handler to the required button of that name.
  void OnClick(std::string_view buttonPath, Action<> handler) const;

  // Spare the walk over the scene a dynamic_cast for each behaviour.
  virtual Renderer* AsRenderer() { return nullptr; }
  virtual Canvas* AsCanvas() { return nullptr; }

 private:
  friend class Lifecycle;
  friend class LayoutBuilder;
  friend class PhaseList;
  friend class SceneObject;
  template <class T>
  friend std::unique_ptr<Behaviour> MakeBehaviour();

  enum Phase : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kLayOut = 8 };

  SceneObject* object_ = nullptr;
  std::uint64_t serial_ = 0;
  std::uint8_t phases_ = 0;  // The per-frame hooks that the class overrides.
  std::uint8_t listed_ = 0;  // The phases whose lists hold it.
  bool enabled_ = true;
  bool live_ = false;
  bool woken_ = false;
  bool waking_ = false;
  bool started_ = false;
  bool dying_ = false;
};

// Notes which per-frame hooks T overrides, so that the frame calls no empty ones.
template <class T>
std::unique_ptr<Behaviour> MakeBehaviour() {
  using Inherited = void (Behaviour::*)();
  std::unique_ptr<Behaviour> behaviour = std::make_unique<T>();
  if (!requires { requires std::same_as<decltype(&T::FixedUpdate), Inherited>; })
    behaviour->phases_ |= Behaviour::kFixedUpdate;
  if (!requires { requires std::same_as<decltype(&T::Update), Inherited>; }) behaviour->phases_ |= Behaviour::kUpdate;
  if (!requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; })
    behaviour->phases_ |= Behaviour::kLateUpdate;
  if (!requires { requires std::same_as<decltype(&T::LayOut), Inherited>; }) behaviour->phases_ |= Behaviour::kLayOut;
  return behaviour;
}

// Shows or hides the object of an optional widget.
template <std::derived_from<Behaviour> T>
void SetActive(Ref<T> widget, bool active) {
  if (widget) widget->object()->SetActive(active);
}

}  // namespace engine
