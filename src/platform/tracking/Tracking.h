#pragma once

#include <string>

#include "engine/core/Action.h"

namespace platform {

enum class ConsentStatus { NotDetermined, Restricted, Denied, Authorized };

// The player's consent to tracking, and the in-house plugin that reads the device's advertising id.
class ITracking {
 public:
  virtual ~ITracking() = default;

  virtual ConsentStatus GetConsentStatus() const = 0;
  // Answers with the id and whether tracking is limited, or with an error message.
  virtual void GetAdvertisingIdentifier(engine::Action<std::string, bool> onSuccess,
                                        engine::Action<std::string> onError) = 0;
};

// On the desktop it answers with the settings "tracking.consent" and "tracking.advertisingId".
ITracking& Tracking();

}  // namespace platform
