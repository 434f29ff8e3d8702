#pragma once

#include "frame/Prelude.h"

namespace Kestrel::CrossPromotion {

struct CrossPromotionLogHandler {
  static inline bool DebugLog = true;
};

// The lines that are written only while the debug log is on. The few that always are go straight to Log.
namespace CrossPromotionLog {

void Info(const auto&... arguments) {
  if (CrossPromotionLogHandler::DebugLog) Log::Info(arguments...);
}
void Warning(const auto&... arguments) {
  if (CrossPromotionLogHandler::DebugLog) Log::Warning(arguments...);
}
void Error(const auto&... arguments) {
  if (CrossPromotionLogHandler::DebugLog) Log::Error(arguments...);
}

}  // namespace CrossPromotionLog
}  // namespace Kestrel::CrossPromotion
