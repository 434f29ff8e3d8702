/*
 * Fits a sprite into the picture's parent, as large as its shape allows, and starts its play time
 * from zero.
 */
#include "ads/crosspromotion/views/CrossPromotionFullScreenImage.h"

namespace Kestrel::CrossPromotion {

void CrossPromotionFullScreenImage::ShowAd(const AdResource& resource) {
  _currentPlayTime = 0;
  const auto* sprite = std::get_if<std::shared_ptr<Sprite>>(&resource);
  // Without a sprite the picture stays hidden, as BeforeShowAd left it.
  if (!sprite) return;
  const Vec2 room = _picture->object()->Parent()->Size() / (*sprite)->Size();
  _picture->SetSprite(*sprite);
  _picture->object()->SetSize((*sprite)->Size() * std::min(room.x, room.y));
  SetActive(_picture, true);
}

}  // namespace Kestrel::CrossPromotion
