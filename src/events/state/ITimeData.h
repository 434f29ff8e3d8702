#pragma once

#include <string>
#include "frame/Prelude.h"

namespace Fizzgrove {

// The countdown of a season event. Its window (UTC) is a copy of the server data's.
class ITimeData {
 public:
  virtual ~ITimeData() = default;

  DateTime StartTime, EndTime;
  double RemainTime = 0;  // Seconds.
  bool IsReadyTimeTick = false;

  // Called ten times a second while it is ready.
  virtual void Tick() = 0;
  void SetStartTime(DateTime time) { StartTime = time; }
  void SetEndTime(DateTime time) { EndTime = time; }
  void SetReady(bool ready) { IsReadyTimeTick = ready; }

 protected:
  // "02d 05h", or "45m 07s" in the last hour.
  std::string RemainTimeText() const;
};

}  // namespace Fizzgrove
