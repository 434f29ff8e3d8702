/*
 * Gives the locale through one interface with two sources: the engine's Application, or a native
 * plug-in reached over the NativeBridge.
 */
#pragma once

#include <string>

#include "frame/Prelude.h"
#include "platform/native/NativeBridge.h"

namespace Fizzgrove {

// The device's locale as ISO codes: "en", "US" and "en-US".
class ILanguageCode {
 public:
  virtual ~ILanguageCode() = default;
  virtual std::string GetLanguageCode() const = 0;
  virtual std::string GetCountryCode() const = 0;
  virtual std::string GetLanguageAndCountryCode() const = 0;
};

class DefaultLanguageCode : public ILanguageCode {
 public:
  std::string GetLanguageCode() const override { return Application::LanguageCode(); }
  std::string GetCountryCode() const override { return Application::CountryCode(); }
  // Joined with a hyphen even if a part is empty: "en" without a country gives "en-".
  std::string GetLanguageAndCountryCode() const override { return GetLanguageCode() + "-" + GetCountryCode(); }
};

// Asks the phone's language plug-in.
class AndroidLanguageCode : public ILanguageCode {
 public:
  std::string GetLanguageCode() const override { return Ask(plugin_, "getLanguageCode"); }
  std::string GetCountryCode() const override { return Ask(plugin_, "getCountryCode"); }
  std::string GetLanguageAndCountryCode() const override { return Ask(plugin_, "getLanguageAndCountryCode"); }

 private:
  static std::string Ask(std::string_view target, std::string_view method) {
    return platform::ValueOf<std::string>(platform::NativeBridge::Instance().Call(target, method));
  }

  // Runs while the object is being constructed, which works because Ask is static and touches no
  // member. The string that comes back is the target of the later calls, so the bridge must be
  // usable before this class is created.
  std::string plugin_ = Ask("com.kestrel.plugin.SystemLanguage", "Instance");
};

}  // namespace Fizzgrove
