#pragma once

#include <filesystem>

namespace Fizzgrove {

// Puts the content of one ad package or another into a phone project before a build. Each package lies there as a
// hidden copy: its folder's name with a leading dot, directly under "Assets". Nothing outside `root` is touched.
class AdnetworkSwitcher {
 public:
  static void AddDisplayAds(const std::filesystem::path& root);
  static void AddSecondMediation(const std::filesystem::path& root);
  static void AddGameMediation(const std::filesystem::path& root);
  static void RemoveDependencies(const std::filesystem::path& root);
};

// A step that runs before a build.
class PreBuildProcess {
 public:
  virtual ~PreBuildProcess() = default;
  virtual void Excute() = 0;
};

class AdPackagePrebuildProcess : public PreBuildProcess {
 public:
  void Excute() override {}

  // Removes the ad network's package, the Android plug-ins and the push-notification package.
  static void RemovePackages(const std::filesystem::path& root);
  // Makes the second mediation package's hidden plug-ins the project's Android plug-ins.
  static void AddSecondMediationPlugins(const std::filesystem::path& root);
};

}  // namespace Fizzgrove
