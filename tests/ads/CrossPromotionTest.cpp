/*
 * Plays the cross-promotion ads against the development server and compares what the player sees,
 * what the callers are told and which requests arrive. The game tests set an offer before they
 * start the services, since StartAds already lets the ads load. Answers gather in one list, so
 * ExpectOver takes all of them so far and not just the latest. The two wire tests parse answers
 * directly, without a game.
 */
#include "AdsTest.h"
#include "ads/crosspromotion/CrossPromotionCallbacks.h"
#include "ads/crosspromotion/CrossPromotionLog.h"
#include "ads/crosspromotion/CrossPromotionSdk.h"
#include "ads/crosspromotion/protocol/WireData.h"
#include "engine/system/Runtime.h"
#include "net/WireRecord.h"

namespace Fizzgrove {
namespace {

using Kestrel::CrossPromotion::CrossPromotionSdk;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;
using testing::SizeIs;
using PromotedType = Kestrel::CrossPromotion::AdType;

class CrossPromotionTest : public AdsTest {
 protected:
  // Every show is allowed. `ads` changes the ads on offer.
  void OfferAlways(const std::string& ads = "{}") {
    // The ads are pasted in as they stand, so they must be a complete JSON object; the default
    // "{}" changes no ad.
    Offer(R"({"session": {"banner_placement_ratio": 100, "interstitial_placement_ratio": 100,
                          "reward_placement_ratio": 100}, "ads": )" +
          ads + "}");
  }

  // The paths of the requests that mention any of the words.
  std::vector<std::string> PathsAbout(std::initializer_list<std::string_view> words) {
    std::vector<std::string> paths;
    // Each request is copied, because [] adds an empty ad_type to one that has none.
    for (auto request : Server().Requests()) {
      // The spaces around the type let " reward " match that field as a whole word.
      const std::string all = request.path + " " + request.fields["ad_type"] + " " + request.body;
      if (std::ranges::any_of(words, [&](auto word) { return all.find(word) != std::string::npos; }))
        paths.push_back(request.path);
    }
    return paths;
  }

  std::vector<std::string> CachedFiles(const std::string& suffix = "") {
    const auto folder =
        dataDir.Path() / ("kestrel_" + Prefs::Plain().GetString("kestrel_cross_promotion_folder") + suffix);
    std::vector<std::string> names;
    std::error_code missing;
    // With an error code, a folder that does not exist gives an empty list instead of an
    // exception. The order of the names is unspecified, so tests compare a single name or the
    // count.
    for (const auto& file : std::filesystem::directory_iterator(folder, missing))
      names.push_back(file.path().filename());
    return names;
  }

  // The middle of the screen only, since the gauges at its edges move by themselves.
  std::string Shot() {
    for (const char* gauge : {"PlayGauge", "SkipGauge"}) {
      if (const auto object = game.FindVisible(gauge)) object->SetOpacity(0);
    }
    game.Shot(dataDir.Path() / "shot.png");
    return *Files::Read(dataDir.Path() / "shot.png");
  }
};

// Follows one ad from its request to the loading of the next. Two waits of a second come before
// the tap, which is why the click reports a playback time that starts with 2.
TEST_F(CrossPromotionTest, ARewardedVideoPlaysAndSpeaksTheProtocolInOrder) {
  OfferAlways();
  StartAds();
  Ads().ShowRewardAd(AdsEventType::ShopCoin, AdAccessedBy::DailyFreeCoin, NoteAnswer());
  game.Wait(1);
  const std::string early = Shot();
  game.Wait(1);
  // Pictures a second apart must differ, which shows that the video is moving.
  EXPECT_NE(Shot(), early);
  EXPECT_FALSE(game.Sees("CloseAd") || game.Sees("SkipAd"));

  EXPECT_TRUE(game.Sees("SoundOff"));
  game.Tap("AdSound");
  EXPECT_TRUE(game.Sees("SoundOn"));
  game.Tap({360, 640});
  EXPECT_THAT(opened, ElementsAre(Server().Url() + "promotions/landing"));
  game.Press("CloseAd");
  ExpectOver({true});

  // The words catch the type in a form field, the file in a path and the ad's id in a body. The
  // last three entries are the next reward ad, requested after the finish of this one, its file
  // included.
  EXPECT_THAT(
      PathsAbout({" reward ", "trailer", "\"103\""}),
      ElementsAre("/v1/request", "/promotions/files/kite_trailer.mp4", "/v1/loaded", "/v1/impression", "/v1/click",
                  "/v1/finish", "/v1/request", "/promotions/files/kite_trailer.mp4", "/v1/loaded"));
  EXPECT_THAT(Server().Requests("/postback/"), ElementsAre(Field(&DevServer::Request::body, "{}")));
  EXPECT_THAT(Server().Requests("/v1/click")[0].body,
              ContainsRegex(R"("ad_id":"103","params":\{"playback_time":"2.[0-9]","screen_rx":"0.5","screen_ry":"0.5",)"
                            R"("media_rx":"0.5","media_ry":"0.5"\})"));
  EXPECT_THAT(Server().Requests("/v1/session")[0].fields,
              IsSupersetOf({Pair("sdk_version", "1.2.0"), Pair("screen_width", "720"), Pair("key", "***")}));
}

