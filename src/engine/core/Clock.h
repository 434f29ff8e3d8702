#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A length of time in ticks of 100 ns. Any std::chrono duration converts to it.
struct TimeSpan {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  std::int64_t ticks = 0;

  constexpr TimeSpan() = default;
  template <class Rep, class Period>
  constexpr TimeSpan(std::chrono::duration<Rep, Period> length)
      : ticks(std::chrono::round<std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>>(length).count()) {
  }

  static TimeSpan FromTicks(std::int64_t ticks);
  // These stop at ten thousand years either way.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  double TotalMilliseconds() const { return TotalSeconds() * 1000; }
  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  double TotalDays() const { return TotalSeconds() / 86400; }

  // The components, each with the span's sign.
  int Days() const { return static_cast<int>(ticks / kTicksPerSecond / 86400); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks + other.ticks); }
  TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks - other.ticks); }
  auto operator<=>(const TimeSpan&) const = default;
};

// A calendar time from year 1 to year 9999, in ticks since 0001-01-01 00:00. Whether it is local or UTC is up to its
// holder. Arithmetic stops at the two ends.
class DateTime {
 public:
  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime FromTicks(std::int64_t ticks);
  static DateTime FromUnixSeconds(std::int64_t seconds);
  static DateTime Max();
  // Reads "2026-03-10" or "03/10/2026", optionally followed by " 12:00", " 12:00:00" or "T12:00:00.5Z".
  static std::optional<DateTime> Parse(std::string_view text);

  std::int64_t Ticks() const { return ticks_; }
  std::int64_t UnixSeconds() const;
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;  // From 1.
  int DayOfWeek() const;  // Sunday is 0.
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  TimeSpan TimeOfDay() const;
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  // Fills yyyy, yy, MM, dd, HH, mm, ss and fff; all else is copied.
  std::string Format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.ticks); }
  DateTime operator-(TimeSpan span) const { return FromTicks(ticks_ - span.ticks); }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

// The one calendar clock. It follows the system's until it is set; from then on it moves with unscaled game time.
class Clock {
 public:
  static DateTime Now() { return ToLocal(UtcNow()); }
  static DateTime UtcNow();
  static DateTime ToLocal(DateTime utc);
  static DateTime ToUtc(DateTime local);
  static TimeSpan UtcOffset() { return OffsetAt(UtcNow()); }

  static void Set(DateTime utc);
  static void Advance(TimeSpan span) { Set(UtcNow() + span); }
  static void FixTimeZone(TimeSpan utcOffset);

 private:
  static TimeSpan OffsetAt(DateTime utc);
};

}  // namespace engine
