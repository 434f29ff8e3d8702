#pragma once

#include "frame/Prelude.h"

namespace Kestrel::CrossPromotion::Sample {

// Shows how the cross-promotion service is driven from outside: a button for each of its operations, and a line that
// reports each of its events. It runs against the test host.
class SampleCode : public Behaviour {
 public:
  void Awake() override;

  void OnInitializeClicked();
  void OnLoadInterstitialClicked();
  void OnShowInterstitialClicked();
  void OnLoadBannerClicked();
  void OnShowBannerClicked();
  void OnHideBannerClicked();
  void OnLoadRewardClicked();
  void OnShowRewardClicked();
  void OnDebuggerClicked();
  void SetLogText(std::string_view message);

 private:
  enum class Loading { Stays, Ends };

  static std::string GetSdkKey();
  template <class... Args>
  void Report(Event<Args...>& event, const char* message, Loading loading);
  void ListenToService();

  Ref<Text> _log;
  Ref<SceneObject> _loadingUI;
};

}  // namespace Kestrel::CrossPromotion::Sample
