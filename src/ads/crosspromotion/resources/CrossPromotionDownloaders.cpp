/*
 * Fetches an ad's file into a given path and reports that path, or an error with the ad's type,
 * through callbacks. The factory picks the downloader by resource type, and a file already on disk
 * is answered without a request.
 */
#include "ads/crosspromotion/resources/CrossPromotionDownloaders.h"

#include <fmt/format.h>

#include "ads/crosspromotion/CrossPromotionLog.h"
#include "ads/crosspromotion/protocol/CrossPromotionNetworks.h"

namespace Kestrel::CrossPromotion {

void CrossPromotionFileDownloader::Download(const AdInfo& adInfo, const std::filesystem::path& file,
                                            DownloadedCallback success, AdErrorCallback failure) {
  const std::string logName = fmt::format("[KCrossPromotion.{}DownloadHandler]", EnumName(adInfo.ResourceType));
  const bool isVideo = adInfo.ResourceType == AdResourceType::Video;
  // A file already in place counts as downloaded, and success then runs inside this call. With the
  // error_code a failed look-up reads as no file instead of throwing.
  if (std::error_code ignored; std::filesystem::is_regular_file(file, ignored)) {
    CrossPromotionLog::Info("{} Success: {}", logName, file.string());
    return success(file);
  }
  // Both handlers hold copies of what they use and no pointer to this object, since the downloader
  // may be destroyed as soon as Download returns.
  const auto onDownloaded = [=] {
    CrossPromotionLog::Info("{} Success{} {}", logName, isVideo ? ":" : " /", file.string());
    success(file);
  };
  const auto onFailed = [=, adType = adInfo.PlacementType](const ErrorInfo& error) {
    Log::Error("{} Failed to download a resource.", logName);
    failure({adType, error.ErrorType, error.Message});
  };
  if (isVideo) CrossPromotionLog::Info("{} Download: {}", logName, adInfo.ResourceUrl);
  _networks.SendDownloadProtocol(adInfo.ResourceUrl, file, {kLasting, onDownloaded}, {kLasting, onFailed});
}

std::unique_ptr<ICrossPromotionDownloader> CrossPromotionDownloaderFactory::Create(CrossPromotionNetworks& networks,
                                                                                   AdResourceType resourceType) {
  if (resourceType == AdResourceType::None) return nullptr;
  return std::make_unique<CrossPromotionFileDownloader>(networks);
}

}  // namespace Kestrel::CrossPromotion
