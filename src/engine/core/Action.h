#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Stands in for the owner of a callback that holds only values and must run whatever is destroyed meanwhile.
inline constexpr struct Lasting {
} kLasting;

namespace detail {

// What makes two callbacks the same: the owner and the method, or for a lambda, being copies of one Action.
struct ActionIdentity {
  Handle owner;
  bool owned = false;
  bool named = false;
  std::array<unsigned char, 2 * sizeof(void*)> method{};
  bool operator==(const ActionIdentity&) const = default;
};

template <class F, class... Args>
concept MethodOrFunction = std::is_member_function_pointer_v<F> || std::is_invocable_v<F&, Args...>;

void LogSkippedAnswer(std::string_view what);

}  // namespace detail

// A callback bound to an owner and skipped once the owner is gone. Calling an empty one does nothing.
//
//   Action<int> a{this, &Shop::OnBought};   Action<> b{this, [this] { ... }};   Action<> c{kLasting, [coins] { ... }};
template <class... Args>
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}

  // A free function, or a lambda that captures nothing.
  template <std::convertible_to<void (*)(Args...)> F>
  Action(F function) {
    void (*pointer)(Args...) = function;
    if (pointer) Set(Named({}, pointer), pointer);
  }

  template <std::invocable<Args...> F>
  Action(Lasting, F function) {
    Set({}, std::move(function));
  }

  template <class T, detail::MethodOrFunction<Args...> F>
  Action(T* owner, F function) {
    const detail::ActionIdentity identity{Ref<T>(owner).handle(), true};
    if constexpr (std::is_member_function_pointer_v<F>) {
      Set(Named(identity, function), [owner, function](Args... args) { (owner->*function)(args...); });
    } else {
      Set(identity, std::move(function));
    }
  }

  template <class T, detail::MethodOrFunction<Args...> F>
  Action(Ref<T> owner, F function) : Action(owner.get(), std::move(function)) {}

  explicit operator bool() const { return body_ != nullptr; }
  bool OwnerIsGone() const { return body_ && body_->identity.owned && !detail::Resolve(body_->identity.owner); }

  void operator()(Args... args) const {
    if (!body_ || OwnerIsGone()) return;
    const auto body = body_;  // The callback may overwrite the Action that holds it.
    body->function(args...);
  }

  // Delivers a service's answer; if nobody is left to hear it, the log says so.
  void Answer(std::string_view what, Args... args) const {
    if (OwnerIsGone()) detail::LogSkippedAnswer(what);
    (*this)(args...);
  }

  bool operator==(const Action& other) const {
    return body_ == other.body_ ||
           (body_ && other.body_ && body_->identity.named && body_->identity == other.body_->identity);
  }

 private:
  struct Body {
    detail::ActionIdentity identity;
    std::function<void(Args...)> function;
  };

  static detail::ActionIdentity Named(detail::ActionIdentity identity, auto pointer) {
    identity.named = true;
    std::memcpy(identity.method.data(), &pointer, sizeof pointer);
    return identity;
  }

  void Set(detail::ActionIdentity identity, std::function<void(Args...)> function) {
    body_ = std::make_shared<const Body>(Body{identity, std::move(function)});
  }

  std::shared_ptr<const Body> body_;
};

// An ordered list of Actions. A call runs those that were listed when it began.
template <class... Args>
class Event {
 public:
  void Add(Action<Args...> handler) {
    std::erase_if(handlers_, [](const auto& listed) { return listed.OwnerIsGone(); });
    if (handler) handlers_.push_back(std::move(handler));
  }
  void Remove(const Action<Args...>& handler) { std::erase(handlers_, handler); }
  void Clear() { handlers_.clear(); }
  bool Empty() const { return handlers_.empty(); }

  void operator()(Args... args) const {
    if (handlers_.size() == 1) return handlers_.front()(args...);
    const auto snapshot = handlers_;
    for (const auto& handler : snapshot) handler(args...);
  }

 private:
  std::vector<Action<Args...>> handlers_;
};

// Runs `answer` with the network's answers of the next frame. Services answer this way, never inside the call that
// asked.
void AnswerLater(Action<> answer);

}  // namespace engine
