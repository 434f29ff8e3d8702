/*
 * Takes an ad from its address to a resource ready to show. LoadResource downloads the file unless
 * the ad is loaded already, and PrepareResource has a preloader work on it and keeps the result in
 * _loaded under the ad's id. A failed preparation and a removal both end in Discard, which drops
 * the entry and the file together.
 */
#include "ads/crosspromotion/resources/CrossPromotionResources.h"

#include <fmt/format.h>

#include "ads/crosspromotion/resources/CrossPromotionDownloaders.h"
#include "ads/crosspromotion/resources/CrossPromotionPreloaders.h"

namespace Kestrel::CrossPromotion {
namespace {

constexpr const char* kFolderNumberKey = "kestrel_cross_promotion_folder";

}  // namespace

void CrossPromotionResources::LoadResource(const AdInfo& adInfo, Action<> loadedCallback,
                                           AdErrorCallback loadFailedCallback) {
  // A loaded ad skips the download but is still prepared again: an image passes straight through,
  // while a video goes to its view once more.
  if (IsLoaded(adInfo)) return PrepareResource(adInfo, GetResource(adInfo), loadedCallback, loadFailedCallback);
  const auto downloader = CrossPromotionDownloaderFactory::Create(_networks, adInfo.ResourceType);
  if (!downloader)
    return loadFailedCallback({adInfo.PlacementType, AdErrorType::NotSupportResource, "Can't download a resource."});
  const auto file = FileOf(adInfo);
  if (!file || !Http::IsWebAddress(adInfo.ResourceUrl))
    return loadFailedCallback({adInfo.PlacementType, AdErrorType::NoAdResource, "Can't find a resource."});
  const auto onDownloaded = [=, this](const std::filesystem::path& path) {
    PrepareResource(adInfo, path, loadedCallback, loadFailedCallback);
  };
  downloader->Download(adInfo, *file, {this, onDownloaded}, loadFailedCallback);
}

void CrossPromotionResources::PrepareResource(const AdInfo& adInfo, const AdResource& resource, Action<> loaded,
                                              AdErrorCallback failed) {
  const auto preloader = CrossPromotionPreloaderFactory::Create(_dataController, adInfo.ResourceType);
  if (!preloader) return failed({adInfo.PlacementType, AdErrorType::NotSupportResource, "Can't load a resource."});
  const auto onPrepared = [=, this](const AdResource& prepared) {
    _loaded[adInfo.Id] = prepared;
    loaded();
  };
  const auto onFailed = [=, this](const AdErrorInfo& error) {
    // Entry and file are gone before the caller hears of the failure, so a retry from inside the
    // callback starts with a new download.
    Discard(adInfo);
    failed(error);
  };
  preloader->Preload(adInfo, resource, {this, onPrepared}, {this, onFailed});
}

void CrossPromotionResources::RemoveResource(const AdInfo& adInfo) {
  // Without an entry nothing is deleted, so a file left by an earlier run stays and spares its
  // download.
  if (IsLoaded(adInfo)) Discard(adInfo);
}

void CrossPromotionResources::Discard(const AdInfo& adInfo) {
  _loaded.erase(adInfo.Id);
  std::error_code ignored;
  if (const auto file = FileOf(adInfo)) std::filesystem::remove(*file, ignored);
}

void CrossPromotionResources::ClearAllResources() {
  _loaded.clear();
  std::error_code ignored;
  std::filesystem::remove_all(GetCacheFolderPath(), ignored);
}

std::optional<std::filesystem::path> CrossPromotionResources::FileOf(const AdInfo& adInfo) const {
  // The name is what follows the last slash, "pic.png" for "a/b/pic.png". It comes from the
  // service, so it must be a plain name before it is joined to the folder.
  const std::string name = GetFileNameFromURL(adInfo.ResourceUrl);
  if (!Files::IsPlainName(name)) return std::nullopt;
  return GetCacheFolderPath() / name;
}

std::filesystem::path CrossPromotionResources::GetCacheFolderPath() const {
  PrefSpace& prefs = Prefs::Plain();
  // Zero means that no number has been drawn yet. The number is drawn once and stored, so later
  // calls find the same folder: 1234567 with the suffix "_a" gives "kestrel_1234567_a".
  if (prefs.GetInt(kFolderNumberKey) == 0)
    prefs.SetInt(kFolderNumberKey, Random::Services().Range(1'000'000, 9'999'999));
  std::filesystem::path folder =
      Application::DataPath() / fmt::format("kestrel_{}{}", prefs.GetInt(kFolderNumberKey), _folderSuffix);
  Files::AddRefetchable(folder);
  return folder;
}

}  // namespace Kestrel::CrossPromotion
