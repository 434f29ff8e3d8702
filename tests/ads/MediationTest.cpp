/*
 * Drives the mediation layer with sample ads whose behaviour the mediation.outcome setting
 * chooses. A request leaves its result in answers, and ExpectOver compares that whole list, so
 * results add up over a test unless it clears them. Outcomes put in game.options hold from the
 * start, while Settings::Set changes them in the running game. The last two tests build the
 * combined service and the banner condition by hand.
 */
#include "AdsTest.h"
#include "ads/layer/BannerConditionByResolution.h"
#include "ads/layer/CombinedAdvertisementsService.h"
#include "ads/layer/MockUpAdvertisementService.h"
#include "ads/layer/mediation/MediationAds.h"
#include "ads/layer/mediation/MediationAdsService.h"
#include "frame/IGameEventManager.h"
#include "support/ServiceRecords.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

using namespace Kestrel::Ads;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Offline there is no cross-promotion, so every request falls back to mediation.
using MediationTest = AdsTest;

TEST_F(MediationTest, ARewardedAdPaysOnlyWhenWatchedAndTheBannerComesBack) {
  StartAds();
  Ads().ShowBanner();
  EXPECT_EQ(BottomMargin(), 100);

  // This ad is closed after one second, before its reward is earned, so it answers false; the next
  // is watched until it pays. While an ad is up the music is silent and the banner's margin drops
  // from 100 to 0.
  Ads().ShowRewardAd(AdsEventType::ShopCoin, AdAccessedBy::DailyFreeCoin, NoteAnswer());
  game.Wait(1);
  EXPECT_EQ(Audio::MusicVolume(), 0);
  EXPECT_FALSE(game.Sees("SampleBanner"));
  EXPECT_EQ(BottomMargin(), 0);
  game.Press("CloseAd");
  ExpectOver({false});

  Ads().ShowRewardAd(AdsEventType::ShopCoin, AdAccessedBy::DailyFreeCoin, NoteAnswer());
  game.Until("Reward earned!");
  game.Press("CloseAd");
  ExpectOver({false, true});
  EXPECT_TRUE(game.Sees("SampleBanner"));
}

TEST_F(MediationTest, EveryOutcomeIsAnswered) {
  StartAds();
  // An interstitial closed early still counts as a success, since there is nothing to earn; a
  // rewarded ad closed early does not.
  const std::tuple<const char*, AdType, bool> cases[] = {{"DisplayFailure", AdType::Interstitial, false},
                                                         {"DisplayFailure", AdType::Reward, false},
                                                         {"EarlyClose", AdType::Interstitial, true},
                                                         {"EarlyClose", AdType::Reward, false}};
  for (const auto& [outcome, type, answer] : cases) {
    SCOPED_TRACE(outcome);
    Settings::Set("mediation.outcome", outcome);
    answers.clear();
    Request(type);
    ExpectOver({answer});
  }
}

TEST_F(MediationTest, WithNoFillLoadsAreRetriedAndThenGivenUp) {
  game.options.settings["mediation.outcome"] = "NoFill";
  StartAds();
  game.Wait(20);
  EXPECT_THAT(Recorded("mediation", "load Banner"), SizeIs(4));
  EXPECT_THAT(Recorded("mediation", "load Interstitial"), SizeIs(3));

  // With nothing loaded, an interstitial request waits a while for a late ad: there is no answer
  // after 3.5 seconds, and the false comes only later.
  Request(AdType::Interstitial);
  game.Wait(3.5f);
  EXPECT_THAT(answers, IsEmpty());
  ExpectOver({false});

  Settings::Set("mediation.outcome", "Fill");
  // A rewarded request does not wait like the interstitial above: the popup is up before another
  // frame is run.
  Ads().ShowRewardAd(AdsEventType::ShopCoin, AdAccessedBy::DailyFreeCoin, NoteAnswer());
  EXPECT_EQ(PopupManager::Instance().CurrentPopupType, PopupType::PopupCommonInfo);
  ExpectOver({false, false});
  Ads().ShowRewardAd(AdsEventType::ShopCoin, AdAccessedBy::DailyFreeCoin, NoteAnswer());
  EXPECT_TRUE(Ads().IsFullScreenAdShowing()) << "the refusal asked for a new ad";
}

