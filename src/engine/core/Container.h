#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// A service that the container creates when it starts, instead of on first use.
class IStartable {
 public:
  virtual ~IStartable() = default;
  virtual void Initialize() = 0;
};

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

// The injection container: single instances, found by class or by interface, and made when first asked for.
class Container {
 public:
  explicit Container(Container* parent = nullptr) : parent_(parent) {}

  // The bindings that last for the whole run. Disposed at quit.
  static Container& Project();

  // Binds one T under its own type and under each of the interfaces. T is made with no arguments, or with this
  // container.
  template <class T, class... Interfaces>
  void Bind() {
    Add<T, Interfaces...>([this] {
      if constexpr (std::is_constructible_v<T, Container&>) {
        return std::make_shared<T>(*this);
      } else {
        return std::make_shared<T>();
      }
    });
  }
  template <class T>
  void BindInstance(std::shared_ptr<T> instance) {
    Add<T>([instance] { return instance; });
  }
  // For an instance that something else keeps alive.
  template <class T>
  void BindInstance(T* instance) {
    BindInstance(std::shared_ptr<T>(instance, [](T*) {}));
  }

  // Null when T is not bound.
  template <class T>
  T* TryResolve() {
    return static_cast<T*>(Find(typeid(T)));
  }
  template <class T>
  T& Resolve() {
    T* service = TryResolve<T>();
    if (!service) ThrowUnbound(typeid(T));
    return *service;
  }

  // Makes and initialises the IStartable services, in binding order.
  void Start();
  // Disposes the IDisposable services that were made, in reverse order.
  void Dispose();

 private:
  struct Service {
    std::function<std::shared_ptr<void>()> make;
    IStartable* (*asStartable)(void*) = nullptr;
    IDisposable* (*asDisposable)(void*) = nullptr;
    std::shared_ptr<void> instance;
    bool beingMade = false;
  };
  struct Binding {
    Service* service;
    void* (*convert)(void*);
  };

  template <class T, class... Interfaces>
  void Add(std::function<std::shared_ptr<void>()> make) {
    Service& service = *services_.emplace_back(std::make_unique<Service>());
    service.make = std::move(make);
    if constexpr (std::is_base_of_v<IStartable, T>) service.asStartable = Cast<T, IStartable, IStartable>;
    if constexpr (std::is_base_of_v<IDisposable, T>) service.asDisposable = Cast<T, IDisposable, IDisposable>;
    bindings_[typeid(T)] = {&service, Cast<T, T, void>};
    ((bindings_[typeid(Interfaces)] = {&service, Cast<T, Interfaces, void>}), ...);
  }
  template <class T, class As, class Result>
  static Result* Cast(void* instance) {
    return static_cast<As*>(static_cast<T*>(instance));
  }

  void* Find(const std::type_info& type);
  static void* InstanceOf(Service& service);
  [[noreturn]] static void ThrowUnbound(const std::type_info& type);

  Container* parent_;
  std::vector<std::unique_ptr<Service>> services_;
  std::unordered_map<std::type_index, Binding> bindings_;
};

// An injected member: `Inject<TrophyManager> trophies_;` takes the project's instance when first used.
template <class T>
class Inject {
 public:
  T* get() const { return service_ ? service_ : service_ = &Container::Project().Resolve<T>(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

 private:
  mutable T* service_ = nullptr;
};

}  // namespace engine
