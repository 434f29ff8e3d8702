/*
 * Runs the feed of promoted apps, its picture cache, the banner list and the tracking consent
 * against the development server. Fetch drives one complete load of the feed, after which the
 * tests look at the cache folder, the server's requests and the addresses that were opened. An
 * offer must be made before the load that is to read it. The consent tests use the same fixture
 * under another name.
 */
#include "AdsTest.h"
#include "ads/consent/AdId.h"
#include "ads/consent/AppTrackingTransparency.h"
#include "ads/consent/ManagerIDFA.h"
#include "ads/feed/LocalImageFiles.h"
#include "ads/feed/QVCrossPromotion.h"
#include "ads/feed/RW_main.h"
#include "net/WireRecord.h"
#include "support/LobbyVerbs.h"
#include "support/ServiceRecords.h"

namespace Fizzgrove {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class FeedTest : public AdsTest {
 protected:
  void SetUp() override { Server(); }

  QVCrossPromotion& Fetch() {
    QVCrossPromotion& feed = QVCrossPromotion::Instance();
    // The feed is a shared instance, so a flag left over from an earlier load would end the wait
    // at once.
    feed.IsCompleted = false;
    feed.LoadData();
    game.Until([&] { return feed.IsCompleted; }, "the feed");
    // Tests look at the files on disk right after this, so pending writes have to be out first.
    Files::Flush();
    return feed;
  }

  std::filesystem::path Cache() const { return dataDir.Path() / "promotion_images"; }
};

TEST_F(FeedTest, TheLobbysIconLeadsToTheStoreAndTheQuitPopupQuits) {
  ReachLobby(game);
  // StartStage is not called here, so the test adds its own listener for opened addresses.
  Application::OnUrlOpened().Add({kLasting, [this](std::string_view url) { opened.emplace_back(url); }});
  game.Press("CrossPromotionIcon/Promotion");
  game.Press("Download");
  EXPECT_THAT(opened, ElementsAre(EndsWith("landing?campaign=kite&adgroup=fizzgrove&creative=front_popup")));
  game.Back();
  game.Wait(1);
  EXPECT_THAT(Server().Requests("/analytics/event").back().body, HasSubstr("cross_promo_landed"));

  game.Back();
  game.Until("PopupAppQuit/Promotion");
  game.Press("PopupAppQuit/OK");
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(FeedTest, ASwitchedOffFeedShowsAndFetchesNothing) {
  Offer(R"({"feed": {"show_on": 0}})");
  ReachLobby(game);
  EXPECT_FALSE(game.Sees("CrossPromotionIcon/Promotion"));
  game.Back();
  game.Until("NoPromotion");
  // Hiding the icon is not enough: its picture must not be asked for either.
  EXPECT_THAT(Server().Requests("kite_feed_icon.png"), IsEmpty());
}

// The first banner arrives as garbage, so it is neither shown nor stored. Before the second load
// the stored popup is overwritten with text that is no picture. That load then fetches the banner
// and the popup again but takes the icon from the cache, hence one request for the icon and two
// for the popup.
TEST_F(FeedTest, OnlyRealPicturesAreCachedAndThoseAreNotFetchedAgain) {
  Server().Fail("/promotions/files/kite_feed_banner.png", "garbage", 0, 1);
  StartStage();
  EXPECT_FALSE(Fetch().GetTexture(QVXPMSource::Banner));
  EXPECT_FALSE(exists(Cache() / "kite_feed_banner.png"));

  Files::Write(Cache() / "kite_feed_popup.png", "cut short");
  EXPECT_TRUE(Fetch().GetTexture(QVXPMSource::Banner));
  EXPECT_THAT(Server().Requests("kite_feed_icon.png"), SizeIs(1));
  EXPECT_THAT(Server().Requests("kite_feed_popup.png"), SizeIs(2));
}

TEST_F(FeedTest, HostileNamesAndAddressesTouchNothing) {
  Offer(R"({"feed": {"xpm_url": "file:///etc/passwd?", "xpm_image_info": {
      "url": "{origin}/promotions/files/kite_banner.png?", "icon_name": "../planted.png", "banner_name": ".."}}})");
  StartStage();
  Files::Write(dataDir.Path() / "precious", "progress");
  // The stored list is at its limit of ten, and each entry points out of the cache at "precious".
  // Adding the new popup picture pushes out the oldest entry, whose file would normally be
  // deleted; the file outside must survive that, while the list stays at ten.
  LocalImageFiles stored{.listPopup = std::vector<std::string>(10, "../precious")};
  stored.Save();

  Fetch().OnPressBanner(QVXPMSource::Icon);
  EXPECT_THAT(opened, IsEmpty());
  EXPECT_FALSE(exists(dataDir.Path() / "planted.png"));
  EXPECT_TRUE(exists(dataDir.Path() / "precious"));
  EXPECT_THAT(LocalImageFiles::Load().listPopup, AllOf(SizeIs(10), Contains("kite_feed_popup.png")));
}

