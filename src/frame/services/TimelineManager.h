#pragma once

#include <map>
#include <string>
#include <vector>

namespace Fizzgrove {

// Named stopwatches. Times are milliseconds since the manager was made; an unknown id answers -1.
class ITimelineManager {
 public:
  using Tags = std::vector<std::string>;

  virtual ~ITimelineManager() = default;

  // Starts it anew.
  virtual void StartTimeline(const std::string& id, Tags tags = {}) = 0;
  // One that has ended keeps its end.
  virtual void EndTimeline(const std::string& id) = 0;
  // Ends it first.
  virtual void PrintTimeline(const std::string& id) = 0;
  // Those that have all of the tags.
  virtual void PrintTimelineByTags(const Tags& tags) const = 0;
  virtual void PrintAllTimeline() const = 0;
};

class TimelineManager : public ITimelineManager {
 public:
  struct Timeline {
    std::string Id;
    int StartTime = 0;
    int EndTime = 0;  // 0 while it runs.
    std::vector<std::string> Tags;

    bool IsEnded() const { return EndTime > 0; }
    int GetElapsedTime() const { return EndTime - StartTime; }
    std::string ToString() const;
  };

  static int GetCurrentTickCount();

  void StartTimeline(const std::string& id, Tags tags = {}) override;
  void EndTimeline(const std::string& id) override;
  void PrintTimeline(const std::string& id) override;
  void PrintTimelineByTags(const Tags& tags) const override;
  void PrintAllTimeline() const override;

  // From now on nothing starts or ends.
  void DisableTimeline() { disable_ = true; }
  bool IsDisabled() const { return disable_; }
  void Clear() { timelineTable_.clear(); }

  bool DoesExist(const std::string& id) const { return timelineTable_.contains(id); }
  bool IsRunning(const std::string& id) const { return GetStartTime(id) > 0 && GetEndTime(id) < 1; }
  int GetStartTime(const std::string& id) const { return DoesExist(id) ? timelineTable_.at(id).StartTime : -1; }
  int GetEndTime(const std::string& id) const { return DoesExist(id) ? timelineTable_.at(id).EndTime : -1; }
  int GetElapsedTime(const std::string& id) const {
    return DoesExist(id) ? timelineTable_.at(id).GetElapsedTime() : -1;
  }

 private:
  void End(Timeline& timeline) const;
  // The texts of the timelines that have all of the tags, earliest first, each followed by `ending`.
  std::string Report(const Tags& tags, const char* ending) const;

  std::map<std::string, Timeline> timelineTable_;
  int startTime_ = GetCurrentTickCount();
  bool disable_ = false;
};

}  // namespace Fizzgrove
