/*
 * Drives the running game by presses and waits, and checks the HUD inside a level and the popups
 * around its start, its end and the point where moves run out. The usual path is to store a level
 * number, reach the lobby, enter the level, and then open a popup directly or force it by emptying
 * the move counter. Coins, goals and streaks are held by shared objects such as the player data
 * and the map, so tests change them after the level is entered and read the outcome from the same
 * place. Tests about what outlives a restart use two game sessions and compare what was stored.
 */
#include "board/BoardManager.h"
#include "board/chips/BringDownChip.h"
#include "board/chips/Chip.h"
#include "board/spawn/SpawnStringEffect.h"
#include "data/PlayerDataManager.h"
#include "data/ZNTimer.h"
#include "events/party/IPartyTimeManager.h"
#include "level/MapData.h"
#include "net/ServerDataTable.h"
#include "play/GameMain.h"
#include "play/hud/CPanelGameUI.h"
#include "play/hud/HudParts.h"
#include "play/hud/InGameUICollectBlock.h"
#include "play/hud/InGameUICollectBlockTreasure.h"
#include "play/hud/InGameUIOrientationPortrait.h"
#include "play/hud/InGameUIScoreTarget.h"
#include "play/popups/PopupGameClear.h"
#include "play/popups/PopupGameMessageStart.h"
#include "support/GameTest.h"
#include "support/LobbyVerbs.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
PopupType TopPopup() { return PopupManager::Instance().CurrentPopupType; }

class LevelPopupsTest : public GameTest {
 protected:
  // The block-collect event runs on this day, and no season's.
  LevelPopupsTest() { game.options.now = {2026, 6, 6, 12}; }

  // The ad must already be running. Closing waits for the reward to be announced, so that the ad
  // is not left without it.
  void WatchAd() {
    game.Until("Earned");
    game.Press("CloseAd");
  }

  // The level number has to be stored before the lobby is reached, because the lobby starts from
  // it.
  void Play(int level) {
    game.Prepare();
    Prefs::Protected().SetInt("LocalGid", level);
    ReachLobby(game);
    game.Run(fmt::format("level {}", level));
  }

  // PopupNone works here too, and then waits for the last popup to close.
  void WaitFor(PopupType type) {
    game.Until([type] { return TopPopup() == type; }, "a popup");
  }

  // The start banner of level 300 after a failed try, which offers moves for an ad, once it has slid in.
  void OpenStartBannerWithItsAd() {
    // The board stays that of level 3. Only the level numbers and the fail count are changed, and
    // that before the banner opens, since it decides from them what to offer.
    Play(3);
    MapData::main->gid = Player().CurrentLevelNo = 300;
    Player().lastLevelStreakFailCount = 1;
    PopupManager::Instance().Open(PopupType::PopupGameMessageStart, {.enableBlocking = false});
    game.Wait(2.2f);
  }

  void OpenClearPopup(bool isBonus) {
    // The level need not be won for this. The score of 12,345 and the two stars are handed in, and
    // later checks look for exactly these.
    const auto popup = PopupManager::Instance().Open<PopupGameClear>(PopupType::PopupGameClearNew);
    popup->Init(isBonus);
    popup->SetPopupLevelSuccess(12345, MapData::main->gid, 2);
  }

  void RunOutOfMoves() {
    // Setting the counter to zero is enough to bring up the offer to continue, and its GiveUp
    // button shows that the offer has come.
    GameMain::main->SetMoveCount(0);
    game.Until("GiveUp");
  }
};

using HudTest = LevelPopupsTest;

