#pragma once

#include <memory>

#include "ads/crosspromotion/AdInfo.h"

namespace Kestrel::CrossPromotion {

class CrossPromotionDataController;

// Makes a downloaded file ready to show. It need not outlive the call.
class ICrossPromotionPreloader {
 public:
  virtual ~ICrossPromotionPreloader() = default;
  virtual void Preload(const AdInfo& adInfo, const AdResource& loadedResource, PreparedCallback success,
                       AdErrorCallback failure) = 0;
};

// Decodes the file into a sprite.
class CrossPromotionImagePreloader : public ICrossPromotionPreloader {
 public:
  void Preload(const AdInfo& adInfo, const AdResource& loadedResource, PreparedCallback success,
               AdErrorCallback failure) override;
};

// Has the view that will play the video prepare it.
class CrossPromotionVideoPreloader : public ICrossPromotionPreloader {
 public:
  explicit CrossPromotionVideoPreloader(const CrossPromotionDataController& dataController)
      : _dataController(dataController) {}
  void Preload(const AdInfo& adInfo, const AdResource& loadedResource, PreparedCallback success,
               AdErrorCallback failure) override;

 private:
  const CrossPromotionDataController& _dataController;
};

namespace CrossPromotionPreloaderFactory {
// Null for a resource that is neither image nor video.
std::unique_ptr<ICrossPromotionPreloader> Create(const CrossPromotionDataController& dataController,
                                                 AdResourceType resourceType);
}  // namespace CrossPromotionPreloaderFactory

namespace CrossPromotionSprite {
// Null when the file is missing or does not decode.
std::shared_ptr<Sprite> CreateSprite(const std::filesystem::path& fileNameWithPath);
}  // namespace CrossPromotionSprite

}  // namespace Kestrel::CrossPromotion
