#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

// What a routine is waiting for. Made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { NextFrame, Seconds, RealSeconds, Until, EndOfFrame, FixedStep };
  Kind kind = Kind::NextFrame;
  float seconds = 0;
  std::function<bool()> isOver;

  explicit Wait(Kind kind = Kind::NextFrame, float seconds = 0) : kind(kind), seconds(seconds) {}
  bool await_ready() const { return kind == Kind::Until && isOver(); }
  void await_suspend(std::coroutine_handle<>) const;
  void await_resume() const {}
};

inline Wait NextFrame() { return Wait(); }
// The timed waits last at least until the next frame.
inline Wait WaitSeconds(float seconds) { return Wait(Wait::Kind::Seconds, seconds); }
inline Wait WaitRealSeconds(float seconds) { return Wait(Wait::Kind::RealSeconds, seconds); }
inline Wait WaitEndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
inline Wait WaitFixedStep() { return Wait(Wait::Kind::FixedStep); }

// Goes straight on when the predicate already holds, and else asks it once a frame.
template <class Predicate>
Wait WaitUntil(Predicate predicate) {
  static_assert(std::is_trivially_destructible_v<Predicate>,
                "g++ 12 destroys such a temporary twice in a co_await: capture only this, numbers, Refs or references");
  Wait wait(Wait::Kind::Until);
  wait.isOver = predicate;
  return wait;
}

template <class Predicate>
Wait WaitWhile(Predicate predicate) {
  return WaitUntil([predicate] { return !predicate(); });
}

// A handle to work under way, which shares its state with whoever carries the work out; awaiting it waits until
// Self::IsDone(). Dropping the handle does not stop the work.
template <class Self, class State>
class Underway {
 public:
  Underway() = default;
  explicit Underway(std::shared_ptr<State> state) : state_(std::move(state)) {}

  Wait operator co_await() const& {
    return WaitUntil([this] { return static_cast<const Self*>(this)->IsDone(); });
  }

 protected:
  std::shared_ptr<State> state_;
};

namespace detail {
template <class T>
concept AnyObject = std::is_convertible_v < std::add_pointer_t<T>,
const Object* > ;
}  // namespace detail

// Work that is spread over frames. It does nothing until it is started (Behaviour::StartRoutine, LevelRoutines::Run) or
// awaited by another routine. A method's routine is never resumed after its object is destroyed: whoever awaits it goes
// on instead. A routine that is stopped runs the destructors of its locals.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    promise_type() = default;
    // A method's object comes first. g++ 12 deduces Self as a reference, and matches no other form of the parameter.
    template <detail::AnyObject Self>
    explicit promise_type(const Self& object, auto&&...)
        : self(static_cast<const Object&>(object).handle()), isMethod(true) {}

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Handle self;
    bool isMethod = false;
    std::exception_ptr error;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return !frame_; }
  void await_suspend(std::coroutine_handle<>);
  void await_resume() const;

 private:
  friend class Scheduler;
  explicit Routine(Frame frame) : frame_(frame) {}
  Frame frame_;
};

// A started routine. Awaiting it waits for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<Object> task) : task_(task) {}

  bool IsRunning() const { return static_cast<bool>(task_); }
  explicit operator bool() const { return IsRunning(); }
  // Harmless when it has ended. A routine that stops itself ends at its next wait.
  void Stop() const;

  Wait operator co_await() const {
    return WaitWhile([task = task_] { return static_cast<bool>(task); });
  }

 private:
  Ref<Object> task_;
};

// Runs a routine to its first wait. It ends with `owner`, which may be any Object.
RoutineHandle StartRoutine(Ref<Object> owner, Routine routine);

// The second scheduler. Its routines survive their owner's deactivation or despawn, but not its destruction.
namespace LevelRoutines {
RoutineHandle Run(Ref<Object> owner, Routine routine);
void KillAll();
}  // namespace LevelRoutines

}  // namespace engine