TEST_F(HudTest, ScoreCountsUpLightsTheStarsAndNeverFalls) {
  Play(3);
  const auto hud = CPanelGameUI::Instance();
  // The three numbers are the scores for one, two and three stars, so 2,500 passes two of them and
  // falls short of the third.
  hud->Reset(0, 20, std::array{1000, 2000, 4000}, MapData::main->collectBlocks, 3);
  hud->SetTargetScore(2500);
  game.Step(8);
  // After a few steps the count must be under way but not finished, which rules out both a jump to
  // the target and a count that never starts.
  EXPECT_THAT(hud->CurrentScore(), testing::AllOf(testing::Gt(0), testing::Lt(2500)));
  game.Wait(0.3f);
  EXPECT_EQ(GameMain::main->StarPoint, 2);
  // A target below the score already shown must be ignored, so the HUD still reads 2,500
  // afterwards.
  hud->SetTargetScore(100);
  game.Wait(0.3f);
  EXPECT_TRUE(game.Sees("2,500"));
  const auto markers = hud->FindAll("StarMarker");
  // Markers stand in proportion to their scores: 1,000 is a quarter of 4,000, so four times the
  // first position is the third.
  EXPECT_EQ(markers[0]->AnchoredPosition().x * 4, markers[2]->AnchoredPosition().x);
}

TEST_F(HudTest, ARaisedCoinCounterLeavesTheLevelPlateAndThePopupsTitleClear) {
  // The counter is made of the coin pill and its add button. The box around both runs from the
  // smaller of their corners to the larger.
  const auto counterArea = [] {
    const UIManager& ui = UIManager::Instance();
    const Rect pill = ScreenRectOf(ui.CoinButtonTransform), button = ScreenRectOf(ui.Require("AddCoins"));
    return Rect::Between(glm::min(pill.Min(), button.Min()), glm::max(pill.Max(), button.Max()));
  };
  const Rect screen = Rect::Between({0, 0}, Screen::Size());
  ReachLobby(game);
  UIManager::Instance().SetCoinCurrencyMenuLayer(true);
  game.Step();
  EXPECT_LT(counterArea().Max().x, Screen::Width() / 2) << "the lobby leaves it its top left corner";
  UIManager::Instance().HideCoinCurrentMenuLayer();

  game.Run("level 3");
  OpenClearPopup(false);
  game.Wait(1);
  UIManager::Instance().SetCoinCurrencyMenuLayer(true);
  game.Step();
  const Rect counter = counterArea();
  // Clipping to the screen changes nothing only if the counter lies wholly inside it.
  EXPECT_EQ(counter.Intersection(screen), counter);
  EXPECT_TRUE(counter.Intersection(ScreenRectOf(game.FindVisible("LevelTag"))).Empty());
  EXPECT_TRUE(counter.Intersection(ScreenRectOf(game.FindVisible("PopupGameClearNew/Window"))).Empty());
}

TEST_F(HudTest, EveryGoalShowsAPictureAndAStagedBlockTheStageThatTheBoardDraws) {
  UseShippedLevels();
  Play(10);
  std::vector<std::string> shown;
  for (const auto& goal : game.FindVisible("GoalPlate")->GetAllInChildren<InGameUICollectBlock>()) {
    shown.push_back(goal->ImageTarget->GetSprite()->Name());
  }
  EXPECT_THAT(shown, testing::ElementsAre("goals/O2.2", "goals/B1")) << "as most of its blocks are drawn";

  // Every level in the table is looked at, so a goal without a picture is reported with its level
  // and code.
  for (const auto& [gid, header] : MapData::dicServerGameData) {
    for (const MapDataCollectBlock& goal : MapData(gid).collectBlocks) {
      // Goal slots that are not in use have an empty block type and need no picture.
      if (!goal.blockType.empty()) {
        EXPECT_TRUE(GoalIconOf(goal)) << "level " << gid << ", goal " << goal.PictureCode();
      }
    }
  }
}

