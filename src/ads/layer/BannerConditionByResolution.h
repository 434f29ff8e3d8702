#pragma once

#include "frame/Prelude.h"

namespace Kestrel::Ads {

class IBannerConditionByResolution {
 public:
  virtual ~IBannerConditionByResolution() = default;

  virtual void SetCondition(float aspectRatio) = 0;
  virtual bool CanShowBanner() const = 0;
};

// Allows a banner only on a screen that is tall enough for its width.
class BannerConditionByResolution : public IBannerConditionByResolution {
 public:
  void SetCondition(float aspectRatio) override { _aspectRatio = aspectRatio; }
  bool CanShowBanner() const override { return Screen::Size().y / Screen::Size().x > _aspectRatio; }

 private:
  float _aspectRatio = 1.5f;
};

}  // namespace Kestrel::Ads
