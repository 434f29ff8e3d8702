#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/client/IKestrelAnalyticsManager.h"

namespace Kestrel::Analytics {

// The body of one upload.
struct AppEventData {
  std::string EventName;
  std::optional<std::string> UserId;
  std::optional<std::string> PUserId;
  EventParams Params;
};

// One entry of the send queue.
struct AppEventSend {
  // Reads a restore file's list, leaving out the entries that are null or damaged. Nothing when it is no list.
  static std::optional<std::vector<AppEventSend>> ParseList(std::string_view json);

  // The entry as the restore file holds it.
  std::string ToString() const;
  // The upload's body.
  std::string ToByteEventParams() const;

  int Index = 0;
  AppEventData EventData;
};

// The backend's reply. Only the HTTP status counts, so the client does not read it.
struct AppEventRes {
  std::string Status;
  std::string Error;

  void Describe(JsonFields& field) { field("status", Status)("error", Error); }
};

}  // namespace Kestrel::Analytics
