/*
 * Keeps millisecond stopwatches in a map by id and writes them to the log as text. Starting one
 * replaces its entry with a time relative to startTime_, and both ways of ending go through End,
 * which leaves an end that is already set. The prints by tags and of all timelines share Report,
 * which ends nothing, so one that still runs appears there with end 0.
 */
#include "frame/services/TimelineManager.h"

#include <algorithm>

#include "frame/Prelude.h"

namespace Fizzgrove {

std::string TimelineManager::Timeline::ToString() const {
  // The division gives seconds: a start of 1500 and an end of 4000 print as 2.5 secs.
  return fmt::format("[{0}]\nElapsedTime: {1} secs\nStartTime: {2}\nEndTime: {3}", Id, GetElapsedTime() / 1000.0,
                     StartTime, EndTime);
}

int TimelineManager::GetCurrentTickCount() {
  // The mask keeps the low 31 bits, so the count fits a non-negative int and begins again at 0
  // after 2147483647.
  return static_cast<int>(static_cast<std::int64_t>(Time::UnscaledNow() * 1000) & 0x7FFFFFFF);
}

void TimelineManager::StartTimeline(const std::string& id, Tags tags) {
  if (!disable_) timelineTable_[id] = {id, GetCurrentTickCount() - startTime_, 0, std::move(tags)};
}

void TimelineManager::EndTimeline(const std::string& id) {
  if (!disable_ && DoesExist(id)) End(timelineTable_[id]);
}

void TimelineManager::End(Timeline& timeline) const {
  if (!timeline.IsEnded()) timeline.EndTime = GetCurrentTickCount() - startTime_;
}

void TimelineManager::PrintTimeline(const std::string& id) {
  if (!DoesExist(id)) return;
  End(timelineTable_[id]);
  Log::Info(timelineTable_[id].ToString());
}

void TimelineManager::PrintTimelineByTags(const Tags& tags) const {
  const std::string report = Report(tags, "\n\n");
  if (report.empty()) return Log::Error("Couldn't get proper timelines with the tags.");
  Log::Info(report);
}

void TimelineManager::PrintAllTimeline() const { Log::Info(Report({}, "\n")); }

std::string TimelineManager::Report(const Tags& tags, const char* ending) const {
  std::multimap<int, std::string> byStart;
  for (const auto& [id, timeline] : timelineTable_) {
    const auto isCarried = [&carried = timeline.Tags](const auto& tag) { return std::ranges::count(carried, tag) > 0; };
    // With no tags all_of is true for every timeline, which is how PrintAllTimeline gets them all.
    // The multimap keeps timelines that share a start time.
    if (std::ranges::all_of(tags, isCarried)) byStart.emplace(timeline.StartTime, timeline.ToString());
  }
  std::string report;
  for (const auto& [start, text] : byStart) report += text + ending;
  return report;
}

}  // namespace Fizzgrove