TEST_F(HudTest, AGoalOfObjectsToBringDownShowsTheObjectsThatTheBoardHolds) {
  // A missing icon is turned into a text instead of being followed as null, so the comparison
  // fails with a readable message.
  const auto spriteOf = [this](std::string_view path) {
    const auto image = game.FindVisible(path);
    return image ? image->Get<Image>()->GetSprite()->Name() : "(not shown)";
  };
  UseShippedLevels();
  // Play would enter the level at once. This test has to stop in the lobby, to change the level's
  // header and to see the start popup.
  game.Prepare();
  Prefs::Protected().SetInt("LocalGid", 7);
  ReachLobby(game);
  EXPECT_EQ(MapData(7).collectBlocks[0].PictureCode(), "N0D") << "level 7 drops all three kinds";

  // With 0/0/100 only the third kind may appear, so the three icons must be N0D.3 and the objects
  // on the board must be Shoes.
  MapData::dicServerGameData.at(7)->map_mode = "KeepShow:2,Prob:0/0/100";
  game.Press("LEVEL 7");
  game.Until("PopupGameStart/Goals/Icon");
  EXPECT_EQ(spriteOf("PopupGameStart/Goals/Icon"), "goals/N0D.3");
  game.Press("PopupGameStart/Play");
  game.Until("PopupGameMessageStart/Goals/Icon");
  EXPECT_EQ(spriteOf("PopupGameMessageStart/Goals/Icon"), "goals/N0D.3");
  game.Press("PopupLiteTutorial/OK");
  EXPECT_EQ(spriteOf("GoalPlate/Goals/Icon"), "goals/N0D.3");
  int boots = 0;
  for (const Ref<Slot>& slot : BoardManager::main->AllSlots()) {
    if (const auto object = slot->GetChip().As<BringDownChip>()) {
      EXPECT_EQ(object->spriteType, BringDownChip::BringDownSpriteType::Shoes);
      ++boots;
    }
  }
  // Without this the loop above would also pass on a board that holds no such object.
  EXPECT_GT(boots, 0);
}

// The first session is killed half a second into the effect, and the next must still find the
// three hammers. There the same effect is left to finish, so 3 held and 3 bought make 6.
TEST_F(HudTest, BoughtBoostersSurviveAKillInMidFlight) {
  RunGameAndKill([this] {
    Play(3);
    Player().UpdateBoosterData(BoosterType::Hammer, 0);
    CPanelGameUI::Instance()->ThrowPurchasedBoosterItemEffect(
        SpawnStringEffectType::SuccessBuyMagicHammer, BoosterType::Hammer, 3, ItemEarnedBy::Purchased_with_Coins);
    game.Wait(0.5f);
    // Writes out what has been saved so far, as the kill that follows leaves no time for it.
    Files::Flush();
  });
  RunGame([this] {
    Play(3);
    EXPECT_EQ(Player().BoosterCount[BoosterType::Hammer], 3);
    CPanelGameUI::Instance()->ThrowPurchasedBoosterItemEffect(
        SpawnStringEffectType::SuccessBuyMagicHammer, BoosterType::Hammer, 3, ItemEarnedBy::Purchased_with_Coins);
    game.Wait(3);
    EXPECT_EQ(Player().BoosterCount[BoosterType::Hammer], 6);
    EXPECT_TRUE(GameMain::main->CanIWait());
  });
}

TEST_F(HudTest, ContinueNeedsNoEffect) {
  Play(3);
  Player().SetCoin(9);
  RunOutOfMoves();
  // Without its pool the effect cannot be made. The five moves must arrive all the same, and the
  // count of effects in flight must not stay raised for one that never lands.
  Destroy(Pool::Named("GameEffect")->object());
  game.Press("BuyMoves");
  game.Step();
  EXPECT_TRUE(Logged("can't road effect"));
  EXPECT_EQ(GameMain::main->moveCount, 5);
  EXPECT_EQ(GameMain::main->throwingMoveEffectCount, 0);
}

TEST_F(HudTest, AdBoosterIsGivenOnceALevel) {
  Play(3);
  // The booster may turn out as either kind of line bomb, so both are counted, and comparing with
  // the count before allows for bombs already on the board.
  const auto lineBombs = [] {
    return std::ranges::count_if(Scenes::FindAllOfType<Chip>(), [](Ref<Chip> chip) {
      return chip->chipType == ChipType::HBomb || chip->chipType == ChipType::VBomb;
    });
  };
  const auto before = lineBombs();
  game.Press("AdBooster");
  WatchAd();
  game.Wait(5);
  EXPECT_EQ(lineBombs(), before + 1);
  // Asking for the button again in the same level must not bring it back.
  CPanelGameUI::Instance()->SetActiveButtonAdBooster(true);
  EXPECT_FALSE(game.Sees("AdBooster"));
}

