/*
 * Loads the bundled configuration and derives a comparable version number from it.
 */
#include "frame/GlobalSetting.h"

#include "frame/Utils.h"

namespace Fizzgrove {

void GlobalSetting::LoadConfigData() {
  const auto config = Json::Parse<ConfigJson>(Utils::GetResourcesStringFile("config.json.android"));
  // Unreadable JSON leaves the earlier settings untouched.
  if (!config) return;
  ConfigData = *config;
  const auto [major, minor, patch] = Utils::VersionNumbers(ConfigData.AppVersion);
  // Version 1.12.3 becomes 101203. The order holds while minor stays below 1000 and patch below
  // 100.
  ConfigData.AppVersionNumber = major * 100000 + minor * 100 + patch;
}

Language GlobalSetting::GetSystemLanguage() {
  return LanguageOfLocale(Application::LanguageCode(), Application::CountryCode());
}

}  // namespace Fizzgrove
