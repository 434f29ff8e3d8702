/*
 * Implements dates and spans as counts of ticks, and the clock that supplies the present time. A
 * DateTime counts from the start of year 1, is held between that and the end of year 9999, and
 * carries no time zone; the caller must know whether it is UTC or local. Text is read by Parse
 * through the day and time helpers, and written by Format. The clock follows the system until Set
 * is called, then runs on unscaled game time from the moment that was set. Its state is kept in
 * plain globals without a lock.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ctime>

#include "engine/core/Strings.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerDay = 86400 * TimeSpan::kTicksPerSecond;
constexpr std::int64_t kDaysBefore1970 = 719'162;
// The last tick of the year 9999. A date plus a span of this length is about 6.3e18, which still
// fits 64 bits.
constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

chrono::year_month_day CalendarDay(std::int64_t ticks) {
  // Ticks are never negative here, so the division rounds down to the start of the day.
  return chrono::sys_days(chrono::days(ticks / kTicksPerDay - kDaysBefore1970));
}

// As "{:0N}" writes it, without a format call for each field of each date written.
void AppendZeroPadded(std::string& text, int value, std::size_t width) {
  // The sign has to come before the zeros, which fmt takes care of.
  if (value < 0) {
    text += fmt::format("{:0{}}", value, width);
    return;
  }
  std::array<char, 16> digits{};
  const auto length = static_cast<std::size_t>(std::to_chars(digits.begin(), digits.end(), value).ptr - digits.begin());
  // A value longer than the width is written whole, never cut.
  if (length < width) text.append(width - length, '0');
  text.append(digits.data(), length);
}

chrono::year_month_day MakeDay(int year, int month, int day) { return chrono::year(year) / month / day; }

std::optional<TimeSpan> ParseTimeOfDay(std::string_view text) {
  // The Z is dropped, not converted: "12:00Z" reads as 12:00, and the caller has to treat the
  // result as UTC.
  if (text.ends_with('Z')) text.remove_suffix(1);
  const auto parts = Strings::Split(text, ':');
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  // A part that is no number becomes -1, which the range check below refuses.
  const int hour = Strings::ToInt(parts[0]).value_or(-1), minute = Strings::ToInt(parts[1]).value_or(-1);
  const double second = parts.size() == 3 ? Strings::ToDouble(parts[2]).value_or(-1) : 0;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second >= 60) return std::nullopt;
  return TimeSpan::FromSeconds(hour * 3600 + minute * 60 + second);
}

std::optional<DateTime> ParseDay(std::string_view text) {
  const auto parts = Strings::Split(text, text.find('/') == std::string_view::npos ? '-' : '/');
  // Must come before the copy below, which has room for three numbers.
  if (parts.size() != 3) return std::nullopt;
  std::array<int, 3> numbers{};
  std::ranges::transform(parts, numbers.begin(), [](const auto& part) { return Strings::ToInt(part).value_or(0); });
  // A first part that is not four characters long means that the year comes last: {3, 10, 2026}
  // turns into {2026, 3, 10}.
  if (parts[0].size() != 4) std::ranges::rotate(numbers, numbers.begin() + 2);
  const auto [year, month, day] = numbers;
  // The plain ranges go first because chrono's month and day types cannot hold every int. The last
  // test refuses days that the month lacks, such as February 30.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || !MakeDay(year, month, day).ok()) {
    return std::nullopt;
  }
  return DateTime(year, month, day);
}

// What the clock was last set to, and the unscaled game time of that moment.
std::optional<DateTime> setTo;
// Means something only while setTo holds a value.
double setAt = 0;
std::optional<TimeSpan> fixedOffset;

}  // namespace

TimeSpan TimeSpan::FromTicks(std::int64_t ticks) {
  TimeSpan span;
  span.ticks = std::clamp(ticks, -kMaxTicks, kMaxTicks);
  return span;
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
  const auto limit = static_cast<double>(kMaxTicks);
  // Clamped before rounding, since llround has no defined result for what 64 bits cannot hold. The
  // limit as a double rounds up by one tick, which FromTicks cuts off again.
  return FromTicks(std::llround(std::clamp(seconds * kTicksPerSecond, -limit, limit)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // Only the year is clamped. A day past the end of its month rolls over, so February 30 of 2026
  // becomes March 2, but the month must be 1 to 12.
  const auto days = chrono::sys_days(MakeDay(std::clamp(year, 1, 9999), month, day)).time_since_epoch().count();
  *this = FromTicks((days + kDaysBefore1970) * kTicksPerDay).AddSeconds(hour * 3600.0 + minute * 60.0 + second);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
  DateTime time;
  time.ticks_ = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
  return time;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  const std::int64_t limit = kMaxTicks / TimeSpan::kTicksPerSecond;
  // The seconds are clamped before the multiplication, which could overflow otherwise.
  return FromTicks(kDaysBefore1970 * kTicksPerDay + std::clamp(seconds, -limit, limit) * TimeSpan::kTicksPerSecond);
}

DateTime DateTime::Max() { return FromTicks(kMaxTicks); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  text = Strings::Trim(text);
  const auto gap = text.find_first_of(" T");
  const auto day = ParseDay(text.substr(0, gap));
  // A day alone is accepted and means midnight.
  if (!day || gap == std::string_view::npos) return day;
  const auto time = ParseTimeOfDay(text.substr(gap + 1));
  // An unreadable time refuses the whole text rather than falling back to midnight.
  return time ? std::optional(*day + *time) : std::nullopt;
}

// Divided before the shift to 1970, so times before 1970 round down too, not toward zero.
std::int64_t DateTime::UnixSeconds() const { return ticks_ / TimeSpan::kTicksPerSecond - kDaysBefore1970 * 86400; }
int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
// The first day of year 1 was a Monday, so the added 1 makes Sunday 0 and Monday 1. For
// 1970-01-01, 719163 % 7 is 4, a Thursday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % kTicksPerDay); }

// One pass from the left, the longer year first: the same as replacing each field everywhere in turn, since every
// field is letters and what replaces it is digits. A day's quests write their change times at every save.
std::string DateTime::Format(std::string_view pattern) const {
  const auto day = CalendarDay(ticks_);
  const auto year = static_cast<int>(day.year());
  const TimeSpan time = TimeOfDay();
  const std::pair<std::string_view, int> fields[] = {{"yyyy", year},
                                                     {"yy", year % 100},
                                                     {"MM", static_cast<int>(static_cast<unsigned>(day.month()))},
                                                     {"dd", static_cast<int>(static_cast<unsigned>(day.day()))},
                                                     {"HH", time.Hours()},
                                                     {"mm", time.Minutes()},
                                                     {"ss", time.Seconds()},
                                                     {"fff", static_cast<int>(ticks_ / 10'000 % 1000)}};
  std::string text;
  text.reserve(pattern.size());
  const auto fieldAt = [&fields](std::string_view rest) {
    // Most separators are dismissed here without going through the fields.
    if (std::string_view("yMdHmsf").find(rest.front()) == std::string_view::npos) return std::end(fields);
    return std::ranges::find_if(fields, [rest](const auto& field) { return rest.starts_with(field.first); });
  };
  for (std::size_t at = 0; at < pattern.size();) {
    const auto field = fieldAt(pattern.substr(at));
    // What starts no field, such as a dash or a single "y", is copied as it stands.
    if (field == std::end(fields)) {
      text += pattern[at++];
      continue;
    }
    AppendZeroPadded(text, field->second, field->first.size());
    at += field->first.size();
  }
  return text;
}

DateTime Clock::UtcNow() {
  // Changes to the device's clock have no effect from here on. Set to 12:00:00 at game time 100,
  // it reads 12:01:00 at game time 160.
  if (setTo) return setTo->AddSeconds(Time::UnscaledNow() - setAt);
  return DateTime::FromUnixSeconds(0) + TimeSpan(chrono::system_clock::now().time_since_epoch());
}

DateTime Clock::ToLocal(DateTime utc) { return utc + OffsetAt(utc); }
// The offset depends on the UTC time, which is not known yet, so a first guess finds the offset
// for the second. If +1 changes to +2 at 01:00 UTC, local 01:30 is first taken with +2, giving
// 23:30 the day before; the offset there is +1, and the result is 00:30.
DateTime Clock::ToUtc(DateTime local) { return local - OffsetAt(local - OffsetAt(local)); }
void Clock::FixTimeZone(TimeSpan utcOffset) { fixedOffset = utcOffset; }

// Takes UTC, not local time. Both values belong to one moment and must change together, or UtcNow
// would jump.
void Clock::Set(DateTime utc) {
  setTo = utc;
  setAt = Time::UnscaledNow();
}

TimeSpan Clock::OffsetAt(DateTime utc) {
  // A fixed offset holds for all dates, without daylight saving.
  if (fixedOffset) return *fixedOffset;
  const std::time_t seconds = utc.UnixSeconds();
  std::tm local{};
  // Asked for the given moment and not for today, so summer and winter dates each get their own
  // offset. If the system cannot convert the time, the offset is zero.
  return localtime_r(&seconds, &local) ? TimeSpan(chrono::seconds(local.tm_gmtoff)) : TimeSpan();
}

}  // namespace engine
