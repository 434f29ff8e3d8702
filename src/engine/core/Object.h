#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Object;

// A place in the table of living objects, and which of its occupants is meant.
struct Handle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  bool operator==(const Handle&) const = default;
};

namespace detail {

struct ObjectSlot {
  Object* object;
  std::uint32_t generation;
};
extern ObjectSlot* objectSlots;
// How many objects that owned a routine, or whose method a routine ran, have been destroyed so far.
extern std::uint64_t routineObjectsRetired;

inline Object* Resolve(Handle handle) {
  const ObjectSlot& slot = objectSlots[handle.index];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

template <class Derived, class Base>
concept KindOf = !std::is_same_v<Derived, Base> && std::is_convertible_v<Derived*, Base*>;

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

}  // namespace detail

// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

// Whatever a Ref can point at, and so whatever can own callbacks, routines and tweens. A plain service derives from it
// to bind its methods.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Handle handle() const { return handle_; }
  // False from its destruction on, although the memory lasts until the frame ends.
  bool IsAlive() const { return detail::Resolve(handle_) != nullptr; }

 protected:
  // Makes every Ref to this object read as empty.
  void Retire();

 private:
  friend class Lifecycle;
  friend class Scheduler;
  Handle handle_;
  int routineCount_ = 0;
  bool heldByRoutines_ = false;  // Its end may leave a routine without its object.
};

// A weak handle: it reads as empty once its object is destroyed, and using it then throws. T may be only declared where
// a Ref is merely stored, and may be an interface of the object.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : handle_(HandleOf(object)) {}
  template <detail::KindOf<T> U>
  Ref(Ref<U> other) : handle_(other.handle()) {}

  // Null when empty.
  T* get() const {
    Object* object = detail::Resolve(handle_);
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(object);
    } else {
      return dynamic_cast<T*>(object);
    }
  }
  T* operator->() const {
    T* object = get();
    if (!object) detail::ThrowEmptyRef(typeid(T));
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return detail::Resolve(handle_) != nullptr; }

  // Empty unless the object is a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(detail::Resolve(handle_));
  }

  Handle handle() const { return handle_; }

  // All empty handles are equal.
  template <class U>
  bool operator==(Ref<U> other) const {
    return detail::Resolve(handle_) == detail::Resolve(other.handle());
  }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  static Handle HandleOf(T* object) {
    if (!object) return {};
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<const Object*>(object)->handle();
    } else {
      return dynamic_cast<const Object&>(*object).handle();
    }
  }

  Handle handle_;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(engine::Ref<T> ref) const noexcept { return ref.handle().index; }
};