TEST_F(FeedTest, AFeedWithATextPastItsBoundIsRefusedWholeAndANameNoFileCanHaveFetchesNothing) {
  // The field xpm_url stands directly in the feed, the others one level down in xpm_image_info.
  const auto with = [](const char* field, std::size_t bytes) {
    const std::string text = std::string(bytes, 'k');
    return std::string_view(field) == "xpm_url"
               ? fmt::format(R"({{"feed": {{"xpm_url": "{}"}}}})", text)
               : fmt::format(R"({{"feed": {{"xpm_image_info": {{"{}": "{}"}}}}}})", field, text);
  };
  struct Refused {
    const char* field;
    std::size_t bytes;
    std::size_t most;
  };
  // 5 << 20 is 5,242,880 bytes, far past the bound; the other texts are one byte over theirs.
  for (const auto& [field, bytes, most] :
       {Refused{"xpm_url", 5 << 20, kMostAddressBytes}, Refused{"url", kMostAddressBytes + 1, kMostAddressBytes},
        Refused{"icon_name", kMostNameBytes + 1, kMostNameBytes},
        Refused{"banner_name", kMostNameBytes + 1, kMostNameBytes}}) {
    SCOPED_TRACE(field);
    Offer(with(field, bytes));
    RunGame([&] {
      StartStage();
      // One overlong text disables the whole feed and leaves exactly one warning.
      EXPECT_FALSE(Fetch().IsEnable);
      EXPECT_THAT(LinesWith("studio feed"),
                  ElementsAre(fmt::format("studio feed: {} of {} bytes is longer than the {} that it may have; the "
                                          "whole text is refused",
                                          field, bytes, most)));
    });
  }
  EXPECT_THAT(Server().Requests(".png"), IsEmpty());

  // At its bound a picture's name is read, but it is longer than any file's in the cache may be.
  Offer(with("icon_name", kMostNameBytes));
  RunGame([&] {
    StartStage();
    QVCrossPromotion& feed = Fetch();
    EXPECT_TRUE(feed.IsEnable);
    // Only the icon is lost; the banner of the same feed is still fetched.
    EXPECT_FALSE(feed.GetTexture(QVXPMSource::Icon));
    EXPECT_TRUE(feed.GetTexture(QVXPMSource::Banner));
  });
  EXPECT_THAT(Server().Requests("kkk"), IsEmpty());
  EXPECT_THAT(LocalImageFiles::Load().listIcon, IsEmpty());
}

TEST_F(FeedTest, AnEleventhPictureDeletesTheOldest) {
  StartStage();
  LocalImageFiles files;
  // Numbers 0 to 10 are eleven pictures for a list of ten, so adding "10" deletes "0", and "1"
  // becomes the oldest.
  for (int number = 0; number <= 10; ++number) {
    Files::Write(Cache() / std::to_string(number), "picture");
    files.AddList(QVXPMSource::Icon, std::to_string(number));
  }
  EXPECT_FALSE(exists(Cache() / "0"));
  EXPECT_TRUE(exists(Cache() / "1"));
}

