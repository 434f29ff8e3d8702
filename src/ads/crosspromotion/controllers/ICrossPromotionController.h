#pragma once

#include "ads/crosspromotion/AdInfo.h"

namespace Kestrel::CrossPromotion {

// One instance of the service, as its users and its views see it.
class ICrossPromotionController {
 public:
  virtual ~ICrossPromotionController() = default;

  // Sends the session request, unless one is under way or has been answered.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Load(AdType adType) = 0;
  virtual bool IsLoaded(AdType adType) const = 0;
  virtual void Show(AdType adType) = 0;
  virtual bool IsShowing(AdType adType) const = 0;
  virtual void Close(AdType adType) = 0;
};

}  // namespace Kestrel::CrossPromotion