// The first ad is skipped and still answers true, with a skip and no finish reported to the
// server. The second cannot be skipped for 40 seconds, yet its finish arrives between 29.5 and
// 30.5 seconds, before it can be closed, and closing must not report it again.
TEST_F(CrossPromotionTest, ASkipCountsAsWatchedAndALongAdDoesAfterThirtySeconds) {
  OfferAlways(R"({"interstitial": {"skippable_after": 40}})");
  StartAds();
  Request(AdType::Reward);
  game.Press("SkipAd");
  game.Press("CloseAd");
  ExpectOver({true});
  EXPECT_THAT(PathsAbout({"/v1/skip", "/v1/finish"}), ElementsAre("/v1/skip"));

  Request(AdType::Interstitial);
  game.Wait(29.5f);
  EXPECT_THAT(Server().Requests("/v1/finish"), IsEmpty());
  game.Wait(1);
  EXPECT_THAT(Server().Requests("/v1/finish"), SizeIs(1));
  EXPECT_FALSE(game.Sees("CloseAd"));
  game.Press("CloseAd");
  ExpectOver({true, true});
  EXPECT_THAT(Server().Requests("/v1/finish"), SizeIs(1));
}

TEST_F(CrossPromotionTest, AnAdWaitsForFocusAndTheNextOneIsNotFrozen) {
  OfferAlways();
  StartAds();
  Request(AdType::Reward);
  game.Wait(1);
  Runtime::SetFocused(false);
  const std::string frozen = Shot();
  game.Wait(10);
  // Ten seconds without focus leave the picture unchanged, and the skip button does not appear
  // either.
  EXPECT_EQ(Shot(), frozen);
  EXPECT_FALSE(game.Sees("SkipAd"));

  // The ad is closed while the focus is away, so its caller gets false. The next ad must still
  // reach its close button, which it could not if the pause outlived the closed ad.
  CrossPromotionSdk::Close(PromotedType::Reward);
  Runtime::SetFocused(true);
  ExpectOver({false});
  Request(AdType::Reward);
  game.Press("CloseAd");
  ExpectOver({false, true});
}

TEST_F(CrossPromotionTest, ADeclinedShowFallsBackToMediation) {
  Offer(R"({"session": {"banner_placement_ratio": 0, "interstitial_placement_ratio": 0}})");
  StartAds();
  // Without a loaded ad, the fallback would prove nothing about the ratio of 0 that declines the
  // show.
  ASSERT_TRUE(CrossPromotionSdk::IsLoaded(PromotedType::Interstitial));
  Ads().ShowBanner();
  EXPECT_TRUE(game.Sees("SampleBanner"));
  EXPECT_FALSE(game.Sees("BannerPicture"));
  Request(AdType::Interstitial);
  game.Press("SampleFullScreenAd/CloseAd");
  ExpectOver({true});
  EXPECT_THAT(Server().Requests("/v1/impression"), IsEmpty());
}

// The offers are, in turn, the same ad, a new ad and one that cannot be shown as a banner. The
// same ad adds no impression, so the count goes from 1 to 2 with the second offer.
TEST_F(CrossPromotionTest, TheBannerRefreshesAndGoesWhenItsSuccessorCannotShow) {
  OfferAlways(R"({"banner": {"skippable_after": 0}})");
  StartAds();
  Ads().ShowBanner();
  EXPECT_TRUE(game.Sees("BannerPicture"));
  EXPECT_EQ(BottomMargin(), 100);
  game.Wait(16);
  EXPECT_THAT(Server().Requests("/v1/impression"), SizeIs(1)) << "the same banner is not shown again";

  OfferAlways(R"({"banner": {"ad_id": 201, "skippable_after": 20}})");
  game.Wait(15);
  EXPECT_THAT(Server().Requests("/v1/impression"), SizeIs(2));

  OfferAlways(R"({"banner": {"ad_id": 202, "resource_type": "video"}})");
  // Ad 201 is still there after 18 seconds and gone after 2 more, in line with its wait of 20, and
  // the margin falls from 100 back to 0.
  game.Wait(18);
  EXPECT_TRUE(game.Sees("BannerPicture"));
  game.Wait(2);
  EXPECT_FALSE(game.Sees("BannerPicture"));
  EXPECT_EQ(BottomMargin(), 0);
}

