#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "frame/Prelude.h"
#include "frame/services/Lifecycle.h"

namespace Fizzgrove {

// A service as the locator holds it: the object, and those of the lifecycle interfaces that it has.
struct ManagedService {
  std::shared_ptr<void> instance;  // Points at the type that it is registered as.
  std::tuple<IPreInitializable*, IInitializable*, ITick*, IApplicationFocus*, IApplicationPause*, IApplicationQuit*,
             IDisposable*>
      hooks = {};

  template <class T>
  static ManagedService Of(std::shared_ptr<T> object) {
    ManagedService service{object};
    if constexpr (std::is_polymorphic_v<T>) {
      std::apply([&](auto*&... hook) { ((hook = dynamic_cast<std::decay_t<decltype(hook)>>(object.get())), ...); },
                 service.hooks);
    }
    return service;
  }
};

// The declaration of one service.
struct ManagerCreationInfo {
  const std::type_info* From = nullptr;  // What is constructed.
  const std::type_info* To = nullptr;    // What it is asked for as.
  std::function<ManagedService()> Construct = {};
  bool Lazy = false;  // Made at the first request.

  void SetLazy(bool lazy) { Lazy = lazy; }
};

// The in-house service locator. Services are declared by a ManagerSystemComponent, and found here by type.
class Manager {
 public:
  class ManagerSystemComponent;

  static inline std::shared_ptr<Manager> Instance;

  static void CreateInstance() { Instance = std::make_shared<Manager>(); }
  // Ignores an incomplete declaration, and a second one of a type.
  void CreateInstance(const ManagerCreationInfo& creationInfo);
  void AddInstance(const std::type_info& type, ManagedService service);
  void RemoveInstance(const std::type_info& type) { managerTable_.erase(type); }

  // Null when there is no such service.
  template <class T>
  T* Get() {
    return static_cast<T*>(Get(typeid(T)));
  }
  // False for a lazy service that nobody has asked for.
  template <class T>
  bool Has() const {
    return managerTable_.contains(typeid(T));
  }

 private:
  void* Get(const std::type_info& type);
  void Create(const ManagerCreationInfo& creationInfo);

  std::unordered_map<std::type_index, ManagedService> managerTable_;
  std::unordered_map<std::type_index, ManagerCreationInfo> lazyManagerTable_;
};

// Declares services, and passes the application's lifecycle on to those that exist, in the order of declaration.
class Manager::ManagerSystemComponent : public Behaviour {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool pauseStatus) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 protected:
  virtual void DeclareManagers() = 0;

  // The first declaration of a type holds; changing a later one has no effect.
  template <class TFrom, class TTo = TFrom>
  std::shared_ptr<ManagerCreationInfo> Register(auto... args) {
    const auto info = std::make_shared<ManagerCreationInfo>();
    *info = {&typeid(TFrom), &typeid(TTo), [=] { return ManagedService::Of<TTo>(std::make_shared<TFrom>(args...)); }};
    Declare(info);
    return info;
  }
  template <class T>
  void RegisterInstance(std::shared_ptr<T> instance) {
    if (Declare(std::make_shared<ManagerCreationInfo>(ManagerCreationInfo{&typeid(T), &typeid(T)}))) {
      Instance->AddInstance(typeid(T), ManagedService::Of(std::move(instance)));
    }
  }

 private:
  bool Declare(std::shared_ptr<ManagerCreationInfo> info);
  template <class Hook, class... Args>
  void FanOut(void (Hook::*notice)(Args...), Args... args) const;

  std::vector<std::shared_ptr<ManagerCreationInfo>> managerInfoTable_;
};

}  // namespace Fizzgrove
