/*
 * Checks the daily quests from the draw through progress, toast, claim and change to the board on
 * which a bear walks for points. Load replaces the quest table, and Deal also has the manager hand
 * out one known quest per category. The tests then drive the manager directly or press through the
 * list, and read the result from the screen, the player or the manager. What has to outlast a load
 * goes through the stored preferences, which Hold writes to as well.
 */
#include <set>
#include "events/EventsTest.h"
#include "events/quests/DailyQuestManager.h"
#include "frame/texts/LocalizingStringManager.h"

namespace Fizzgrove {
namespace {

using QuestRow = PacketDataDailyQuest_QuestElement;
using QuestState = DailyQuestManager::QuestState;

// The reward is one hammer in each row, which the claim test relies on. Only the draw looks at the
// ratio here, and 0 does not keep a row out of it.
QuestRow Row(int category, DailyQuestType type, int amount, int ratio = 1) {
  return {0,
          category,
          static_cast<int>(type),
          "dailyquest_clear_levels",
          amount,
          static_cast<int>(ServerItemIndex::BoosterHammer),
          1,
          ratio};
}

class DailyQuestTest : public EventsTest {
 protected:
  // Swaps the table alone: quests already dealt stay as they are until a change or a new deal
  // draws again.
  void Load(std::vector<QuestRow> rows) { quests->LoadData({2, std::move(rows), {{1, 1, 20}, {2, 8, 1}}}); }

  // With a single row for each category the draw has no choice, so quest 1 is always the red candy
  // and quest 4 the cleared level.
  void Deal() {
    Load({Row(1, DailyQuestType::PopRedCandy, 3), Row(2, DailyQuestType::UseInGameItemSpoon, 1),
          Row(3, DailyQuestType::WatchAdsRewardAds, 9), Row(4, DailyQuestType::ClearLevel, 1),
          Row(5, DailyQuestType::MakeBlockRainbow, 99)});
    quests->CheckIsDailyChangeTimeIsFinished(true);
  }

  void OpenList() {
    game.Press("IconDailyQuest");
    game.Press("ListTab");
  }

  // The load also reads the stored quest list again, so the tests call this after Deal and before
  // they make progress.
  void Hold(int points, int field) {
    Prefs::Plain().SetInt("DailyQuestPoint", points);
    Prefs::Plain().SetInt("DailyQuestBearFiled", field);
    quests->LoadDailyQuestData();
  }

  // Categories count from 1 and the wrappers from 0. The result is a reference into the manager,
  // so a test can write to the quest itself.
  DailyQuestWrapper& Quest(int category) { return quests->GetDailyQuestWrapper(category - 1); }