TEST_F(MediationTest, ASecondRequestIsRefusedAndOneFromACallbackIsKept) {
  StartAds();
  // Asks again from inside the first ad's own answer. That request must be kept, while the two
  // made during the ad are refused at once, which gives two false and then two true.
  const auto askAgain = [this](bool success) {
    answers.push_back(success);
    Request(AdType::Reward);
  };
  Ads().ShowFullScreenAd(AdType::Reward, AdsEventType::ShopCoin, {kLasting, askAgain});
  Request(AdType::Interstitial);
  Request(AdType::Reward);
  EXPECT_THAT(answers, ElementsAre(false, false));
  EXPECT_TRUE(UIManager::Instance().IsModalLoading);

  for (int ad = 0; ad < 2; ++ad) {
    game.Until("Reward earned!");
    game.Press("CloseAd");
    game.Wait(0.5f);
  }
  ExpectOver({false, false, true, true});
}

TEST_F(MediationTest, AHiddenBannerStaysAwayWhenItLoadsOrAnAdEnds) {
  game.options.settings["mediation.outcome"] = "NoFill";
  StartAds();
  Ads().ShowBanner();
  Ads().HideBanner();
  Settings::Set("mediation.outcome", "Fill");
  // Leaves time for a retried load to succeed, so that a banner arrives after it was hidden.
  game.Wait(5);
  EXPECT_FALSE(game.Sees("SampleBanner"));

  Ads().ShowBanner();
  Request(AdType::Interstitial);
  // Hidden while the interstitial is up, so closing the ad must not restore the banner as it does
  // for one that is still wanted.
  Ads().HideBanner();
  game.Press("CloseAd");
  ExpectOver({true});
  EXPECT_FALSE(game.Sees("SampleBanner"));
}

TEST_F(MediationTest, TheCombinedServiceWalksItsSourcesByWeightAndAnswersOnce) {
  StartStage();
  const ResultCallback note{kLasting, [this](bool success, bool, AdType) { answers.push_back(success); }};
  const auto mockUp = std::make_shared<MockUpAdvertisementService>();
  CombinedAdvertisementsService service;
  service.AddService(1,
                     std::make_shared<MediationAdsService>("key", Container::Project().Resolve<IGameEventManager>()));
  service.Initialize();
  // Units go to the services present at this moment. The mock-up joins later and has none until it
  // is registered directly.
  service.Register(AdType::MREC, "rectangle");
  service.Register(AdType::Reward, "");
  service.Show(AdType::MREC, note);  // No source is available yet.
  game.Step(2);

  service.AddService(2, mockUp);  // It has no unit, so it passes the request on.
  service.Show(AdType::MREC, note, AdMRECData{360, 900});
  EXPECT_EQ(game.FindVisible("SampleRectangleAd/Panel")->Position(), Vec2(0, 260));
  mockUp->Register(AdType::MREC, "");
  // Now the mock-up, with the higher weight, takes the request itself, and the mediation's panel
  // is gone.
  service.Show(AdType::MREC, note);
  EXPECT_FALSE(game.Sees("SampleRectangleAd/Panel"));
  // Neither of the two sources delivers, yet a single false arrives: four requests, four answers.
  service.Show(AdType::Reward, note);
  game.Wait(1);
  EXPECT_THAT(answers, ElementsAre(false, true, true, false));
}

TEST_F(MediationTest, TheBannerConditionWantsAScreenTallerThanItsRatio) {
  StartStage();
  BannerConditionByResolution condition;
  EXPECT_TRUE(condition.CanShowBanner());
  // 1000 by 1500 is a ratio of 1.5, which is not tall enough for a banner.
  Screen::SetResolution(1000, 1500);
  EXPECT_FALSE(condition.CanShowBanner());
}

}  // namespace
}  // namespace Fizzgrove
