/*
 * Shows a banner: Awake sizes the strip, ShowAd fits the sprite into it, and a tap is passed on
 * with the picture's rectangle. A resource that is no sprite goes to the fallback before the view
 * changes.
 */
#include "ads/crosspromotion/views/CrossPromotionBannerUI.h"

#include "ads/crosspromotion/CrossPromotionSdk.h"

namespace Kestrel::CrossPromotion {
namespace {

constexpr float kBaseDpi = 160;

}  // namespace

void CrossPromotionBannerUI::Awake() {
  CrossPromotionAdView::Awake();
  _background = Require<Image>("Background");
  _safeAreaBackground = Require<Image>("SafeAreaBackground");
  _picture = Require<Image>("BannerPicture");
  OnClick("BannerPicture", {this, &CrossPromotionBannerUI::OnScreenClicked});
  // The banner's height counts in 1/160 inch: 50 at 320 dpi are 100 pixels, which at a scale
  // factor of 2 are 50 canvas units.
  const Vec2 pixels(Screen::SafeArea().width, CrossPromotionSdk::GetBannerSize().y * Screen::Dpi() / kBaseDpi);
  _background->object()->SetSize(pixels / OwnCanvas()->ScaleFactor());
}

void CrossPromotionBannerUI::ShowAd(AdInfoPtr adInfo, const AdResource& resource, Action<> success, Action<> fallback) {
  const auto* sprite = std::get_if<std::shared_ptr<Sprite>>(&resource);
  if (!sprite) return fallback();
  _adInfo = std::move(adInfo);
  _root->SetActive(true);
  const Vec2 room = _background->object()->Size() / (*sprite)->Size();
  _picture->SetSprite(*sprite);
  // The smaller ratio keeps the picture whole and in shape: a sprite of 640 by 200 in a strip of
  // 320 by 50 has ratios 0.5 and 0.25 and is shown at 160 by 50.
  _picture->object()->SetSize((*sprite)->Size() * std::min(room.x, room.y));
  _background->SetColor(CrossPromotionSdk::GetBannerBackgroundColor());
  _safeAreaBackground->SetColor(CrossPromotionSdk::GetBannerBackgroundColor());
  success();
}

void CrossPromotionBannerUI::OnScreenClicked() {
  const Vec2 size = _picture->object()->Size();
  // The picture is taken as centred on the bottom edge: 160 wide on a canvas of 400, it starts at
  // 120.
  FollowClick({(CanvasSize().x - size.x) / 2, 0, size.x, size.y}, 0);
}

}  // namespace Kestrel::CrossPromotion