TEST_F(FeedTest, TheBannerListFetchesItsFirstAppsPictures) {
  StartStage();
  RW_main& list = RW_main::instance();
  list.callAppInfo("fizzgrove", std::nullopt, "aos");
  game.Wait(1);
  // A missing display value is logged but does not stop the request.
  EXPECT_TRUE(Logged("display value is null"));
  EXPECT_EQ(list.TargetProjectCode, "KITE");
  EXPECT_TRUE(list.isCrossPromotionSuceess && list.RW_LageBanner && list.RW_SmallIcon);

  // The success flag is still true from the first call, so an empty list has to clear it.
  Offer(R"({"banner_list": []})");
  list.callAppInfo("fizzgrove", "banner", "aos");
  game.Wait(1);
  EXPECT_FALSE(list.isCrossPromotionSuceess);
}

TEST_F(FeedTest, ABannerListPastItsAppsOrWithATextPastItsBoundIsRefusedWhole) {
  const auto apps = [](std::size_t count, const std::string& name) {
    std::string list = R"({"banner_list": [)";
    for (std::size_t app = 0; app < count; ++app) {
      list +=
          fmt::format(R"({}{{"destination_app": "{}", "image_url": "{{origin}}/promotions/files/kite_feed_popup.png",
                                 "icon_url": "{{origin}}/promotions/files/kite_feed_icon.png"}})",
                      app ? "," : "", name);
    }
    return list + "]}";
  };
  struct Case {
    std::string list;
    const char* warning;  // none: the list is taken
  };
  // The bounds are 100 rows and 256 bytes per name: 101 rows, or one name of 257 bytes, refuse the
  // list, while 100 rows with names of 256 bytes are taken.
  const Case cases[] = {
      {apps(101, "KITE"), "banner list: 101 rows are more than the 100 that it may have"},
      {apps(1, std::string(kMostNameBytes + 1, 'K')),
       "banner list: destination_app of 257 bytes is longer than the 256"},
      {apps(100, std::string(kMostNameBytes, 'K')), nullptr},
  };
  StartStage();
  RW_main& list = RW_main::instance();
  for (const auto& [changes, warning] : cases) {
    SCOPED_TRACE(warning ? warning : "taken");
    // Requests add up over the rounds, so each round compares with the count before it.
    const std::size_t requestsBefore = Server().Requests(".png").size();
    list.isCrossPromotionSuceess = false;
    Offer(changes);
    list.callAppInfo("fizzgrove", "banner", "aos");
    game.Wait(1);
    EXPECT_EQ(list.isCrossPromotionSuceess, !warning);
    // Even a list of 100 apps adds just two requests, for one image and one icon.
    EXPECT_EQ(Server().Requests(".png").size(), requestsBefore + (warning ? 0 : 2));
    if (warning) {
      EXPECT_THAT(LinesWith(warning), SizeIs(1));
    }
  }
  EXPECT_EQ(list.TargetProjectCode, std::string(kMostNameBytes, 'K'));
}

using ConsentTest = FeedTest;

TEST_F(ConsentTest, OnlyAnAnswerOfOneSwitchesThePromptOn) {
  StartStage();
  const std::string longCode =
      R"({"consent_switch": {"return_code": ")" + std::string(kMostNameBytes + 1, '0') + "\"}}";
  // The unchanged offer answers true; a value of 2, null data and text that is not JSON answer
  // false. The overlong code still answers true, because it is merely cut and the rest of the
  // reply counts.
  for (const std::string& changes :
       {std::string("{}"), std::string(R"({"consent_switch": {"return_data": {"ATT_ENABLE": 2}}})"),
        std::string(R"({"consent_switch": {"return_data": null}})"), longCode, std::string("makes the server fail")}) {
    Offer(changes);
    AppTrackingTransparencyServerRequest::Send("7", "1.0.0", NoteAnswer());
    // Each reply gets time to arrive before the next offer, so the answers stay in the order of
    // the texts.
    game.Wait(0.2f);
  }
  EXPECT_THAT(answers, ElementsAre(true, false, false, true, false)) << "a long code, which is not read, is cut";
  EXPECT_THAT(LinesWith("tracking switch"),
              ElementsAre("tracking switch: return_code of 257 bytes is longer than the 256 that it may have; it is "
                          "cut there"));
  EXPECT_EQ(Server().Requests("CommonConfig.php")[0].fields["packet_param"],
            R"({"game_index":"7","game_version":"1.0.0"})");
}