TEST_F(HudTest, RoadDoesNotReuseTheDiggingMask) {
  Play(3);
  const auto hud = CPanelGameUI::Instance();
  const auto topStripEdge = [&](CPanelGameUI::GameCameraMaskingType type) {
    hud->EnableGameCameraMasking(type);
    return ScreenRectOf(hud->Require("BoardMask")->Child(0)).y;
  };
  // The order matters. The digging mask is set first, so if the road took it over, its edge would
  // stay below 1,000 instead of standing at about 1,020.
  EXPECT_LT(topStripEdge(CPanelGameUI::GameCameraMaskingType::Digging), 1000);
  EXPECT_NEAR(topStripEdge(CPanelGameUI::GameCameraMaskingType::Marzipath), 1020, 1);
}

TEST_F(HudTest, TreasuresLightInOrderAndTheScoreTargetStopsAtItsLastReward) {
  Play(3);
  const Ref<SceneObject> hud = CPanelGameUI::Instance()->object();
  const auto treasures = Instantiate<InGameUICollectBlockTreasure>("HudTreasures", hud);
  treasures->SetData(2, 1, 1);
  treasures->UpdateTargetCount(1, 1);
  treasures->UpdateTargetCount(0, 3);
  treasures->UpdateTargetCount(0, 4);
  std::vector<bool> lit;
  for (const auto& picture : treasures->object()->Children()) {
    // A picture counts as lit when it no longer has the hidden sprite, whichever treasure it
    // shows.
    lit.push_back(picture->Get<Image>()->GetSprite() != Sprite::Find("hud/treasure_hidden"));
  }
  EXPECT_THAT(lit, testing::ElementsAre(true, false, true, false));

  const auto target = Instantiate<InGameUIScoreTarget>("HudScoreTarget", hud);
  target->SetData({1000, 2500}, {ServerItemIndex::Coin, ServerItemIndex::BoosterHammer});
  // At 999 the reward at 1,000 is still ahead. Reaching exactly 1,000 moves on to 2,500, and 9,000
  // stays there because no later reward exists.
  for (const auto& [score, shown] : {std::pair{999, "1,000"}, {1000, "2,500"}, {9000, "2,500"}}) {
    target->UpdateScore(score);
    EXPECT_TRUE(game.Sees(shown)) << score;
  }
}

TEST_F(LevelPopupsTest, BannerWaitsForItsAdAndKeepsTheMoves) {
  OpenStartBannerWithItsAd();
  game.Press("MovesByAd");
  game.Wait(1);
  // Going back while the ad runs must not close the banner beneath it, which is still on top when
  // the reward is earned.
  game.Back();
  game.Until("Earned");
  EXPECT_EQ(TopPopup(), PopupType::PopupGameMessageStart);
  WatchAd();
  WaitFor(PopupType::PopupNone);
  // The flag belongs to the class, so it can be read after the banner is gone.
  EXPECT_TRUE(PopupGameMessageStart::GetMoveCountByAD);
}

// A press on the button of a banner that is on its way out would start an ad whose moves came too late.
TEST_F(LevelPopupsTest, ABannerThatIsLeavingTakesNoPress) {
  OpenStartBannerWithItsAd();
  const Ref<SceneObject> view = PopupManager::Instance().CurrentPopup->Find("MainView");
  // A negative height means that the banner has begun to leave. From then on its button is tapped
  // for as long as it can be seen.
  game.Until([view] { return view->LocalPosition().y < 0; }, "the banner to leave");
  while (game.Sees("MovesByAd")) {
    game.Tap("MovesByAd");
    ASSERT_FALSE(game.Sees("SampleFullScreenAd"));
  }
  WaitFor(PopupType::PopupNone);
  EXPECT_FALSE(PopupGameMessageStart::GetMoveCountByAD);
}

