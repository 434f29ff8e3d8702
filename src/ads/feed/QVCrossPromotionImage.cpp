/*
 * Registers with the feed and shows or hides its object by whether the picture exists. The sprite
 * itself is set in SetImage, which the feed calls from its own Update, even when the pictures were
 * ready before this view started.
 */
#include "ads/feed/QVCrossPromotionImage.h"

#include "frame/scenes/SceneControlManager.h"
#include "lobby/SceneLobby.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

void QVCrossPromotionImage::Awake() {
  TargetImage = Require<Image>("Promotion");
  // The handler is chosen once, so Source must have its final value before Awake.
  OnClick("Promotion", {this, Source == QVXPMSource::Icon ? &QVCrossPromotionImage::OnClickIcon
                                                          : &QVCrossPromotionImage::OnPressDownloadButton});
}

void QVCrossPromotionImage::Start() {
  QVCrossPromotion& feed = QVCrossPromotion::Instance();
  feed.AddObserver(this);
  object()->SetActive(feed.IsEnable && feed.GetTexture(Source));
}

void QVCrossPromotionImage::SetImage() {
  const Sprite* picture = QVCrossPromotion::Instance().GetTexture(Source);
  object()->SetActive(picture != nullptr);
  TargetImage->SetSprite(picture);
  const SceneControlManager& scenes = SceneControlManager::Instance();
  // Only the banner tells the lobby, and only while the lobby is the current scene and no scene is
  // loading.
  if (Source != QVXPMSource::Banner || scenes.CurrentSceneType != SceneType::Lobby || scenes.IsLoadingScene) return;
  if (const Ref<SceneLobby> lobby = SceneLobby::Current()) lobby->CompletedQVCrossProtmotion();
}

void QVCrossPromotionImage::OnClickIcon() { PopupManager::Instance().Open(PopupType::PopupMorvaneCrossPromotion); }

}  // namespace Fizzgrove
