#pragma once

#include <memory>
#include <string>

#include "frame/Prelude.h"

// The ways to the device's advertising id.
namespace Fizzgrove {

// Receives the id and whether tracking is enabled.
using AdIdCallback = Action<std::string, bool>;

class IAdvertisementIdentifier {
 public:
  virtual ~IAdvertisementIdentifier() = default;
  virtual void GetAdId(AdIdCallback callback) = 0;
};

// Asks the in-house plugin, and the platform's own client when that fails.
class AndroidAdvertisementIdentifier : public IAdvertisementIdentifier {
 public:
  void GetAdId(AdIdCallback callback) override;
};

// Answers with the device's unique id instead.
class DefaultAdvertisementIdentifier : public IAdvertisementIdentifier {
 public:
  void GetAdId(AdIdCallback callback) override { callback(Application::DeviceId(), true); }
};

class AdId {
 public:
  static void GetAdId(AdIdCallback callback) { advertisementIdentifier->GetAdId(std::move(callback)); }

  static inline std::unique_ptr<IAdvertisementIdentifier> advertisementIdentifier =
      std::make_unique<AndroidAdvertisementIdentifier>();
};

// The platform's advertising-id client.
class AdvertisingId {
 public:
  // Receives the id, whether tracking is enabled, and an error message that is empty on success.
  using Callback = Action<std::string, bool, std::string>;

  static void RequestAdvertisingId(const Callback& callback) { RequestAndroidAdvertiserId(callback); }
  static void RequestAndroidAdvertiserId(const Callback& callback);
};

// The maker's apps, numbered from 1 in the order of the setting "tracking.appPackageIds".
class AppIndexByBundleName {
 public:
  // Empty when the running app is not among them.
  static std::string GetAppIndex();
  // Empty for a number that no app has.
  static std::string GetPackageId(int appIndex);
};

}  // namespace Fizzgrove