TEST_F(LevelPopupsTest, ClearPopupCountsItsScoreStarsAndBoxProgress) {
  Play(3);
  OpenClearPopup(false);
  game.Wait(1);
  // Level 3 has two levels before it, so the box stands at 2/10 first. The look after one second
  // catches this before the count moves on to 3/10.
  EXPECT_TRUE(game.Sees("2/10"));
  game.Wait(3);
  EXPECT_TRUE(game.Sees("12,345") && game.Sees("3/10"));
  const auto stars = PopupManager::Instance().CurrentPopup->FindAll("Star");
  // Two stars were handed in, so the second is lit and the third is not.
  EXPECT_TRUE(stars[1]->ActiveSelf() && !stars[2]->ActiveSelf());
  game.Press("NextByAd");
  WatchAd();
  WaitFor(PopupType::PopupNone);
  EXPECT_TRUE(GameMain::rewardMove3ByADStart);
}

TEST_F(LevelPopupsTest, BonusBoxesCannotBeSkippedAndChargeForAllButTheFirst) {
  Play(10);
  OpenClearPopup(true);
  game.Wait(1);
  // Back, a tap near the edge of the screen and a tap on the button all try to get past the popup,
  // which has to stay until the boxes follow by themselves.
  game.Back();
  game.Tap(Vec2(4, 640));
  game.Tap("NextByAd");
  EXPECT_EQ(TopPopup(), PopupType::PopupGameClearNew);
  WaitFor(PopupType::PopupBonusLevelClearReward);

  // With no coins the first box still opens, while the tap on a second one gives nothing, so there
  // is one prize.
  Player().SetCoin(0);
  game.Press("Box1");
  game.Tap("Box0");
  game.Until("OpenAll");
  EXPECT_EQ(PopupManager::Instance().CurrentPopup->FindAll("BoxPrize").size(), 1);
  // Four coins are one too few and lead to the shop. Five are taken whole, and the two boxes left
  // then open, which makes three prizes.
  Player().SetCoin(4);
  game.Press("OpenAll");
  WaitFor(PopupType::PopupShopCoin);
  game.Wait(1);
  game.Back();
  Player().SetCoin(5);
  game.Press("OpenAll");
  EXPECT_EQ(Player().Coin, 0);
  game.Wait(2.5f);
  EXPECT_EQ(PopupManager::Instance().CurrentPopup->FindAll("BoxPrize").size(), 3);
  game.Back();
  game.Press("Next");
  EXPECT_EQ(TopPopup(), PopupType::PopupNone);
}

TEST_F(LevelPopupsTest, BoxThatIsOpeningWhenTheGameIsClosedStillPays) {
  // Coins and boosters are added up, so the total rises whatever the box holds.
  const auto belongings = [] {
    int total = Player().Coin;
    for (const int count : Player().BoosterCount) total += count;
    return total;
  };
  RunGame([&] {
    Play(10);
    PopupManager::Instance().Open(PopupType::PopupBonusLevelClearReward);
    game.Press("Box1");
    // The total is stored right after the press, for the next session to compare with. If it were
    // the same there, the prize would have been lost.
    Prefs::Plain().SetInt("belongings", belongings());
  });
  RunGame([&] {
    ReachLobby(game);
    EXPECT_GT(belongings(), Prefs::Plain().GetInt("belongings"));
  });
}

TEST_F(LevelPopupsTest, ContinueCostsNineCoinsOrAnAd) {
  Play(3);
  // Eight coins are one short, so the press leads to the shop. Nine pay the price exactly and
  // leave none.
  Player().SetCoin(8);
  RunOutOfMoves();
  game.Press("BuyMoves");
  WaitFor(PopupType::PopupShopCoin);
  game.Wait(1);
  game.Back();
  Player().SetCoin(9);
  game.Press("BuyMoves");
  game.Wait(3);
  EXPECT_EQ(Player().Coin, 0);
  EXPECT_EQ(GameMain::main->moveCount, 5);

  RunOutOfMoves();
  game.Press("MovesByAd");
  WatchAd();
  game.Wait(3);
  EXPECT_EQ(GameMain::main->moveCount, 3);
  // The continue paid with coins must not be counted, so one ad makes the count 1.
  EXPECT_EQ(Prefs::Plain().GetInt("move_reward_count"), 1);
}

