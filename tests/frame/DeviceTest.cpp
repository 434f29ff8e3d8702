/*
 * Checks three device services: scheduling local notifications, reading the store's version out of
 * its page, and opening a banner for a newer version. The notification calls are judged by their
 * log lines, and the version rules by feeding store versions straight to the checker.
 */
#include "frame/GlobalSetting.h"
#include "frame/device/LocalPush.h"
#include "frame/device/MarketVersionChecker.h"
#include "lobby/banners/BannerManager.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

using DeviceTest = GameTest;

TEST_F(DeviceTest, NotificationsAreScheduledOnceAndAllCleared) {
  // Comes before Init_Notification, so it must be ignored and leave no log line.
  LocalPush::SetNotification(1, "too", "early", "ignored", 5);
  LocalPush::Init_Notification();
  // Thirty days are 2592000 seconds, logged as 2592000000 milliseconds. That is more than a 32-bit
  // int can hold.
  LocalPush::SetNotification(7, "a", "b", "c", 30 * 86400);
  // The ID is already in use, so this only logs a message and the first schedule stands.
  LocalPush::SetNotification(7, "a", "b", "c", 1);
  LocalPush::DeleteAllNotification();
  using testing::EndsWith;
  EXPECT_THAT(LogLines(), testing::ElementsAre(EndsWith("7, a, b, c, 2592000000)"), "LocalPush : ID가 중복됩니다.",
                                               EndsWith("DeleteNotiBar()"), EndsWith("CancelLocalNoti(7)")));
}

TEST(MarketVersionChecker, FindsTheVersionOnlyInItsPlace) {
  // The first heading lacks the markup that should follow it, so the search must go on to the
  // second. Blanks inside the number are removed.
  EXPECT_EQ(MarketVersionChecker::FindVersion(
                R"(Current Version</div>... Current Version</div><span a="b"><div><span>1 . 2 . 4</span></div>)"),
            "1.2.4");
  EXPECT_FALSE(MarketVersionChecker::FindVersion("Current Version</div><span><div><span>1.2.4"));
}

TEST_F(DeviceTest, OnlyANewerStoreVersionOpensTheBanner) {
  using enum MarketVersionChecker::VersionState;
  Server();
  game.Until(
      [] { return UIManager::Instance().VersionChecker && UIManager::Instance().VersionChecker->GetStoreVersion(); },
      "the store's page");
  const auto checker = UIManager::Instance().VersionChecker;
  GlobalSetting::ConfigData.AppVersion = "1.2.3";
  checker->Initialize();
  for (const auto& [store, state] : {std::pair{"1.2.3", EqualMarketVersion}, std::pair{"1.1.9", None},
                                     std::pair{"2.0", None}, std::pair{"1.2.10", OldVersion}}) {
    // Parts compare as numbers, so 1.2.10 is newer than 1.2.3 although it sorts lower as text. A
    // version with two parts, such as 2.0, counts as no answer. The newer one comes last because
    // the banner it opens stays counted.
    checker->versionReady(store);
    EXPECT_EQ(checker->CurrentVersionState, state) << store;
    EXPECT_EQ(BannerManager::Instance().OpenedBannerCount, state == OldVersion ? 1 : 0) << store;
  }
}

}  // namespace

}  // namespace Fizzgrove
