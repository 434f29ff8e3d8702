#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "frame/Prelude.h"

// The forms in which times are kept in the preferences. None depends on the locale.
namespace Fizzgrove::StoredTime {

// "2026-03-10 12:00:00"
std::string ToText(DateTime time);
// "03/10/2026 12:00:00"
std::string ToInvariantText(DateTime time);
// Reads both, and the server's "2026.03.10" and "2026.03.10,12:00:00".
std::optional<DateTime> Parse(std::string_view text);

// The ticks of a UTC time, with bit 62 set to mark it as such. What is no such value reads as the earliest time.
std::int64_t ToBinaryUtc(DateTime utc);
DateTime FromBinaryUtc(std::int64_t value);

// Whole seconds from the local time now, negative once it is past.
int SecondsUntil(DateTime time);

}  // namespace Fizzgrove::StoredTime