TEST_F(LevelPopupsTest, TheCountOfContinuesByAdStopsAtTheTop) {
  Play(3);
  // One more than INT_MAX would overflow, so the count has to stay where it is while the three
  // moves are still given.
  Prefs::Plain().SetInt("move_reward_count", INT_MAX);
  RunOutOfMoves();
  game.Press("MovesByAd");
  WatchAd();
  game.Wait(3);
  EXPECT_EQ(GameMain::main->moveCount, 3);
  EXPECT_EQ(Prefs::Plain().GetInt("move_reward_count"), INT_MAX);
}

// The sheet slides up for two seconds, its ad button passing through the place where the one that buys moves comes to
// rest.
TEST_F(LevelPopupsTest, TheOutOfMovesSheetTakesNoPressUntilItRests) {
  Play(3);
  Player().SetCoin(9);
  RunOutOfMoves();
  // Twelve turns of a tenth of a second take about 1.2 seconds, which is less than the slide. Even
  // turns try the button for coins and odd ones the button for the ad.
  for (int tap = 0; tap < 12; ++tap) {
    if (const char* button = tap % 2 ? "MovesByAd" : "BuyMoves"; game.Sees(button)) game.Tap(button);
    game.Wait(0.1f);
  }
  EXPECT_FALSE(game.Sees("SampleFullScreenAd"));
  EXPECT_EQ(Player().Coin, 9);
  game.Wait(0.3f);
  // The same button now takes the tap, which shows that the earlier ones failed because of the
  // movement and not for want of coins.
  game.Tap("BuyMoves");
  game.Wait(3);
  EXPECT_EQ(GameMain::main->moveCount, 5);
}

TEST_F(LevelPopupsTest, EventRewardAtStakeTakesTwoPressesToGiveUp) {
  Play(3);
  // The day set by the fixture makes the event run. Without it no reward would be at stake.
  ASSERT_TRUE(ZNTimer::Instance().CheckBlockCollect());
  // The number collected is set to what the first row of the table asks for, so one reward is
  // already earned.
  Player()._getCollectCnt = ServerDataTable::Instance().GetTableSpecCollect(1).collect_count;
  game.Back();
  game.Until("LoseEventCollectBlock");
  // The first OK only brings the earned reward forward at full size, and the second one leaves the
  // quit popup.
  game.Press("OK");
  game.Wait(1);
  EXPECT_EQ(game.FindVisible("FulfilledEventCollectBlock")->LocalScale(), Vec2(1));
  game.Press("OK");
  EXPECT_NE(TopPopup(), PopupType::PopupGameQuit);
}

TEST_F(LevelPopupsTest, FailPopupShowsTheLostLevelInTheLobbyAndRetriesIt) {
  Play(3);
  auto& goals = MapData::main->collectBlocks;
  // This is a copy because the next statement replaces the list that holds the goal.
  const MapDataCollectBlock goal = goals[0];
  // The goal goes into the third slot with empty ones around it, so the popup has to cope with
  // gaps.
  goals = {{{}, {}, goal, {}}};
  GameMain::main->countOfEachTargetCount[goal.GetCollectBlockType()] = 7;
  RunOutOfMoves();
  game.Press("GiveUp");
  WaitFor(PopupType::PopupStarterPack);
  game.Press("Close");
  WaitFor(PopupType::PopupGameFail);
  game.Wait(1);
  // The level is gone by now, so the 7 that the popup shows must have been carried over into the
  // lobby.
  EXPECT_FALSE(GameMain::main);
  EXPECT_TRUE(game.Sees("PopupGameFail/Title") && game.Sees(fmt::format("7 /{}", goal.count)));
  game.Press("Retry");
  game.Until("Level 3");
}

}  // namespace

}  // namespace Fizzgrove