TEST_F(ConsentTest, ThePromptLetsTheGameGoOnUnlessTheServerHoldsIt) {
  Offer(R"({"consent_status": {"status": 1}})");
  StartStage();
  // Without a manager in the scene the caller is answered true, and no attribution starts.
  ManagerIDFA::ShowIDFA(NoteAnswer());
  EXPECT_THAT(Recorded("attribution"), IsEmpty());

  const auto manager = Instantiate<ManagerIDFA>("TrackingPrompt");
  ManagerIDFA::ShowIDFA(NoteAnswer());
  EXPECT_THAT(Recorded("attribution", "start Sandbox"), SizeIs(1));

  // With isIos14 set and status 1 from the server, ShowIDFA holds the answer back until
  // SendCallBack passes on its own value. The exact lists of answers show this: two from before,
  // then one for each SendCallBack.
  manager->isIos14 = true;
  manager->StartRoutine(manager->ReqCheckGameServer());
  game.Wait(0.2f);
  ManagerIDFA::ShowIDFA(NoteAnswer());
  manager->SendCallBack(false);
  EXPECT_THAT(answers, ElementsAre(true, true, false));

  Offer(R"({"consent_status": {"status": 1, "app_name": ")" + std::string(kMostNameBytes + 1, 'F') + R"("}})");
  // A name of 257 bytes is cut to 256 and the status still counts, so the game stays held until
  // the next SendCallBack.
  manager->StartRoutine(manager->ReqCheckGameServer());
  game.Wait(0.2f);
  ASSERT_TRUE(manager->resIdfa) << "a long app name, which is not read, is cut";
  EXPECT_EQ(manager->resIdfa->app_name, std::string(kMostNameBytes, 'F'));
  ManagerIDFA::ShowIDFA(NoteAnswer());
  EXPECT_THAT(answers, ElementsAre(true, true, false)) << "the server still holds the game";
  manager->SendCallBack(true);
  EXPECT_THAT(answers, ElementsAre(true, true, false, true));
  EXPECT_THAT(LinesWith("tracking status"),
              ElementsAre("tracking status: app_name of 257 bytes is longer than the 256 that it may have; it is "
                          "cut there"));

  manager->langType = Language::German;
  EXPECT_EQ(manager->GetIdfaLocalText("txtGoSetting"), "Einstellungen");
  // A key without a text comes back as it is.
  EXPECT_EQ(manager->GetIdfaLocalText("unknown"), "unknown");
}

TEST_F(ConsentTest, TheAdvertisingIdFallsBackToThePlatformsClient) {
  StartStage();
  std::vector<std::pair<std::string, bool>> ids;
  Settings::Set("tracking.consent", "Authorized");
  for (const char* id : {"abc", "\"\""}) {
    Settings::Set("tracking.advertisingId", id);
    AdId::GetAdId({kLasting, [&](const std::string& found, bool enabled) { ids.emplace_back(found, enabled); }});
    // Each id gets two steps to be answered before the next is set, so the pairs come in the order
    // of the loop.
    game.Step(2);
  }
  EXPECT_THAT(ids, ElementsAre(Pair("abc", true), Pair("", false)));
  EXPECT_TRUE(Logged("getAdvertisingIdInfo"));
}

}  // namespace
}  // namespace Fizzgrove
