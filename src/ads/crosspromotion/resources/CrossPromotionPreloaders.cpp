/*
 * Turns a downloaded file into what a view can show: an image is decoded here into a sprite, a
 * video is handed to the view that will play it. The factory picks between the two by resource
 * type.
 */
#include "ads/crosspromotion/resources/CrossPromotionPreloaders.h"

#include "ads/crosspromotion/CrossPromotionDataController.h"
#include "ads/crosspromotion/views/CrossPromotionUI.h"

namespace Kestrel::CrossPromotion {

void CrossPromotionImagePreloader::Preload(const AdInfo& adInfo, const AdResource& loadedResource,
                                           PreparedCallback success, AdErrorCallback failure) {
  const auto* file = std::get_if<std::filesystem::path>(&loadedResource);
  // A resource that is no path, such as the sprite of an earlier load, passes through as it is, so
  // loading the same ad twice does not decode it twice.
  if (!file) return success(loadedResource);
  if (const std::shared_ptr<Sprite> sprite = CrossPromotionSprite::CreateSprite(*file)) return success(sprite);
  // On this failure CrossPromotionResources deletes the file, so the next load fetches it again.
  failure({adInfo.PlacementType, AdErrorType::NoAdResource, "Can't find a resource."});
}

void CrossPromotionVideoPreloader::Preload(const AdInfo& adInfo, const AdResource& loadedResource,
                                           PreparedCallback success, AdErrorCallback failure) {
  _dataController.GetUI()->Preload(adInfo, loadedResource, success, failure);
}

std::unique_ptr<ICrossPromotionPreloader> CrossPromotionPreloaderFactory::Create(
    const CrossPromotionDataController& dataController, AdResourceType resourceType) {
  switch (resourceType) {
    case AdResourceType::Image: return std::make_unique<CrossPromotionImagePreloader>();
    case AdResourceType::Video: return std::make_unique<CrossPromotionVideoPreloader>(dataController);
    default: return nullptr;
  }
}

std::shared_ptr<Sprite> CrossPromotionSprite::CreateSprite(const std::filesystem::path& fileNameWithPath) {
  // A download, and so no larger than a reply.
  const std::optional<std::string> bytes = Files::ReadKept(fileNameWithPath, kMaxReplyBytes);
  return bytes ? Sprite::Decode(*bytes) : nullptr;
}

}  // namespace Kestrel::CrossPromotion
