/*
 * Fills the popup's promotion button from the feed when the popup starts, and reports an
 * impression only if there is a picture.
 */
#include "ads/feed/PopupCrossPromotion.h"

#include "ads/feed/QVCrossPromotion.h"

namespace Fizzgrove {

void PopupCrossPromotion::Awake() {
  Popup::Awake();
  _crossPromotionImage = Require<Image>("Promotion");
  OnClick("Promotion", {this, &PopupCrossPromotion::OnPressDownload});
  if (Find("Download")) OnClick("Download", {this, &PopupCrossPromotion::OnPressDownload});
}

void PopupCrossPromotion::Start() {
  Popup::Start();
  QVCrossPromotion& feed = QVCrossPromotion::Instance();
  // The feed is read once, and IsCompleted keeps the popup from using it while its pictures are
  // still loading.
  const Sprite* picture = feed.IsEnable && feed.IsCompleted ? feed.GetTexture(QVXPMSource::Popup) : nullptr;
  _crossPromotionImage->SetSprite(picture);
  SetActive(_crossPromotionImage, picture != nullptr);
  SetActive(Find("NoPromotion"), picture == nullptr);
  if (picture) feed.OnShow();
}

void PopupCrossPromotion::OnPressDownload() { QVCrossPromotion::Instance().OnPressBanner(QVXPMSource::Popup); }

}  // namespace Fizzgrove