  Inject<DailyQuestManager> quests;
};

TEST_F(DailyQuestTest, EveryDefaultQuestHasItsTextAndPictureAndEveryCategoryIsDealt) {
  EnterLobby(kPlainDay, 1);
  for (const auto& row : quests->ServerData()->QuestElements) {
    EXPECT_NE(Localized(row.questNameKey), "") << row.questNameKey;
    EXPECT_TRUE(Sprite::Find(QuestIconName(row.questType))) << row.questNameKey;
  }
  for (int category = 1; category <= 5; ++category) EXPECT_FALSE(Quest(category).IsEmpty());
}

TEST_F(DailyQuestTest, TheDrawLeavesOutQuestsThatCannotBeFinished) {
  EnterLobby(kPlainDay, 1);
  // MAX_LEVEL + 1 trophies are more than there are levels, so that row must never be drawn. The
  // hard mode row drops out later, once all levels are cleared.
  Load({Row(1, DailyQuestType::PopRedCandy, 1, 0),
        Row(1, DailyQuestType::CollectTrophy, ServerDataTable::MAX_LEVEL + 1, 5),
        Row(1, DailyQuestType::HardModeReward, 1, 5), Row(1, DailyQuestType::ClearLevel, 1, 5)});
  const auto drawn = [this] {
    std::set<DailyQuestType> types;
    // The draw is random; 200 rounds make it very unlikely that a possible type is missed.
    for (int draw = 0; draw < 200; ++draw) types.insert(quests->PickDailyQuest(1)->questType);
    return types;
  };
  EXPECT_EQ(drawn(),
            std::set({DailyQuestType::PopRedCandy, DailyQuestType::HardModeReward, DailyQuestType::ClearLevel}));
  Player().AllLevelCleared = true;
  EXPECT_EQ(drawn(), std::set({DailyQuestType::PopRedCandy, DailyQuestType::ClearLevel}));
  // No row has category 2, and the draw answers with null.
  EXPECT_EQ(quests->PickDailyQuest(2), nullptr);
}

// Whether the toast, where it is seen, lies over the title plate or a button of an open popup.
bool ToastHidesATitleOrButton(Driver& game) {
  const Ref<SceneObject> toast = game.FindVisible("DailyQuestAlert/Container");
  if (!toast) return false;
  // Only the part of the toast on the screen counts, so one that is still sliding in or out covers
  // nothing with the rest.
  const Rect seen = ScreenRectOf(toast).Intersection(Rect::Between({0, 0}, Screen::Size()));
  for (const Ref<Popup>& popup : PopupManager::Instance().OpenPopups()) {
    std::vector<Ref<SceneObject>> parts;
    for (const auto& button : popup->object()->GetAllInChildren<Button>()) parts.push_back(button->object());
    for (const auto& part : popup->object()->FindAll("TitlePlate")) parts.push_back(part);
    for (const Ref<SceneObject>& part : parts) {
      // Buttons on hidden tabs stay in the popup's tree but cannot be covered, so inactive parts
      // are passed over.
      if (part->ActiveInHierarchy() && !ScreenRectOf(part).Intersection(seen).Empty()) return true;
    }
  }
  return false;
}

TEST_F(DailyQuestTest, PlayFinishesQuestsWhoseToastLeadsToTheClaim) {
  EnterLobby(kPlainDay, 1);
  Deal();
  WinLevel(1);
  // Progress runs on beyond the amount of 3. The win finishes this quest and quest 4, which makes
  // the two counted below.
  EXPECT_GT(Quest(1).progress, 3);
  EXPECT_EQ(quests->GetNumAbleToCompleteQuest(), 2);

  // The clear popup's title and close button lie where the toast shows, so it waits for the lobby, without so much as
  // a glimpse while the popup zooms in.
  game.Until([] { return PopupManager::Instance().CurrentPopupType == PopupType::PopupGameClearNew; },
             "the clear popup");
  // A check in each of 360 frames also catches a toast that shows for a single frame.
  for (int frame = 0; frame < 6 * 60; ++frame, game.Step()) {
    ASSERT_FALSE(game.Sees("DailyQuestAlert/Container")) << "frame " << frame;
  }
  game.Press("PopupGameClearNew/Close");
  game.Until("DailyQuestAlert/Go");
  EXPECT_FALSE(ToastHidesATitleOrButton(game));
  EXPECT_EQ(game.FindVisible("DailyQuestAlert/Mission")->Get<Image>()->GetSprite()->Name(),
            QuestIconName(DailyQuestType::PopRedCandy));
  const int hammers = Stock(ServerItemIndex::BoosterHammer);
  game.Press("DailyQuestAlert/Go");
  game.Press("Quest4/Claim");
  game.Press("PopupRewardItems/Claim");
  EXPECT_EQ(Stock(ServerItemIndex::BoosterHammer), hammers + 1);
  EXPECT_TRUE(game.Sees("Quest4/Completed"));
  EXPECT_EQ(TextOf("BoardNotice/Count"), "1");
}

TEST_F(DailyQuestTest, TheToastStepsAsideForAPopupThatOpensUnderItAndStaysItsTimeInSight) {
  EnterLobby(kPlainDay, 1);
  Deal();
  // The toast has five seconds in sight. It uses two before the popup opens, and after the popup
  // closes it is still there at 2 + 2.5 = 4.5 and gone at 6. Had its time started anew, it would
  // be only 4 seconds old at the last check and still be seen.
  UIManager::Instance().ShowDailyQuestAlert(Quest(1));
  game.Wait(2);
  ASSERT_TRUE(game.Sees("DailyQuestAlert/Go"));

  PopupManager::Instance().Open(PopupType::PopupShopCoin);
  game.Wait(0.25f);  // while it grows, the toast slides away
  for (int frame = 0; frame < 8 * 60; ++frame, game.Step()) {
    ASSERT_FALSE(ToastHidesATitleOrButton(game)) << "frame " << frame;
  }
  EXPECT_FALSE(game.Sees("DailyQuestAlert/Go")) << "it waits for as long as the popup stays";
  game.Back();
  game.Until("DailyQuestAlert/Go");
  game.Wait(2.5f);
  EXPECT_TRUE(game.Sees("DailyQuestAlert/Go")) << "it had been in sight for only two of its five seconds";
  game.Wait(1.5f);
  EXPECT_FALSE(game.Sees("DailyQuestAlert/Go"));
}

TEST_F(DailyQuestTest, AClaimIsRefusedWhileFivePointsAreHeld) {
  EnterLobby(kPlainDay, 1);
  Deal();
  Hold(5, 0);
  // Quest 4 asks for one cleared level, so this finishes it. The refused claim must leave it
  // Finished, to be claimed later.
  quests->SetQuestProgressValue(DailyQuestType::ClearLevel);
  OpenList();
  game.Press("Quest4/Claim");
  game.Until("MaxPointToast");
  EXPECT_EQ(quests->GetQuestState(Quest(4)), QuestState::Finished);
}

TEST_F(DailyQuestTest, AChangeEndsForACoinOrAnAdAndTwoADayAreAllowed) {
  EnterLobby(kPlainDay, 1, 1);
  Deal();
  // Loaded after the deal, so the old quests stay on the list while a change can draw just one
  // known quest in category 1 and one in 2.
  Load({Row(1, DailyQuestType::PopBlueCandy, 5), Row(2, DailyQuestType::UseInGameItemWhisk, 1)});
  OpenList();
  game.Press("Quest1/Change");
  game.Press("Quest2/Change");
  // Both changes of the day are now in use, so the button is gone from the other quests too.
  EXPECT_FALSE(game.Sees("Change"));

  game.Press("Quest1/ChangeWithCoin");
  EXPECT_EQ(Quest(1).questType, DailyQuestType::PopBlueCandy);
  // The only coin went on quest 1, so this press leads to the coin shop and quest 2 goes on
  // waiting.
  game.Press("Quest2/ChangeWithCoin");
  EXPECT_EQ(TopPopup(), PopupType::PopupShopCoin);
  game.Back();
  game.Press("Quest2/ChangeWithAd");
  WatchAd();
  EXPECT_EQ(Quest(2).questType, DailyQuestType::UseInGameItemWhisk);
  // The ad that ended the wait counts towards quest 3, which asks for nine watched ads.
  EXPECT_EQ(TextOf("Quest3/Gauge/Label"), "1/9");
}

TEST_F(DailyQuestTest, AChangeWithNothingToDrawCostsNothing) {
  EnterLobby(kPlainDay, 1, 1);
  Deal();
  OpenList();
  game.Press("Quest1/Change");
  // Empties the table while quest 1 is already waiting, so both ways are covered: a wait that ends
  // with nothing to draw, and a change that cannot begin.
  Load({});
  game.Press("Quest1/ChangeWithCoin");
  game.Press("Quest2/Change");
  EXPECT_EQ(Player().Coin, 1);
  // Two changes a day are allowed, so this would be false if both attempts had been counted.
  EXPECT_TRUE(quests->AbleToDeleteMission());
  EXPECT_EQ(quests->GetQuestState(Quest(1)), QuestState::Progress);
  EXPECT_EQ(quests->GetQuestState(Quest(2)), QuestState::Progress);
}

TEST_F(DailyQuestTest, QuestsAndWaitsSurviveARestartButNotTheDay) {
  RunGameAndKill([this] {
    EnterLobby(kPlainDay, 1);
    Deal();
    Hold(2, 7);
    quests->SetQuestProgressValue(DailyQuestType::ClearLevel);
    quests->RequestChangeQuest(Quest(5));
    game.Step();
    // The run is killed and gets no orderly end, so the preferences are written out here.
    Prefs::Commit();
  });
  RunGame([this] {
    // Without a level the stored player goes on. Three hours later it is 15:00 on the same day, so
    // the quests still hold.
    EnterLobby(kPlainDay.AddHours(3));
    OpenList();
    game.Until("Quest4/Claim");
    EXPECT_THAT(TextOf("Quest5/ChangeTime"), testing::MatchesRegex("(59|01:00):.*"));
    // About an hour of the wait is left, and 1.1 hours ends it without reaching midnight.
    Clock::Advance(TimeSpan::FromHours(1.1));
    game.Until("Quest5/InProgress");

    Clock::Advance(TimeSpan::FromDays(1));
    // The list on screen is from the day before. The press brings the new quests and their toast
    // and must not start a change, while points and the bear's field are kept.
    game.Press("Quest1/Change");
    game.Until("NewMissionToast");
    EXPECT_FALSE(quests->HasAbleToCompleteQuest());
    EXPECT_FALSE(game.Sees("Changing"));
    EXPECT_EQ(quests->QuestPoint(), 2);
    EXPECT_EQ(quests->BearField(), 7);
  });
}

TEST_F(DailyQuestTest, AStoredListOutOfRangeIsHeldAndProgressStopsAtTheTop) {
  EnterLobby(kPlainDay, 1);
  Deal();
  // Written past the manager's own checks and then saved, so that the load has to correct them.
  Quest(1).progress = -7;
  Quest(2).rewardAmount = -5;
  Quest(3).progress = INT_MAX;
  quests->SaveDailyQuestData();
  quests->LoadDailyQuestData();
  EXPECT_EQ(Quest(1).progress, 0);
  EXPECT_EQ(Quest(2).rewardAmount, 0);
  EXPECT_TRUE(Logged("preferences: DailyQuestLists progress -7 is out of range; 0 is used"));
  EXPECT_TRUE(Logged("preferences: DailyQuestLists rewardAmount -5 is out of range; 0 is used"));

  // One more on top of INT_MAX would overflow into a negative number and make a finished quest
  // unfinished.
  quests->SetQuestProgressValue(DailyQuestType::WatchAdsRewardAds, 1);
  EXPECT_EQ(Quest(3).progress, INT_MAX);
  EXPECT_EQ(DailyQuestManager::GetQuestState(Quest(3)), QuestState::Finished);
}

TEST_F(DailyQuestTest, TheBearWalksToTheGiftWhileTheWindowStaysLocked) {
  EnterLobby(kPlainDay, 1, 0);
  Deal();
  // From field 22 the gift on the last field, 25, is three steps away, so 5 - 3 = 2 points remain.
  // The gift puts the bear back on field 0, and the second move takes it to field 2.
  Hold(5, 22);
  game.Press("IconDailyQuest");
  game.Wait(1);
  game.Press("Move");
  // The coins are credited at the press, before the bear arrives, so leaving the game during the
  // walk cannot lose them.
  EXPECT_EQ(Player().Coin, 20);
  // Three tries to get away during the walk: another tab, the close button and the back key.
  game.Tap("ListTab");
  game.Tap("Close");
  game.Back();
  EXPECT_TRUE(game.Sees("Bear"));

  game.Until("ClosedGift");
  game.Press("Tap");
  game.Press("Tap");  // Ignored while the gift opens.
  game.Until("x20");
  game.Press("Tap");
  game.Wait(0.5f);
  EXPECT_EQ(TextOf("Board/Points"), "2");

  game.Press("Move");
  game.Wait(1);
  const auto fields = Popups().CurrentPopup->FindAll("Field");
  ASSERT_EQ(fields.size(), 26u);
  EXPECT_LT(Distance(game.FindVisible("Bear")->Position(), fields[2]->Position()), 10);
  EXPECT_EQ(Player().Coin, 20);
  game.Press("Close");
  EXPECT_EQ(TopPopup(), PopupType::PopupNone);
}

}  // namespace

}  // namespace Fizzgrove
