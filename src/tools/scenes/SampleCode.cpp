#include "tools/scenes/SampleCode.h"

#include "ads/crosspromotion/CrossPromotionCallbacks.h"
#include "ads/crosspromotion/CrossPromotionSdk.h"
#include "frame/GlobalSetting.h"
#include "frame/services/IUserInformation.h"

namespace Kestrel::CrossPromotion::Sample {

void SampleCode::Awake() {
  _log = Require<Text>("Log");
  _loadingUI = Require("Loading");
  OnClick("Initialize", {this, &SampleCode::OnInitializeClicked});
  OnClick("LoadInterstitial", {this, &SampleCode::OnLoadInterstitialClicked});
  OnClick("ShowInterstitial", {this, &SampleCode::OnShowInterstitialClicked});
  OnClick("LoadBanner", {this, &SampleCode::OnLoadBannerClicked});
  OnClick("ShowBanner", {this, &SampleCode::OnShowBannerClicked});
  OnClick("HideBanner", {this, &SampleCode::OnHideBannerClicked});
  OnClick("LoadReward", {this, &SampleCode::OnLoadRewardClicked});
  OnClick("ShowReward", {this, &SampleCode::OnShowRewardClicked});
  OnClick("Debugger", {this, &SampleCode::OnDebuggerClicked});
  ListenToService();
}

template <class... Args>
void SampleCode::Report(Event<Args...>& event, const char* message, Loading loading) {
  event.Add({this, [this, message, loading](Args...) {
               SetLogText(message);
               if (loading == Loading::Ends) _loadingUI->SetActive(false);
             }});
}

void SampleCode::ListenToService() {
  auto& events = CrossPromotionCallbacks;
  Report(events.OnInitializedEvent, "Initialized", Loading::Stays);
  Report(events.OnInitializeFailedEvent, "Initialize failed", Loading::Stays);

  Report(events.OnInterstitialLoadedEvent, "Interstitial loaded", Loading::Ends);
  Report(events.OnInterstitialLoadFailedEvent, "Interstitial load failed", Loading::Ends);
  Report(events.OnInterstitialDisplayFinishedEvent, "Interstitial show finished", Loading::Stays);
  Report(events.OnInterstitialDisplayClosedEvent, "Interstitial show closed", Loading::Ends);
  Report(events.OnInterstitialFallbackEvent, "Interstitial fallback", Loading::Ends);

  Report(events.OnBannerLoadedEvent, "Banner load", Loading::Ends);
  Report(events.OnBannerLoadFailedEvent, "Banner load failed", Loading::Ends);
  Report(events.OnBannerDisplayFinishedEvent, "Banner show finished", Loading::Stays);
  Report(events.OnBannerDisplayClosedEvent, "Banner show closed", Loading::Stays);
  Report(events.OnBannerFallbackEvent, "Banner fallback", Loading::Stays);

  Report(events.OnRewardLoadedEvent, "Reward load", Loading::Ends);
  Report(events.OnRewardLoadFailedEvent, "Reward load failed", Loading::Ends);
  Report(events.OnRewardDisplayFinishedEvent, "Reward show finished", Loading::Stays);
  Report(events.OnRewardDisplayClosedEvent, "Reward show closed", Loading::Ends);
  Report(events.OnRewardFallbackEvent, "Reward fallback", Loading::Ends);
}

std::string SampleCode::GetSdkKey() {
  const bool apple = Fizzgrove::GlobalSetting::Platform == Fizzgrove::BuildPlatform::Apple;
  return Settings::Text(apple ? "crossPromotion.sampleAppStoreKey" : "crossPromotion.sampleKey");
}

void SampleCode::SetLogText(std::string_view message) {
  _log->SetText(message);
  Log::Info(message);
}

void SampleCode::OnInitializeClicked() {
  CrossPromotionSdk::Initialize(GetSdkKey(), true,
                                std::make_shared<Fizzgrove::UserInformation>(Random::Services().Guid(), ""));
}

void SampleCode::OnLoadInterstitialClicked() {
  _loadingUI->SetActive(true);
  CrossPromotionSdk::Load(AdType::Interstitial);
}

void SampleCode::OnShowInterstitialClicked() {
  _loadingUI->SetActive(true);
  CrossPromotionSdk::Show(AdType::Interstitial);
}

void SampleCode::OnLoadBannerClicked() {
  _loadingUI->SetActive(true);
  CrossPromotionSdk::Load(AdType::Banner);
}

void SampleCode::OnShowBannerClicked() { CrossPromotionSdk::Show(AdType::Banner); }

void SampleCode::OnHideBannerClicked() { CrossPromotionSdk::Close(AdType::Banner); }

void SampleCode::OnLoadRewardClicked() {
  _loadingUI->SetActive(true);
  CrossPromotionSdk::Load(AdType::Reward);
}

void SampleCode::OnShowRewardClicked() {
  _loadingUI->SetActive(true);
  CrossPromotionSdk::Show(AdType::Reward);
}

void SampleCode::OnDebuggerClicked() { CrossPromotionSdk::OpenDebugger(GetSdkKey(), GetSdkKey()); }

}  // namespace Kestrel::CrossPromotion::Sample
