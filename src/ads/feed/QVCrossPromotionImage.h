#pragma once

#include "ads/feed/QVCrossPromotion.h"

namespace Fizzgrove {

// Shows one of the feed's pictures in its button "Promotion", and hides its object while there is none. The icon opens
// the promotion's popup; the banner goes straight to the store. Attribute: Source.
class QVCrossPromotionImage : public Behaviour, public IQVCrossPromotionObserver {
 public:
  void SetImage() override;
  void OnClickIcon();
  void OnPressDownloadButton() { QVCrossPromotion::Instance().OnPressBanner(Source); }

  void Configure(const Properties& properties) override { properties.Read("Source", Source); }
  void Awake() override;
  void Start() override;

  QVXPMSource Source = QVXPMSource::Icon;

 private:
  Ref<Image> TargetImage;
};

// Fetches the feed by itself, for trying the views outside the game's start-up.
class QVCrossPromotionDemo : public Behaviour {
 public:
  void Start() override { QVCrossPromotion::Instance().LoadData(); }
};

}  // namespace Fizzgrove
