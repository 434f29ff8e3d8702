/*
 * Shows two units of the time left: 3599 seconds give "59m 59s", 3600 give "00d 01h".
 */
#include "events/state/ITimeData.h"

namespace Fizzgrove {

std::string ITimeData::RemainTimeText() const {
  const TimeSpan left = TimeSpan::FromSeconds(RemainTime);
  if (left.Days() == 0 && left.Hours() == 0) return fmt::format("{:02}m {:02}s", left.Minutes(), left.Seconds());
  return fmt::format("{:02}d {:02}h", left.Days(), left.Hours());
}

}  // namespace Fizzgrove
