#pragma once

#include <filesystem>
#include <memory>

#include "ads/crosspromotion/AdInfo.h"

namespace Kestrel::CrossPromotion {

class CrossPromotionNetworks;

using DownloadedCallback = Action<const std::filesystem::path&>;

// Brings an ad's file to the device. It keeps nothing of a download, and need not outlive the call.
class ICrossPromotionDownloader {
 public:
  virtual ~ICrossPromotionDownloader() = default;
  virtual void Download(const AdInfo& adInfo, const std::filesystem::path& file, DownloadedCallback success,
                        AdErrorCallback failure) = 0;
};

// Downloads an image or a video, unless its file is there already.
class CrossPromotionFileDownloader : public ICrossPromotionDownloader {
 public:
  explicit CrossPromotionFileDownloader(CrossPromotionNetworks& networks) : _networks(networks) {}
  void Download(const AdInfo& adInfo, const std::filesystem::path& file, DownloadedCallback success,
                AdErrorCallback failure) override;

 private:
  CrossPromotionNetworks& _networks;
};

// Hands back the ad's address, for a player that streams. Ours opens only local files, so the factory never chooses it.
class CrossPromotionVideoPlayerDownloader : public ICrossPromotionDownloader {
 public:
  void Download(const AdInfo& adInfo, const std::filesystem::path&, DownloadedCallback success,
                AdErrorCallback) override {
    success(adInfo.ResourceUrl);
  }
};

namespace CrossPromotionDownloaderFactory {
// Null for a resource that is neither image nor video.
std::unique_ptr<ICrossPromotionDownloader> Create(CrossPromotionNetworks& networks, AdResourceType resourceType);
}  // namespace CrossPromotionDownloaderFactory

}  // namespace Kestrel::CrossPromotion
