/*
 * Runs the game's ads through one combined service and lets one full-screen ad run at a time.
 * Awake builds that service and has to run before the other methods use it. Reward and
 * interstitial requests pass their own checks and then meet in ShowFullScreenAd, which fills
 * _adShowInfo, quiets the game and starts the ad. WatchedCallback empties _adShowInfo, restores
 * the game and answers the caller. While _adShowInfo is filled, further full-screen requests are
 * answered false, and ShowBanner only notes that a banner is wanted afterwards.
 */
#include "ads/AdNetworkManager.h"

#include "ads/AdSettings.h"
#include "ads/crosspromotion/CrossPromotionLog.h"
#include "ads/interstitial/IInterstitialAdConditionManager.h"
#include "ads/layer/CombinedAdvertisementsService.h"
#include "ads/layer/mediation/MediationAdsService.h"
#include "ads/layer/promotion/KCrossPromotionAdvertisementsService.h"
#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "events/quests/DailyQuestManager.h"
#include "frame/GlobalSetting.h"
#include "frame/IGameEventManager.h"
#include "frame/services/IUserInformation.h"
#include "frame/texts/LocalizingStringManager.h"
#include "shop/INoAdsManager.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

constexpr int kMediationWeight = 1;
constexpr int kCrossPromotionWeight = 2;

// The credit is skipped when the project container has no quest manager, so an ad can still finish
// without one.
void CreditWatchedAdQuest() {
  if (auto* quests = Container::Project().TryResolve<DailyQuestManager>())
    quests->SetQuestProgressValue(DailyQuestType::WatchAdsRewardAds, 1);
}

}  // namespace

void AdNetworkManager::Awake() {
  SingletonBehaviour::Awake();
  InitializeService();
  // Needs the service that InitializeService has just made. MREC has a unit id too but is not
  // registered here.
  for (const AdType adType : {AdType::Banner, AdType::Interstitial, AdType::Reward})
    _advertisementsService->Register(adType, GetUnitId(adType));
}

void AdNetworkManager::InitializeService() {
  using namespace Kestrel::Ads;
  GlobalSetting::LoadConfigData();  // The first requests carry the app's version.
  AdHeaderBiddingSetUp::Initialize();
  Kestrel::CrossPromotion::CrossPromotionLogHandler::DebugLog = false;
  // Both networks are added before Initialize is called on the combined service, and both get the
  // same event manager.
  _advertisementsService = std::make_shared<CombinedAdvertisementsService>();
  _advertisementsService->AddService(
      kMediationWeight,
      std::make_shared<MediationAdsService>(QVMediationSdkSettings::MediationSdkKey(), *_gameEventManager));
  _advertisementsService->AddService(kCrossPromotionWeight,
                                     std::make_shared<KCrossPromotionAdvertisementsService>(
                                         KestrelCrossPromotionKeys::GetLiveKey(), false, *_gameEventManager,
                                         std::make_shared<DefaultUserInformation>()));
  _advertisementsService->Initialize();
}

std::string AdNetworkManager::GetUnitId(AdType adType) {
  switch (adType) {
    case AdType::Interstitial: return QVMediationSdkSettings::InterstitialAdUnitId();
    case AdType::Reward: return QVMediationSdkSettings::RewardedAdUnitId();
    case AdType::Banner: return QVMediationSdkSettings::BannerAdUnitId();
    case AdType::MREC: return QVMediationSdkSettings::MRECAdUnitId();
    // A format without a unit id gives an empty string.
    default: return {};
  }
}

void AdNetworkManager::ShowRewardAd(AdsEventType adsEventType, AdAccessedBy adAccessedBy, Action<bool> closeHandler) {
  // Tested before the ad's readiness, so a request made during another ad opens no notice and
  // sends no impression event.
  if (_adShowInfo) return closeHandler(false);
  if (!_advertisementsService->IsAdReady(AdType::Reward)) {
    PopupManager::Instance().OpenCommonPopup(PopupType::PopupCommonInfo, Localized("POPUP_UI_NOTICE_TITLE"),
                                             Localized("POPUP_AVI_AD_DISABLED"));
    // Asks for a new ad for a later try. The present request is still answered false and does not
    // wait for the load.
    _advertisementsService->LoadAd(AdType::Reward);
    return closeHandler(false);
  }
  AppEventManager::Instance().SendEventRewardAdImpression(adAccessedBy);
  // The quest is credited before the caller hears the result, and only for an ad that was watched
  // to its reward.
  const auto onEnded = [closeHandler](bool rewarded) {
    if (rewarded) CreditWatchedAdQuest();
    closeHandler.Answer("rewarded ad", rewarded);
  };
  ShowFullScreenAd(AdType::Reward, adsEventType, {kLasting, onEnded});
}