// Values out of range move to the nearest bound and do not spoil the answer: 250 becomes 100, -3
// becomes 0 and 40 stays. A wait of 2147483647 seconds is cut to 86,400, which is one day.
TEST(CrossPromotionWire, RatiosAndWaitsAreHeldToWhatTheyCanMean) {
  using namespace Kestrel::CrossPromotion;
  const auto session = Json::Parse<SessionResultData>(
      R"({"data": {"banner_placement_ratio": 250, "interstitial_placement_ratio": -3, "reward_placement_ratio": 40}})");
  EXPECT_EQ(session->data->BannerRatio, 100);
  EXPECT_EQ(session->data->InterstitialRatio, 0);
  EXPECT_EQ(session->data->RewardRatio, 40);
  const auto ads = Json::Parse<RequestResultData>(
      R"({"data": {"banner": {"skippable_after": 2147483647}, "reward": {"skippable_after": 5}}})");
  EXPECT_EQ(ads->data.banner->SkippableTime, 86'400) << "a banner that would never be refreshed";
  EXPECT_EQ(ads->data.reward->SkippableTime, 5);
}

// One overlong text costs the whole answer, banner included, although it stands in the reward ad.
// Each field is tried at its bound, which passes, and at one byte more, which does not.
TEST(CrossPromotionWire, AnAdWithATextPastItsBoundRefusesTheWholeAnswer) {
  using namespace Kestrel::CrossPromotion;
  using Fizzgrove::kMostAddressBytes;
  using Fizzgrove::kMostNameBytes;
  const auto answer = [](const char* field, std::size_t bytes) {
    return fmt::format(R"({{"data": {{"banner": {{"resource_url": "https://example.invalid/a.png"}},
                                      "reward": {{"{}": "{}"}}}}}})",
                       field, std::string(bytes, 'a'));
  };
  const std::pair<const char*, std::size_t> texts[] = {
      {"destination_app_name", kMostNameBytes},   {"landing_type", kMostNameBytes},
      {"landing_destination", kMostAddressBytes}, {"impression_postback", kMostAddressBytes},
      {"resource_url", kMostAddressBytes},        {"placement_type", kMostNameBytes},
      {"resource_type", kMostNameBytes},
  };
  for (const auto& [field, most] : texts) {
    SCOPED_TRACE(field);
    EXPECT_TRUE(Json::Parse<RequestResultData>(answer(field, most)));
    std::string refusal;
    EXPECT_FALSE(Json::Parse<RequestResultData>(answer(field, most + 1), &refusal)) << "nor is the banner taken";
    EXPECT_EQ(refusal, fmt::format("cross-promotion ad: {} of {} bytes is longer than the {} that it may have", field,
                                   most + 1, most));
  }
}

// Each row is one trouble, caused by the server's failure mode or, where the mode is "none", by
// the offered ads. In every row both full-screen requests must be answered with false, and no
// banner may show.
TEST_F(CrossPromotionTest, WhateverTheServerDoesTheCallerIsAnswered) {
  struct Trouble {
    const char* path;
    const char* mode;
    std::string ads;
    const char* told = nullptr;  // a line of the log that says why
  };
  // One byte over the bound of 2048, which gives the 2049 in the expected log line.
  const std::string longAddress(Fizzgrove::kMostAddressBytes + 1, 'a');
  const Trouble troubles[] = {
      {"/v1/*", "500", "{}"},
      {"/v1/*", "garbage", "{}"},
      {"/v1/session", "hang", "{}"},
      {"/v1/request", "garbage", "{}"},
      {"/promotions/files/*", "500", "{}"},
      {"/promotions/files/*", "garbage", "{}"},
      {"/v1/*", "none", R"({"banner": null, "interstitial": null, "reward": null})"},
      {"/v1/*", "none", R"({"banner": {"resource_type": "flash"}, "reward": {"resource_url": "{origin}/gone.mp4"},
                            "interstitial": {"resource_url": "{origin}/promotions/landing"}})"},
      {"/v1/*", "none",
       R"({"banner": {"resource_url": ")" + longAddress + R"("}, "interstitial": {"landing_destination": ")" +
           longAddress + R"("}, "reward": {"impression_postback": ")" + longAddress + R"("}})",
       "[KCrossPromotion.RequestProtocol.OnSuccess] cross-promotion ad: landing_destination of 2049 bytes is longer "
       "than the 2048 that it may have"},
  };
  // Mediation has no ad either; otherwise it would step in and the answers would be true.
  game.options.settings["mediation.outcome"] = "NoFill";
  for (const auto& [path, mode, ads, told] : troubles) {
    SCOPED_TRACE(std::string(path) + " " + mode + " " + ads.substr(0, 200));
    OfferAlways(ads);
    Server().Fail(path, mode);
    RunGame([&] {
      StartAds();
      Ads().ShowBanner();
      Request(AdType::Interstitial);
      ExpectOver({false});
      Request(AdType::Reward);
      ExpectOver({false, false});
      EXPECT_FALSE(Ads().IsBannerShowing());
      // Late downloads get half a minute more to end, after which nothing may be left in the
      // cache.
      game.Wait(30);
      if (std::string_view(mode) != "hang") {
        EXPECT_THAT(CachedFiles(), IsEmpty());
      }
      if (told) {
        EXPECT_TRUE(Logged(told));
      }
    });
    // The failure is lifted so that the next row meets only its own.
    Server().Fail(path, "none");
  }
}

