#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/Prelude.h"

namespace Fizzgrove {

// Reads the published version off the store's page, and opens the update banner when it is newer than this one.
class MarketVersionChecker : public Behaviour {
 public:
  enum class VersionState { None, OldVersion, EqualMarketVersion };

  VersionState CurrentVersionState = VersionState::None;

  // The version that a page names, without its spaces.
  static std::optional<std::string> FindVersion(std::string_view page);

  void Initialize();
  void versionReady(std::string version);
  const std::optional<std::string>& GetStoreVersion() const { return storeVersion; }
  void UpdateVersionState();

 private:
  Routine FetchStoreVersion();

  std::string appBundleId, currentVersion;
  std::optional<std::string> storeVersion;
};

}  // namespace Fizzgrove
