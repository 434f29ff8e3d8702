/*
 * Carries out routines as tasks, each a stack of coroutine frames with the awaited one on top.
 * Start resumes a task at once, up to its first wait; later Step resumes it when its wait, in that
 * phase, is over. The coroutine hooks near the end reach their task through the shared running
 * pointer, so they work only inside Resume. Ending a task unwinds its frames, while Sweep later
 * frees the task object.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Forever.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Sums of frame times fall a hair short of a whole number of frames.
constexpr double kTimeSlack = 1e-5;

struct Tasks {
  std::vector<std::unique_ptr<Scheduler::Task>> all;
  Scheduler::Task* running = nullptr;
  std::vector<Action<>> answers;
  // The live tasks that wait for each phase, so that a phase which nobody waits for costs no walk through the tasks.
  std::array<int, 3> waiting{};
};

int& WaitingFor(Scheduler::Phase phase) { return Forever<Tasks>().waiting[static_cast<std::size_t>(phase)]; }

// A free function's routine has no object to lose, so it is never an orphan.
bool IsOrphan(Routine::Frame frame) { return frame.promise().isMethod && !detail::Resolve(frame.promise().self); }

}  // namespace

// A started routine, with the routines that it awaits stacked on it.
class Scheduler::Task : public Object {
 public:
  Task(Ref<Object> owner, Kind kind) : owner_(owner), kind_(kind) {
    ++owner->routineCount_;
    owner->heldByRoutines_ = true;
    ++WaitingFor(PhaseOfWait());
  }
  ~Task() override {
    if (IsAlive()) --WaitingFor(PhaseOfWait());
  }

  bool Is(Kind kind) const { return kind_ == kind; }
  bool BelongsTo(const Object& owner) const { return owner_.handle() == owner.handle(); }
  bool IsGone() const { return stack_.empty() && !running_; }

  void Push(Routine::Frame frame) {
    if (Object* self = frame.promise().isMethod ? detail::Resolve(frame.promise().self) : nullptr) {
      self->heldByRoutines_ = true;
    }
    stack_.push_back(frame);
    // The new frame has not been checked yet, so the next DropOrphans must look, whatever the
    // count says.
    orphanFreeAt_ = kNeverLooked;
  }

  void Await(const Wait& wait) {
    SetWait(wait);
    waiting_ = true;
    waitingSince_ = Time::Frame();
    // A wait of 0.1 seconds from 2.0 is over at 2.09999, so a clock that sums to 2.0999999 does
    // not cost another frame.
    wakeAt_ = (wait.kind == Wait::Kind::Seconds ? Time::Now() : Time::UnscaledNow()) + wait.seconds - kTimeSlack;
  }

  void RethrowError() {
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
  }

  void Step(Phase phase) {
    // A running task must not be resumed again from within itself.
    if (running_ || PhaseOfWait() != phase) return;
    DropOrphans();
    try {
      if (IsAlive() && WaitIsOver()) Resume();
    } catch (const std::exception& error) {
      Errors::Report(error);
      Stop();
    }
  }

  void Resume() {
    // Kept because a routine may start another: when the inner Resume returns, the outer routine's
    // waits need their own task again.
    Task* const outer = std::exchange(Forever<Tasks>().running, this);
    running_ = true;
    waiting_ = false;
    // An awaited routine pushes its frame and suspends the one that awaits it, so control comes
    // back here and the loop resumes the new top. When that ends, the one below goes on in the
    // same loop.
    while (!stack_.empty() && !waiting_) {
      const Routine::Frame top = stack_.back();
      const bool orphan = IsOrphan(top);
      if (!orphan) top.resume();
      if (orphan || top.done()) {
        // Read before the frame that holds it is destroyed. The awaiting routine below rethrows it
        // in await_resume; with none below, the Guard at the end takes it.
        error_ = top.promise().error;
        UnwindTo(stack_.size() - 1);
      }
    }
    running_ = false;
    Forever<Tasks>().running = outer;
    if (stack_.empty() || !IsAlive()) Stop();
    Errors::Guard([this] { RethrowError(); });
  }

  // A running task goes on to its next wait.
  void Stop() {
    // Must precede Retire, after which the task is no longer alive. The same test lets a second
    // Stop leave the counters as they are.
    if (IsAlive()) --WaitingFor(PhaseOfWait());
    if (IsAlive() && owner_) --owner_->routineCount_;
    Retire();
    // A running frame cannot be destroyed beneath itself; Resume calls Stop again once the frame
    // has suspended or ended.
    if (!running_) UnwindTo(0);
  }

  // Only the end of the owner, or of an object whose method is on the stack, makes an orphan: until one of those ends,
  // the last look still holds.
  void DropOrphans() {
    const std::uint64_t looked = detail::routineObjectsRetired;
    if (orphanFreeAt_ == looked) return;
    const auto orphan = std::ranges::find_if(stack_, IsOrphan);
    if (!owner_ || orphan == stack_.begin()) return Stop();
    if (orphan != stack_.end()) {
      UnwindTo(orphan - stack_.begin());
      // The old wait belonged to a destroyed frame, and its predicate may refer to that frame's
      // locals. The routine below goes on instead.
      SetWait(NextFrame());
    }
    // What the unwinding destroyed is looked at again next time.
    orphanFreeAt_ = looked;
  }

 private:
  Phase PhaseOfWait() const {
    if (wait_.kind == Wait::Kind::EndOfFrame) return Phase::EndOfFrame;
    return wait_.kind == Wait::Kind::FixedStep ? Phase::FixedStep : Phase::Update;
  }

  // A stopped task keeps its wait but no longer counts.
  void SetWait(const Wait& wait) {
    if (IsAlive()) --WaitingFor(PhaseOfWait());
    wait_ = wait;
    if (IsAlive()) ++WaitingFor(PhaseOfWait());
  }

  bool WaitIsOver() const {
    if (PhaseOfWait() != Phase::Update) return true;
    if (waitingSince_ == Time::Frame()) return false;
    switch (wait_.kind) {
      case Wait::Kind::Seconds: return Time::Now() >= wakeAt_;
      case Wait::Kind::RealSeconds: return Time::UnscaledNow() >= wakeAt_;
      // The predicate may itself stop this task, hence the second test.
      case Wait::Kind::Until: return wait_.isOver() && IsAlive();
      default: return true;
    }
  }

  void UnwindTo(std::size_t depth) {
    while (stack_.size() > depth) {
      const Routine::Frame top = stack_.back();
      // Popped first, because a local's destructor may lead back to Stop, which must not destroy
      // this frame again.
      stack_.pop_back();
      top.destroy();
    }
  }

  static constexpr std::uint64_t kNeverLooked = ~std::uint64_t{0};

  Ref<Object> owner_;
  Kind kind_;
  std::uint64_t orphanFreeAt_ = kNeverLooked;
  std::vector<Routine::Frame> stack_;
  Wait wait_;
  double wakeAt_ = 0;
  std::int64_t waitingSince_ = 0;
  std::exception_ptr error_;
  bool running_ = false, waiting_ = false;
};

namespace {

// Those that `visit` starts are left for the next round.
void ForEachTask(auto visit) {
  auto& all = Forever<Tasks>().all;
  // Goes by index and a fixed count, because a visit may start a task and so reallocate the
  // vector; the tasks themselves stay where they are.
  for (std::size_t index = 0, count = all.size(); index < count; ++index) {
    if (all[index]->IsAlive()) visit(*all[index]);
  }
}

}  // namespace

RoutineHandle Scheduler::Start(Ref<Object> owner, Routine routine, Kind kind) {
  if (!owner || !routine.frame_) return {};
  Task& task = *Forever<Tasks>().all.emplace_back(std::make_unique<Task>(owner, kind));
  const RoutineHandle handle(&task);
  task.Push(std::exchange(routine.frame_, {}));
  task.Resume();
  return handle;
}

void Scheduler::Step(Phase phase) {
  if (WaitingFor(phase) == 0) return;
  ForEachTask([phase](Task& task) { task.Step(phase); });
}

void Scheduler::StopOwnedBy(const Object& owner, Kind kind) {
  if (owner.routineCount_ == 0) return;
  ForEachTask([&](Task& task) {
    if (task.Is(kind) && task.BelongsTo(owner)) task.Stop();
  });
}

void Scheduler::Sweep() {
  ForEachTask([](Task& task) { task.DropOrphans(); });
  std::erase_if(Forever<Tasks>().all, [](const auto& task) { return task->IsGone(); });
}

void Scheduler::DeliverAnswers() {
  // Taken out whole first, so an answer that queues another leaves it for the next call.
  for (const auto& answer : std::exchange(Forever<Tasks>().answers, {}))
    Errors::Guard([&] { answer.Answer("a service"); });
}

void AnswerLater(Action<> answer) { Forever<Tasks>().answers.push_back(std::move(answer)); }

void Wait::await_suspend(std::coroutine_handle<>) const { Forever<Tasks>().running->Await(*this); }

void Routine::await_suspend(std::coroutine_handle<>) { Forever<Tasks>().running->Push(std::exchange(frame_, {})); }

void Routine::await_resume() const { Forever<Tasks>().running->RethrowError(); }

void RoutineHandle::Stop() const {
  if (task_) static_cast<Scheduler::Task*>(task_.get())->Stop();
}

RoutineHandle StartRoutine(Ref<Object> owner, Routine routine) {
  return Scheduler::Start(owner, std::move(routine), Scheduler::Kind::Plain);
}

RoutineHandle LevelRoutines::Run(Ref<Object> owner, Routine routine) {
  return Scheduler::Start(owner, std::move(routine), Scheduler::Kind::Level);
}

void LevelRoutines::KillAll() {
  ForEachTask([](Scheduler::Task& task) {
    if (task.Is(Scheduler::Kind::Level)) task.Stop();
  });
}

}  // namespace engine