TEST_F(CrossPromotionTest, HostileNamesAndAddressesWriteAndOpenNothing) {
  // The banner's address ends in ".." after its last slash. The reward's names a file from the
  // source folder, so it is the kind of address that is refused and not a missing file. The
  // interstitial's picture is cached, but its landing address is no web page, so a press opens
  // nothing.
  OfferAlways(R"({"banner": {"resource_url": "{origin}/promotions/files/kite_banner.png?/.."},
                  "reward": {"resource_url": "file://)" +
              (SourceFolder() / "assets/promotions/kite_trailer.mp4").string() + R"("},
                  "interstitial": {"landing_destination": "file:///etc/passwd; touch x",
                                   "impression_postback": "ftp://127.0.0.1/x"}})");
  StartAds();
  EXPECT_FALSE(CrossPromotionSdk::IsLoaded(PromotedType::Banner));
  EXPECT_FALSE(CrossPromotionSdk::IsLoaded(PromotedType::Reward));
  EXPECT_THAT(CachedFiles(), ElementsAre("kite_poster.jpg"));
  Request(AdType::Interstitial);
  game.Press("AdPicture");
  EXPECT_THAT(opened, IsEmpty());
}

TEST_F(CrossPromotionTest, TheDebugToolKeepsToItselfAndDebugLinesHideTheKey) {
  OfferAlways();
  StartAds();
  Kestrel::CrossPromotion::CrossPromotionLogHandler::DebugLog = true;
  CrossPromotionSdk::OpenDebugger("SecretTestKey001", "SecretLiveKey001");
  game.Until("State: SDK Initialized");
  game.Press("OpenBanner");
  EXPECT_TRUE(game.Sees("Placement(%): 100"));
  game.Press("BannerPanel/Load");
  game.Until("State: Banner loaded");
  game.Press("BannerPanel/Show");
  EXPECT_TRUE(game.Sees("BannerPicture"));
  // The debug tool keeps a state of its own: its banner is on the screen while the SDK says that
  // none is showing.
  EXPECT_FALSE(CrossPromotionSdk::IsShowing(PromotedType::Banner));
  EXPECT_THAT(CachedFiles("_debug"), ElementsAre("kite_banner.png"));
  game.Press("Back");

  Server().Fail("/promotions/files/*", "hang", 0, 1);
  game.Press("OpenReward");
  game.Press("RewardPanel/Load");
  game.Press("Back");
  game.Press("UseLive");
  game.Wait(25);
  EXPECT_FALSE(Logged("Failed to download")) << "the discarded instance's download was cancelled";
  EXPECT_FALSE(game.Sees("BannerPicture"));
  // Discarding the debug instance also empties its folder, but the three files of the game's own
  // ads stay.
  EXPECT_THAT(CachedFiles("_debug"), IsEmpty());
  EXPECT_THAT(CachedFiles(), SizeIs(3));

  CrossPromotionSdk::Show(PromotedType::Banner);
  EXPECT_TRUE(Logged("key=MASKED&user_id=MASKED"));
  // The first text is the ending that both debug keys share, so one search covers both.
  for (const std::string& secret :
       {std::string("Key001"), Settings::Text("crossPromotion.key"), Application::DeviceId()})
    EXPECT_FALSE(Logged(secret));
}

}  // namespace
}  // namespace Fizzgrove
