#include "tools/packaging/AdnetworkSwitcher.h"

#include "frame/Prelude.h"

namespace Fizzgrove {
namespace {

namespace fs = std::filesystem;

// Under "Assets".
const fs::path kAndroidPlugins = "Plugins/Android";
constexpr const char* kDisplayAds = "DisplayAds";
constexpr const char* kSecondMediation = "SecondMediation";
constexpr const char* kGameMediation = "GameMediation";
constexpr const char* kAdNetwork = "AdNetwork";
constexpr const char* kPushNotifications = "PushNotifications";
// Under the Android plug-ins.
constexpr const char* kDisplayAdsPlugin = "DisplayAdsPlugin";
constexpr const char* kAdNetworkAdapter = "AdNetworkAdapter";

// A project's "Assets" folder. A failure is logged, and the next step goes on.
class AssetsFolder {
 public:
  explicit AssetsFolder(fs::path root) : root_(std::move(root)) {}

  void Copy(const fs::path& from, const fs::path& to) const {
    Try([&] {
      const fs::path source = fs::canonical(Inside(from));
      fs::create_directories(Inside(to));
      fs::copy(source, Inside(to),
               fs::copy_options::recursive | fs::copy_options::overwrite_existing | fs::copy_options::skip_symlinks);
    });
  }

  void Remove(const fs::path& folder) const {
    Try([&] { fs::remove_all(Inside(folder)); });
  }

  // Into `to` if that exists, and else to that name.
  void Move(const fs::path& from, const fs::path& to) const {
    Try([&] { fs::rename(Inside(from), Inside(fs::exists(Inside(to)) ? to / from.filename() : to)); });
  }

  void AddPackage(const std::string& package) const { Copy("." + package, package); }
  void AddPlugin(const std::string& package, const char* plugin) const {
    Copy(("." + package) / kAndroidPlugins / plugin, kAndroidPlugins / plugin);
  }

 private:
  // Throws for a folder that a link leads out of the root.
  fs::path Inside(const fs::path& folder) const {
    const fs::path root = fs::canonical(root_), path = fs::weakly_canonical(root / "Assets" / folder);
    if (*path.lexically_relative(root).begin() != "Assets")
      throw std::runtime_error(path.string() + " lies outside the project's assets");
    return path;
  }

  static void Try(auto step) {
    try {
      step();
    } catch (const std::exception& error) {
      Log::Error(error);
    }
  }

  fs::path root_;
};

}  // namespace

void AdnetworkSwitcher::AddDisplayAds(const fs::path& root) {
  AssetsFolder(root).AddPlugin(kDisplayAds, kDisplayAdsPlugin);
  AssetsFolder(root).AddPackage(kDisplayAds);
}

void AdnetworkSwitcher::AddSecondMediation(const fs::path& root) { AssetsFolder(root).AddPackage(kSecondMediation); }

void AdnetworkSwitcher::AddGameMediation(const fs::path& root) {
  AssetsFolder(root).AddPlugin(kGameMediation, kAdNetworkAdapter);
  AssetsFolder(root).AddPackage(kGameMediation);
}

void AdnetworkSwitcher::RemoveDependencies(const fs::path& root) {
  const AssetsFolder assets(root);
  for (const char* package : {kDisplayAds, kSecondMediation, kGameMediation}) assets.Remove(package);
  for (const char* plugin : {kAdNetworkAdapter, kDisplayAdsPlugin}) assets.Remove(kAndroidPlugins / plugin);
}

void AdPackagePrebuildProcess::RemovePackages(const fs::path& root) {
  for (const fs::path& folder : {fs::path(kAdNetwork), kAndroidPlugins, fs::path(kPushNotifications)})
    AssetsFolder(root).Remove(folder);
}

void AdPackagePrebuildProcess::AddSecondMediationPlugins(const fs::path& root) {
  AssetsFolder(root).Move("Plugins/.SecondMediationAndroid", kAndroidPlugins);
}

}  // namespace Fizzgrove
