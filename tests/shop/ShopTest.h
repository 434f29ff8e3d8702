/*
 * Gives shop tests the steps of a purchase and the means to read its outcome. EnterShop comes
 * first, PressBuyOf then scrolls to a row and opens the store's sheet, and Answer or Pay presses a
 * button on that sheet and waits for the coins to land. Results are read from the game's own
 * managers and from the events recorded for the analytics and attribution services.
 */
#pragma once

#include "data/PlayerDataManager.h"
#include "shop/IAPManager.h"
#include "shop/PurchaseHistoryManager.h"
#include "support/GameTest.h"
#include "support/LobbyVerbs.h"
#include "support/ServiceRecords.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

// A player in the lobby, on a day without seasonal events.
class ShopTest : public GameTest {
 protected:
  // Set before any test starts the game, so times saved with a purchase can be compared with a
  // known clock.
  ShopTest() { game.options.now = {2026, 6, 10, 12}; }

  static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
  static PurchaseHistoryManager& History() { return Container::Project().Resolve<PurchaseHistoryManager>(); }
  static PopupType TopPopup() { return PopupManager::Instance().CurrentPopupType; }
  static std::vector<std::string> Reports(const std::string& name) {
    // The blank ends the name, so PURCHASES_M does not also match an event whose name merely
    // begins with it.
    return Recorded("app_analytics", "event " + name + " ");
  }
  static std::vector<std::string> Revenue() { return Recorded("attribution", "event Revenue"); }

  void EnterShop() {
    ReachLobby(game);
    game.Press("ShopTab");
    game.Wait(1);
  }

  // Scrolls the shop's list to the row or card that has this name or shows this title, and answers it.
  Ref<SceneObject> ScrollTo(std::string_view nameOrTitle) {
    // The list is found as a neighbour of the coupon bar, so the shop has to be open and the bar
    // visible.
    const Ref<ScrollRect> list = game.FindVisible("CouponBar")->Parent()->Require<ScrollRect>("List");
    for (const Ref<SceneObject> row : list->content->Children()) {
      const Ref<Text> title = row->Find<Text>("Name");
      if (row->name != nameOrTitle && !(title && title->GetText() == nameOrTitle)) continue;
      // Puts the row about the middle of the view: at y -600 in a list 800 high, the content moves
      // to 600 - 400 = 200.
      list->content->SetAnchoredPosition({0, -row->LocalPosition().y - list->object()->Size().y / 2});
      game.Wait(1);
      return row;
    }
    throw DriveError("The shop has no " + std::string(nameOrTitle));
  }

  void PressBuyOf(std::string_view row) {
    const Ref<SceneObject> buy = ScrollTo(row)->Require("Buy");
    // Rows share the button name Buy, and Press looks a button up by name. The temporary name
    // makes this one unique, and it is put back because the next call searches for Buy again.
    buy->name = "Chosen";
    game.Press("Chosen");
    buy->name = "Buy";
  }

  // Answers the store's sheet, and lets the flights end.
  void Answer(std::string_view button) {
    game.Press("StoreSheet/" + std::string(button));
    game.Wait(kFlightSeconds);
  }
  void Pay() { Answer("Buy"); }

  // Input, the loading cover and the hold on the coin display must all be released once a purchase
  // ends, whichever way it ended.
  void ExpectScreenIsLive() {
    EXPECT_TRUE(EventSystem::Current());
    EXPECT_FALSE(UIManager::Instance().IsModalLoading);
    EXPECT_FALSE(UIManager::holdOnUpdateCoin);
  }
  void ExpectLastPurchase(const std::string& productId, float dollars) {
    EXPECT_EQ(History().GetLastPurchaseHistoryData().ProductId, productId);
    EXPECT_FLOAT_EQ(History().GetLastPurchaseHistoryData().Price, dollars);
    // One revenue event and one analytics report are expected for each counted purchase, so a
    // repeated report fails here.
    EXPECT_EQ(Revenue().size(), static_cast<size_t>(Player().PayCount()));
    EXPECT_EQ(Reports("PURCHASES_M").size(), static_cast<size_t>(Player().PayCount()));
    ExpectScreenIsLive();
  }

  static constexpr float kFlightSeconds = 9;
};

}  // namespace Fizzgrove
