#pragma once

#include <map>
#include <optional>
#include <string>

#include "frame/resources/AssetBundle.h"

namespace Fizzgrove {

class UIDownloadEpisode;

namespace BundleUtility {

// This platform's folder on the bundle server.
std::string GetPlatformName();

}  // namespace BundleUtility

// Fetches bundles from the bundle server, with their dependencies and variants, through a cache that is keyed by hash.
// Until a manifest is loaded, every load ends at once.
class BundleManager : public Behaviour {
 public:
  static constexpr std::string_view LocalManifestFileName = "Manifest_V_5_5.dat";
  static inline Ref<BundleManager> instance;

  std::optional<AssetBundleManifest> manifest;
  Ref<UIDownloadEpisode> uiDownloadEpsiode;  // The panel that shows the present load.

  bool isReady() const { return manifest.has_value(); }
  const std::string& GetBundleUrl() const { return pathToBundles; }
  // From the server, or while offline from the copy kept last time.
  Routine LoadManifest();

  bool IsBundleLoaded(const std::string& bundleName) const;
  Routine LoadBundle(std::string bundleName);
  // Fills the cache in the background.
  void OnlyDownloadBundle(std::string bundleName);
  std::optional<std::string> GetAssetFromBundle(const std::string& bundleName, const std::string& assetName) const;
  // Unloads what the bundle depends on; the bundle itself stays.
  void UnloadAssetBundle(const std::string& assetBundleName);

  void RegisterVariant(const std::string& bundleName, const std::string& variantName);
  std::string RemapVariantName(const std::string& assetBundleName) const;

  void Awake() override;
  void OnDisable() override;

 private:
  bool TakeManifest(std::string_view bundleBytes);
  Routine LoadBundleCoroutine(std::string bundleName);
  Routine OnlyDownloadBundleCoroutine(std::string bundleName);
  Routine LoadAlone(std::string bundleName);
  // Downloads the bundle into the cache.
  Routine Fetch(std::string bundleName, bool showProgress);
  std::optional<AssetBundle> ReadCache(const std::string& bundleName) const;
  std::filesystem::path CacheFileOf(const std::string& bundleName) const;

  std::string pathToBundles;
  std::map<std::string, AssetBundle> bundles;
  std::map<std::string, std::string> bundleVariants;
};

}  // namespace Fizzgrove
