#include "data/StoredTime.h"

#include <algorithm>
#include <limits>

namespace Fizzgrove::StoredTime {
namespace {

// The largest tick count, about 3.16e18, is below 2^62, about 4.61e18, so the mark never collides
// with a time.
constexpr std::int64_t kUtcMark = std::int64_t{1} << 62;
constexpr size_t kDateLength = 10;

}  // namespace

std::string ToText(DateTime time) { return time.Format("yyyy-MM-dd HH:mm:ss"); }

std::string ToInvariantText(DateTime time) { return time.Format("MM/dd/yyyy HH:mm:ss"); }

// Only the first ten characters have their dots replaced, so a fraction of a second later in the
// text keeps its dot. "2026.03.10,12:00:00" becomes "2026-03-10 12:00:00".
std::optional<DateTime> Parse(std::string_view text) {
  text = Strings::Trim(text);
  const std::string_view date = text.substr(0, kDateLength);
  return DateTime::Parse(Strings::Replace(date, ".", "-") + Strings::Replace(text.substr(date.size()), ",", " "));
}

std::int64_t ToBinaryUtc(DateTime utc) { return utc.Ticks() | kUtcMark; }

DateTime FromBinaryUtc(std::int64_t value) {
  const std::int64_t ticks = value & ~kUtcMark;
  return ticks >= 0 && ticks <= DateTime::Max().Ticks() ? DateTime::FromTicks(ticks) : DateTime();
}

int SecondsUntil(DateTime time) {
  using Limits = std::numeric_limits<int>;
  // Clamped while still a double, since casting a value that int cannot hold is undefined. The
  // cast drops the fraction, so 0.9 seconds left gives 0.
  return static_cast<int>(std::clamp<double>((time - Clock::Now()).TotalSeconds(), Limits::min(), Limits::max()));
}

}  // namespace Fizzgrove::StoredTime
