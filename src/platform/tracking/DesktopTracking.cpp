/*
 * Answers questions about consent and the advertising id from settings, which are read afresh at
 * each request.
 */
#include "engine/core/EnumNames.h"
#include "engine/system/Settings.h"
#include "platform/tracking/Tracking.h"

namespace platform {
namespace {

using namespace engine;

class DesktopTracking : public ITracking {
 public:
  ConsentStatus GetConsentStatus() const override {
    // A text that names no ConsentStatus counts as NotDetermined.
    return ParseEnum<ConsentStatus>(Settings::Text("tracking.consent")).value_or(ConsentStatus::NotDetermined);
  }

  void GetAdvertisingIdentifier(Action<std::string, bool> onSuccess, Action<std::string> onError) override {
    // The callbacks are copied into the answer, and `this` is the static service below, so both
    // are still there when it runs later.
    AnswerLater({kLasting, [=, this] {
                   const std::string id = Settings::Text("tracking.advertisingId");
                   if (id.empty()) return onError("This device has no advertising id.");
                   // Tracking is reported as limited for every status but Authorized,
                   // NotDetermined included.
                   onSuccess(id, GetConsentStatus() != ConsentStatus::Authorized);
                 }});
  }
};

}  // namespace

ITracking& Tracking() {
  static DesktopTracking service;
  return service;
}

}  // namespace platform
