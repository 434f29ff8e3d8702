/*
 * Fills, stores and checks one daily quest. Describe serves both reading and writing, with the end
 * of the wait carried as text that includes its UTC offset, so ToIsoText and FromIsoText must
 * agree on the format.
 */
#include "events/quests/DailyQuestWrapper.h"

#include <cstdlib>

#include "net/WireRecord.h"

namespace Fizzgrove {
namespace {

constexpr std::size_t kOffsetLength = std::string_view("+09:00").size();

// "2026-03-10T12:00:00.000+09:00"
std::string ToIsoText(DateTime local) {
  const int minutes = static_cast<int>((local - Clock::ToUtc(local)).TotalMinutes());
  // The sign is written apart, so hours and minutes are taken from the absolute value: -210
  // minutes gives "-03:30".
  return fmt::format("{}{}{:02}:{:02}", local.Format("yyyy-MM-ddTHH:mm:ss.fff"), minutes < 0 ? '-' : '+',
                     std::abs(minutes) / 60, std::abs(minutes) % 60);
}

// Answers the local time of the present time zone, which need not be the one that it was written in.
std::optional<DateTime> FromIsoText(std::string_view text) {
  // With shorter text the unsigned subtraction below would wrap around.
  if (text.size() < kOffsetLength) return std::nullopt;
  const std::string_view offset = text.substr(text.size() - kOffsetLength);
  const auto time = DateTime::Parse(text.substr(0, text.size() - kOffsetLength));
  const auto hours = Strings::ToInt(offset.substr(1, 2)), minutes = Strings::ToInt(offset.substr(4, 2));
  if (!time || !hours || !minutes) return std::nullopt;
  // Taking the offset away leads to UTC, hence the turned sign: 12:00 at +09:00 moves by -540
  // minutes to 03:00 UTC.
  return Clock::ToLocal(time->AddMinutes((offset[0] == '-' ? 1 : -1) * (*hours * 60 + *minutes)));
}

}  // namespace

// Members left out of the list fall back to their defaults, which clears progress, claim and
// pending change. The values must follow the struct's order of declaration.
void DailyQuestWrapper::SetData(const DailyQuestServerData_QuestElement* row) {
  if (!row) return;
  *this = {row->questCategory, row->questType, row->questNameKey, row->questAmount, row->rewardType, row->rewardAmount};
}

void DailyQuestWrapper::Describe(JsonFields& field) {
  std::string changeTime = ToIsoText(changeLeftTime);
  double secondsLeft = ChangeLeftTimeValue();  // Written, but never read back.
  field("questCategory", questCategory)("questType", questType)("questNameKey", questNameKey);
  field("questAmount", questAmount)("rewardType", rewardType)("rewardAmount", rewardAmount);
  field("isRequestChange", isRequestChange)("changeLeftTime", changeTime);
  field("isCompleted", isCompleted)("progress", progress)("ChangeLeftTimeValue", secondsLeft);
  // A time that cannot be parsed becomes now, so the wait counts as over.
  if (field.IsReading()) changeLeftTime = FromIsoText(changeTime).value_or(Clock::Now());
}

void DailyQuestWrapper::CheckBounds() {
  rewardAmount = Bounded("preferences", "DailyQuestLists rewardAmount", rewardAmount, kAmountRange);
  progress = Bounded("preferences", "DailyQuestLists progress", progress, {0, INT_MAX});
}

}  // namespace Fizzgrove
