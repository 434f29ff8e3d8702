#include "engine/io/Worker.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/system/RunState.h"

namespace engine {
namespace {

// Reading a small reply takes well under a millisecond, so it is still answered in the frame that received it; a
// large one costs that frame no more than this.
constexpr auto kFramePatience = std::chrono::milliseconds(2);

// None waits until the job ends.
using Patience = std::optional<std::chrono::steady_clock::duration>;

}  // namespace

struct JobState {
  std::function<void()> work;
  std::vector<Log::Line> lines;
  // `done` is set under the worker's lock; until then `lines` are the worker's, and after it the main thread's.
  bool done = false, told = false;
};

namespace {

// Made once and never destroyed, so that a job still under way at the program's end finds it.
class WorkerThread {
 public:
  void Add(std::shared_ptr<JobState> job) {
    const std::lock_guard lock(lock_);
    if (!started_) std::thread(&WorkerThread::Work, this).detach();
    started_ = true;
    jobs_.push_back(std::move(job));
    changed_.notify_all();
  }

  bool IsDone(const JobState& job) {
    const std::lock_guard lock(lock_);
    return job.done;
  }

  void Settle(const JobState& job, Patience patience) {
    std::unique_lock lock(lock_);
    const auto isOver = [&] { return job.done || held_; };
    if (patience) {
      changed_.wait_for(lock, *patience, isOver);
    } else {
      changed_.wait(lock, isOver);
    }
  }

  void Hold(bool held) {
    const std::lock_guard lock(lock_);
    held_ = held;
    changed_.notify_all();
  }

 private:
  static void Carry(JobState& job) {
    Log::KeepOnThisThread(&job.lines);
    try {
      std::exchange(job.work, {})();
    } catch (const std::exception& error) {
      Log::Error("Work beside the frame failed: {}", error.what());
    } catch (...) {
      Log::Error("Work beside the frame failed");
    }
    Log::KeepOnThisThread(nullptr);
  }

  void Work() {
    std::unique_lock lock(lock_);
    while (true) {
      changed_.wait(lock, [this] { return !jobs_.empty() && !held_; });
      const std::shared_ptr<JobState> job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      Carry(*job);
      lock.lock();
      job->done = true;
      changed_.notify_all();
    }
  }

  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<JobState>> jobs_;
  bool started_ = false, held_ = false;
};

}  // namespace

bool Job::IsDone() const { return !state_ || Forever<WorkerThread>().IsDone(*state_); }

void Job::Settle() const {
  if (!state_) return;
  Forever<WorkerThread>().Settle(*state_, RunState::Get().simulated ? Patience() : Patience(kFramePatience));
}

void Job::Tell() const {
  if (!state_ || !IsDone() || std::exchange(state_->told, true)) return;
  for (const auto& [severity, text] : state_->lines) Log::Write(severity, text);
  state_->lines.clear();
}

namespace Worker {

Job Run(std::function<void()> work) {
  const auto state = std::make_shared<JobState>();
  state->work = std::move(work);
  Forever<WorkerThread>().Add(state);
  return Job(state);
}

void Hold(bool held) { Forever<WorkerThread>().Hold(held); }

}  // namespace Worker
}  // namespace engine