void AdNetworkManager::ShowInterstitialAd(AdsEventType adsEventType, AdAccessedBy adAccessedBy, Action<bool> callback) {
  // The remove-ads entitlement stops interstitials here, while ShowRewardAd does not look at it.
  // The impression event below is sent only once these checks have passed.
  if (_adShowInfo || _noAdsManager->NoAds() ||
      !_interstitialAdConditionManager->IsAvailable(adsEventType, PlayerDataManager::Instance().CurrentLevelNo)) {
    return callback(false);
  }
  AppEventManager::Instance().SendAppEventShowIntetstitialAD(adAccessedBy);
  ShowFullScreenAd(AdType::Interstitial, adsEventType, std::move(callback));
}

void AdNetworkManager::ShowFullScreenAd(AdType adType, AdsEventType adsEventType, Action<bool> callback) {
  // Returns without calling the callback, so a caller that waits for an answer must pass a
  // full-screen format.
  if (!IsFullScreenAd(adType)) return;
  if (_adShowInfo) return callback(false);
  // A banner that was requested but is not up yet counts as wanted too. This has to be read before
  // BeforeShowFullScreenAd closes the banner.
  const bool bannerIsWanted = IsBannerShowing() || _advertisementsService->IsAdPending(AdType::Banner);
  // Music volume and time scale are saved before they are set to 0 below; saved later, they would
  // be put back as 0 and leave the game silent and frozen. A game running at scale 2 thus returns
  // to 2, not to 1. The record also has to be in place before Show, because WatchedCallback reads
  // it.
  _adShowInfo = {adsEventType, bannerIsWanted, Audio::MusicVolume(), Time::Scale(), std::move(callback)};
  BeforeShowFullScreenAd();
  _advertisementsService->Show(adType, {this, &AdNetworkManager::WatchedCallback});
}

// An ad does not suspend a desktop game as it does a phone's, so game time is stopped here.
void AdNetworkManager::BeforeShowFullScreenAd() {
  Audio::SetMusicVolume(0);
  Time::SetScale(0);
  _advertisementsService->CloseAds(AdType::Banner);
  UIManager::Instance().ShowLoading();
}

// Takes the record as an argument because _adShowInfo is already empty by now. It has to be, or
// ShowBanner would only set a flag in it and no banner would return.
void AdNetworkManager::AfterShowFullScreenAd(const AdShowInfo& show) {
  UIManager::Instance().HideLoading();
  Time::SetScale(show.timeScale);
  Audio::SetMusicVolume(show.Volume);
  if (show.NeedToShowBanner) ShowBanner();
}

void AdNetworkManager::WatchedCallback(bool success, bool canceled, AdType adType) {
  // Needs a show under way, since the record is read without a test. Emptying the member first
  // lets a listener or the caller's callback start the next ad from inside this method.
  const AdShowInfo show = *std::exchange(_adShowInfo, std::nullopt);
  AfterShowFullScreenAd(show);
  // Only a successful interstitial resets the condition, and it does so for the place that asked.
  // A failed one leaves the condition as it was.
  if (adType == AdType::Interstitial && success) _interstitialAdConditionManager->ResetCondition(show.adsEventType);
  _gameEventManager->Fire(AdvertisementWatchedEvent{success, canceled, adType, show.adsEventType});
  // The caller is answered last, when sound, time and banner are restored and the event's
  // listeners have been told.
  show.ResultCallback.Answer("full-screen ad", success);
}

bool AdNetworkManager::IsFullScreenAdShowing() const {
  return _advertisementsService->IsAdsShowing(AdType::Interstitial) ||
         _advertisementsService->IsAdsShowing(AdType::Reward);
}

void AdNetworkManager::ShowBanner() {
  if (_noAdsManager->NoAds()) return;
  if (_adShowInfo) {
    // The banner stays down during the full-screen ad, and AfterShowFullScreenAd brings it up.
    _adShowInfo->NeedToShowBanner = true;
  } else {
    _advertisementsService->Show(AdType::Banner);
  }
}

void AdNetworkManager::HideBanner() {
  // Without this, a banner hidden during a full-screen ad would come back when the ad ends.
  if (_adShowInfo) _adShowInfo->NeedToShowBanner = false;
  _advertisementsService->CloseAds(AdType::Banner);
}

bool AdNetworkManager::IsBannerShowing() const { return _advertisementsService->IsAdsShowing(AdType::Banner); }

float AdNetworkManager::GetBannerHeight() const { return _advertisementsService->GetBannerSize().height; }

}  // namespace Fizzgrove
