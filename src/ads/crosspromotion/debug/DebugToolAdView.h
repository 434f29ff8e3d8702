#pragma once

#include "ads/crosspromotion/AdInfo.h"

namespace Kestrel::CrossPromotion::Debug {

class DebugToolView;

// The debug tool's panel for one ad type: it loads, shows and hides that type, and prints its latest event.
// Attribute: adType.
class DebugToolAdView : public Behaviour {
 public:
  void Show();
  void Hide() { object()->SetActive(false); }

  void Configure(const Properties& properties) override { properties.Read("adType", adType); }
  void Awake() override;

  AdType adType = AdType::None;

 private:
  void Subscribe();
  void Print(std::string_view what, const std::string& json = {});
  void ShowLoaded(bool loaded);
  void AllowHide(bool allowed);

  Ref<DebugToolView> _debugToolView;
};

}  // namespace Kestrel::CrossPromotion::Debug
