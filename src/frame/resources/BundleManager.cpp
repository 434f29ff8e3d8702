/*
 * Fetches the manifest, then downloads bundles into a disk cache and keeps the loaded ones in
 * memory. LoadManifest must succeed first, since names, hashes and dependencies come from the
 * manifest. LoadBundle takes the dependencies before the bundle and reads each from the cache,
 * fetching it only on a miss. OnlyDownloadBundle fills the same cache but leaves the bundles in
 * memory as they are. Assets can be read only from bundles in memory.
 */
#include "frame/resources/BundleManager.h"

#include <algorithm>

#include "frame/device/IRVManager.h"
#include "lobby/map/UIDownloadEpisode.h"
#include "net/NetworkManager.h"
#include "net/ServerDataTable.h"

namespace Fizzgrove {
namespace {

std::string BaseAddress() {
  if (NetworkManager::Instance().ConnectURL == NetworkManager::URLList::Dev) {
    return Settings::Text("bundles.devHost") + "Publish/Marzipath/AssetBundles/";
  }
  std::string host;
  ServerDataTable::Instance().SetOptionValue("RESOURCE_HOST_M", host);
  return host.empty() ? Settings::Text("bundles.releaseHost") + "Builds/marzipath_m/" : host;
}

std::filesystem::path LocalManifestFile() { return Application::DataPath() / BundleManager::LocalManifestFileName; }

}  // namespace

std::string BundleUtility::GetPlatformName() { return Settings::Text("bundles.platform") + "_V_5_5"; }

void BundleManager::Awake() {
  // A second manager removes its own object and leaves the first in charge, together with its
  // loaded bundles.
  if (instance) return Destroy(object());
  instance = this;
  Scenes::KeepAcrossScenes(object());
  // All of it comes from the bundle server again, and gives way to the player's record.
  Files::AddRefetchable(LocalManifestFile());
  Files::AddRefetchable(Application::DataPath() / "bundles");
}

void BundleManager::OnDisable() {
  Log::Info("Unloading Bundles");
  if (!manifest) return;
  bundles.clear();
  Log::Info("Bundles Unloaded");
}

Routine BundleManager::LoadManifest() {
  const std::string folder = BundleUtility::GetPlatformName();
  pathToBundles = BaseAddress() + folder + "/";
  bundles.clear();
  // Variants do not outlast a reload, so they have to be registered again after each call of
  // LoadManifest.
  bundleVariants.clear();
  Log::Info("Loading Manifest");

  if (IRVManager::Instance().IsReachable()) {
    const HttpTransfer transfer = Http::Send(HttpRequest::Get(pathToBundles + folder));
    co_await transfer;
    const HttpResponse& reply = transfer.Response();
    if (!reply.Ok()) co_return Log::Info(reply.error);
    // The reply is written to disk only once it has parsed, so a bad one cannot replace the copy
    // kept for offline starts.
    if (!TakeManifest(reply.body)) co_return;
    Files::Write(LocalManifestFile(), reply.body);
    co_await NextFrame();
  } else if (const std::optional<std::string> kept = Files::ReadKept(LocalManifestFile(), kMaxReplyBytes)) {
    if (!TakeManifest(*kept)) co_return;
  }
  Log::Info(manifest ? "Manifest loaded successfully" : "There was an error loading manifest");
}

bool BundleManager::TakeManifest(std::string_view bundleBytes) {
  const std::optional<AssetBundle> bundle = AssetBundle::LoadFromMemory(bundleBytes);
  auto parsed = Json::Parse<AssetBundleManifest>(bundle ? bundle->LoadAsset("AssetBundleManifest").value_or("") : "");
  // On failure the earlier manifest stays in place, and the caller learns of it from the result.
  if (parsed) manifest = parsed;
  return parsed.has_value();
}

bool BundleManager::IsBundleLoaded(const std::string& bundleName) const {
  return manifest && bundles.contains(bundleName);
}

Routine BundleManager::LoadBundle(std::string bundleName) {
  if (!manifest || IsBundleLoaded(bundleName)) co_return;
  // As a routine of the manager, so that the load goes on if whoever asked is gone.
  const RoutineHandle load = StartRoutine(LoadBundleCoroutine(std::move(bundleName)));
  co_await load;
}

Routine BundleManager::LoadBundleCoroutine(std::string bundleName) {
  // A list of its own, which stays valid through the waits below even if the manifest is replaced
  // meanwhile.
  const std::vector<std::string> dependencies = manifest->GetAllDependencies(bundleName);
  for (const std::string& dependency : dependencies) {
    if (!IsBundleLoaded(dependency)) co_await LoadAlone(dependency);
    // Counts dependencies that were loaded already too, so the index keeps step with the whole
    // list.
    if (uiDownloadEpsiode) ++uiDownloadEpsiode->currentDownloadBundleIndex;
  }
  co_await LoadAlone(bundleName);
}

Routine BundleManager::LoadAlone(std::string bundleName) {
  const std::string name = RemapVariantName(bundleName);
  Log::Info("Beginning to load {} / {}", name, manifest->GetAssetBundleHash(name));
  if (!ReadCache(name)) co_await Fetch(name, true);
  // Fetch returns no result, so this second read is the test of success. If it finds nothing, the
  // bundle stays unloaded.
  if (std::optional<AssetBundle> bundle = ReadCache(name)) {
    bundles[name] = std::move(*bundle);
    Log::Info("Finished loading {}", name);
  }
}

void BundleManager::OnlyDownloadBundle(std::string bundleName) {
  StartRoutine(OnlyDownloadBundleCoroutine(std::move(bundleName)));
}

Routine BundleManager::OnlyDownloadBundleCoroutine(std::string bundleName) {
  if (!manifest || ReadCache(bundleName)) co_return;
  std::vector<std::string> wanted = manifest->GetAllDependencies(bundleName);
  wanted.push_back(bundleName);
  for (const std::string& each : wanted) {
    const std::string name = RemapVariantName(each);
    // Checked again for each name, because dependencies may be shared with bundles downloaded
    // earlier.
    if (ReadCache(name)) continue;
    Log::Info("Beginning background download {} / {}", name, manifest->GetAssetBundleHash(name));
    co_await Fetch(name, false);
  }
}

Routine BundleManager::Fetch(std::string bundleName, bool showProgress) {
  const HttpTransfer transfer = Http::Send(HttpRequest::Get(pathToBundles + bundleName));
  // Polls once a frame instead of awaiting the transfer, so that the progress display can move.
  while (!transfer.IsDone()) {
    if (showProgress && uiDownloadEpsiode) uiDownloadEpsiode->SetProgress(transfer.Progress());
    co_await NextFrame();
  }
  const HttpResponse& reply = transfer.Response();
  if (!reply.Ok()) co_return Log::Error(reply.error);
  // Parsed here only as a check: a reply that is no bundle must not enter the cache.
  if (!AssetBundle::LoadFromMemory(reply.body)) co_return Log::Error("{} is not a bundle", bundleName);
  Files::Write(CacheFileOf(bundleName), reply.body);
}

// Each file kept here is a reply, and so no larger than one.
std::optional<AssetBundle> BundleManager::ReadCache(const std::string& bundleName) const {
  // A missing file and a damaged one both come back as nothing, which the callers treat as a
  // reason to download.
  return AssetBundle::LoadFromMemory(Files::ReadKept(CacheFileOf(bundleName), kMaxReplyBytes).value_or(""));
}

// Names and hashes come from the server, so only their digest goes into a path.
std::filesystem::path BundleManager::CacheFileOf(const std::string& bundleName) const {
  // The hash is part of the key, so a bundle whose hash changes in the manifest gets a new path
  // and is downloaded again. The line break keeps the name and the hash apart.
  const std::string key = bundleName + "\n" + manifest->GetAssetBundleHash(bundleName);
  return Application::DataPath() / "bundles" / Codec::ToHex(Codec::Sha256(key));
}

std::optional<std::string> BundleManager::GetAssetFromBundle(const std::string& bundleName,
                                                             const std::string& assetName) const {
  return IsBundleLoaded(bundleName) ? bundles.at(bundleName).LoadAsset(assetName) : std::nullopt;
}

void BundleManager::UnloadAssetBundle(const std::string& assetBundleName) {
  if (!IsBundleLoaded(assetBundleName)) return;
  for (const std::string& dependency : manifest->GetAllDependencies(assetBundleName)) bundles.erase(dependency);
}

void BundleManager::RegisterVariant(const std::string& bundleName, const std::string& variantName) {
  // The emplace leaves an existing entry alone, so the first variant registered for a bundle wins.
  if (bundleVariants.emplace(bundleName, variantName).second) return;
  Log::Info(
      "Variant for {0} cannot be added. {1} already registered. Two vartiants of same bundle cannot be loaded (this is "
      "a safety check)",
      bundleName, variantName);
}

std::string BundleManager::RemapVariantName(const std::string& assetBundleName) const {
  // The name up to the first dot. With "hd" registered for "town", both "town" and "town.sd"
  // become "town.hd", provided the manifest lists that variant; otherwise the name is returned
  // unchanged.
  const std::string base = Strings::Split(assetBundleName, '.').front();
  if (!manifest || !bundleVariants.contains(base)) return assetBundleName;
  const std::string variant = base + "." + bundleVariants.at(base);
  return std::ranges::count(manifest->bundlesWithVariant, variant) > 0 ? variant : assetBundleName;
}

}  // namespace Fizzgrove
