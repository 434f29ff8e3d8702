#pragma once

#include <gmock/gmock.h>
#include "data/PlayerDataManager.h"
#include "events/season/SeasonEvents.h"
#include "frame/scenes/SceneControlManager.h"
#include "support/Bot.h"
#include "support/GameTest.h"
#include "support/LobbyVerbs.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

inline constexpr double kHour = 60 * 60;
inline constexpr double kDay = 24 * kHour;

// The real game, offline, with its default tables and a set clock. Local time is UTC.
class EventsTest : public GameTest {
 protected:
  // No season event runs, and the block-collect window is shut.
  static inline const DateTime kPlainDay{2026, 5, 6, 12};

  // Starts the game for a player at that level. Without a level it goes on from the stored record.
  void Launch(DateTime now, int level = 0, int coins = 0) {
    game.options.now = now;
    game.Prepare();
    Clock::FixTimeZone(TimeSpan());
    if (level > 0) {
      Prefs::Protected().SetInt("LocalGid", level);
      Prefs::Protected().SetInt("CCC", coins);
    }
    game.Start();
  }

  void EnterLobby(DateTime now, int level = 0, int coins = 0) {
    Launch(now, level, coins);
    ReachLobby(game);
  }

  void ReloadLobby() {
    SceneControlManager::Instance().ChageLoadScene(SceneType::Lobby);
    game.Until([] { return !SceneControlManager::Instance().IsLoadingScene; }, "the reloaded lobby");
  }

  // Closes whichever popups come first.
  void AwaitPopup(PopupType wanted) {
    for (int round = 0; round < 120 && TopPopup() != wanted; ++round) {
      const PopupType before = TopPopup();
      game.Wait(0.5f);
      if (before != PopupType::PopupNone && TopPopup() == before) game.Back();
    }
    ASSERT_EQ(TopPopup(), wanted) << game.DescribeScreen();
    game.Wait(1);
  }

  void UntilTop(PopupType wanted) {
    game.Until([wanted] { return TopPopup() == wanted; }, "the popup");
  }

  // The bot gets moves to spare, so that it cannot lose.
  void WinLevel(int level);
  void WatchAd() {
    game.Until("Earned");
    game.Press("CloseAd");
    game.Wait(0.5f);
  }
  void PayInStore() {
    game.Press("StoreSheet/Buy");
    game.Until([this] { return !game.Sees("StoreSheet") && !UIManager::Instance().IsModalLoading; },
               "the store's answer");
  }

  std::string TextOf(std::string_view path) {
    const auto object = game.FindVisible(path);
    return object ? object->Get<Text>()->GetText() : "(not shown)";
  }
  // What the player has of a reward item.
  static int Stock(ServerItemIndex item) {
    if (item == ServerItemIndex::Coin) return Player().Coin;
    if (item == ServerItemIndex::CouponPoint) return Player().GetShopSalePoint();
    return Player().BoosterCount[ServerDataTable::GetBoosterTypeFromServerItemIndex(item)];
  }
  static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
  static ServerDataTable& Tables() { return ServerDataTable::Instance(); }
  static PopupManager& Popups() { return PopupManager::Instance(); }
  static PopupType TopPopup() { return Popups().CurrentPopupType; }
};

}  // namespace Fizzgrove
