/*
 * Flies coins, coupons and items across a bare stage and checks what they leave behind: callbacks,
 * the coin label, input and the counter's layer. The flights' callbacks and the button "Under"
 * write into one list of notes, so its order tells when a flight ended and whether a tap got
 * through. The later tests look at the way to the shop: offline, during an event and with a
 * server.
 */
#include "StageTest.h"
#include "data/PlayerDataManager.h"
#include "engine/draw/SceneWalk.h"
#include "frame/SoundSFX.h"

namespace Fizzgrove {
namespace {

using testing::ElementsAre;

class CoinCounterTest : public StageTest {
 protected:
  static Ref<SceneObject> Source() { return Scenes::FindObject("Under"); }
  static std::string Label() { return Ui().Require<Text>("CoinBalance")->GetText(); }
  static bool IsOverPopups() { return Ui().CoinCurrencyCamera->depth > Popups().PopupCamera->depth; }
};

TEST_F(CoinCounterTest, TheAmountDecidesHowManyCoinsLand) {
  int landed = 0;
  // Coins are counted by the sound of their landing, so the totals hold only while each coin
  // starts this clip once.
  Audio::OnEffectStarted().Add(
      {kLasting, [&](std::string_view clip) { landed += clip == SoundSFX::ClipOf(SFXIndex::GetCoinEnd); }});
  // The counts fit one coin per full ten, with at least one and at most ten: 57 gives 5, 9 is
  // raised to 1 and 250 is cut to 10. Zero flies nothing, yet its callback must still run, or the
  // wait below would fail.
  for (const auto& [amount, coins] : std::map<int, int>{{0, 0}, {-5, 1}, {9, 1}, {19, 1}, {57, 5}, {250, 10}}) {
    landed = 0;
    notes.clear();
    Ui().ShowGetCoinEffect(Source(), {}, Note("done"), amount);
    game.Until([&] { return !notes.empty(); }, "the callback");
    EXPECT_EQ(landed, coins) << amount;
  }
}

TEST_F(CoinCounterTest, AFlightOutlivesItsPopupAndRestoresLabelInputAndLayer) {
  PlayerDataManager::Instance().Coin = 1000;
  Ui().SetCoinCurrencyMenuLayer(false);
  const auto popup = Popups().Open(PopupType::PopupCommonInfo);
  game.Wait(1);
  // Set before the coins are booked, so that the label stays at 1,000 during the flight although
  // the player already owns 1,030.
  UIManager::holdOnUpdateCoin = true;
  PlayerDataManager::Instance().IncreaseCoin(30);
  Ui().ShowGetCoinEffect(popup->object(), {}, Note("done"), 30);
  // Closes the popup whose object is the source of the flight, which must go on without it.
  game.Back();
  game.Wait(1.5f);
  // A tap in mid-flight must be lost: the final notes hold a single "under", which belongs to the
  // tap after the landing.
  game.Tap("Under");
  EXPECT_EQ(Label(), "1,000");
  EXPECT_EQ(Ui().Require<Image>("GetCoinEffect2/Item")->GetSprite(), Sprite::Find("ui/coin"));
  EXPECT_TRUE(IsOverPopups());

  game.Wait(1.5f);
  game.Tap("Under");
  EXPECT_EQ(Label(), "1,030");
  EXPECT_FALSE(IsOverPopups());
  EXPECT_THAT(notes, ElementsAre("done", "under"));
}

TEST_F(CoinCounterTest, FlightsEndProperlyWhenTheirTargetIsLost) {
  const auto target = Scenes::FindObject("Target");
  Ui().ShowGetCouponEffect(Source(), {}, Note("coupon"), 30, target);
  Ui().ShowGetLobbyCoinEffect(Source(), {}, Note("coins"), 30, target);
  Ui().ShowGetItemffect(Source(), {}, Note("item"), 40, target, Vec2(1), Ui().GetLockSprite(), true, false);
  game.Wait(0.5f);
  // Losing the target half a second in must neither swallow a callback nor leave an object under
  // "Flights". The notes follow the order of the endings, not of the starts: the coins report
  // before the coupon, which set off first.
  Destroy(target);
  Ui().HideCoinCurrentMenuLayer();
  game.Wait(3);
  game.Tap("Under");
  EXPECT_THAT(notes, ElementsAre("coins", "coupon", "item", "under"));
  EXPECT_EQ(Ui().Require("Flights")->ChildCount(), 0);
  EXPECT_FALSE(game.Sees("CoinCounter"));
}

// The lobby's shop flies bought coins from its list to the counter, and a popup may open over the list meanwhile. The
// counter rises over the popups for the flight, so its coins fly and burst over the popup and over the counter, and
// only a flight to something that the popup covers goes under it.
TEST_F(CoinCounterTest, CoinsFlyOverTheCounterThatTheyLandOnAndUnderAPopupOnlyToWhatItCovers) {
  const Ref<SceneObject> counter = Ui().CoinButtonTransform->Find("CoinIcon");
  // Answers the positions of all matching objects in the scene walk. A higher position means drawn
  // later, and so on top.
  const auto drawnAt = [](const auto& isIt) {
    std::vector<int> places;
    const auto walk = engine::SceneWalk::Objects();
    for (int place = 0; place < std::ssize(walk); ++place) {
      if (isIt(*walk[place].object)) places.push_back(place);
    }
    return places;
  };
  for (const bool toCounter : {true, false}) {
    SCOPED_TRACE(toCounter ? "to the counter" : "to the stage");
    notes.clear();
    Ui().SetCoinCurrencyMenuLayer(false);
    Ui().ShowGetLobbyCoinEffect(Source(), {}, Note("coins"), 30, toCounter ? counter : Scenes::FindObject("Target"));
    // Opened after the flight was started, so the order must also hold for a popup that arrives
    // later.
    const auto popup = Popups().Open(PopupType::PopupCommonInfo);
    int framesWithCoins = 0;
    // The limit of 300 frames ends the loop even if the callback never comes; the check of the
    // notes then fails.
    for (int frame = 0; frame < 300 && notes.empty(); ++frame) {
      game.Step();
      const auto coins = drawnAt([](const SceneObject& object) { return object.name.starts_with("GetCoinEffect"); });
      if (coins.empty()) continue;
      ++framesWithCoins;
      const int window = drawnAt([&](const SceneObject& object) { return &object == popup->object(); }).at(0);
      const int icon = drawnAt([&](const SceneObject& object) { return &object == counter.get(); }).at(0);
      for (const int coin : coins) {
        if (toCounter) {
          EXPECT_GT(coin, window) << "frame " << frame;
          EXPECT_GT(coin, icon) << "frame " << frame;
        } else {
          EXPECT_LT(coin, window) << "frame " << frame;
        }
      }
    }
    EXPECT_THAT(notes, ElementsAre("coins"));
    // Frames without coins are skipped above, so this makes sure that the order was really
    // compared.
    EXPECT_GT(framesWithCoins, 30);
    popup->OnEventClose();
    game.Wait(1);
  }
}

TEST_F(CoinCounterTest, InputReturnsAfterTheLastOverlappingFlightWhicheverSwitchedItOff) {
  for (const bool secondToggles : {false, true}) {
    notes.clear();
    Ui().ShowGetCoinEffect(Source(), {}, Note("first"), 10, true);
    Ui().ShowGetCoinEffect(Source(), {}, Note("second"), 100, secondToggles);
    // The first tap has to fall into the second flight and be ignored, even when that flight was
    // not asked to toggle input. Only the tap two seconds later may add "under".
    game.Wait(3);
    game.Tap("Under");
    game.Wait(2);
    game.Tap("Under");
    EXPECT_THAT(notes, ElementsAre("first", "second", "under"));
  }
}

TEST_F(CoinCounterTest, OfflineTheAddButtonTellsSoAndStaysPressable) {
  Ui().SetCoinCurrencyMenuLayer(false);
  // The second round shows that the first press and its popup did not leave the button disabled.
  for (int press = 0; press < 2; ++press) {
    game.Press("AddCoins");
    EXPECT_EQ(Popups().CurrentPopupType, PopupType::PopupConnectionLost);
    game.Back();
  }
}

using ShopEntryTest = GameTest;

// The driver's date lies in the Saint Patrick event.
TEST_F(ShopEntryTest, ARunningEventsOfferComesBeforeTheShop) {
  game.Run("pref protected:LocalGid 15");
  game.Run("lobby");
  PopupManager::Instance().OpenPopupShopCoin(false);
  EXPECT_EQ(PopupManager::Instance().CurrentPopupType, PopupType::PopupSaintSale);
  // The shop that was asked for is only put off: closing the offer brings it up.
  game.Press("PopupSaintSale/Close");
  EXPECT_EQ(PopupManager::Instance().CurrentPopupType, PopupType::PopupShopCoin);
}

class OnlineCoinCounterTest : public CoinCounterTest {
 protected:
  // The constructor runs before SetUp, so the server is there when the game is prepared.
  OnlineCoinCounterTest() { Server(); }
};

TEST_F(OnlineCoinCounterTest, TheAddButtonIsOffWhileItsShopIsOpen) {
  Ui().SetCoinCurrencyMenuLayer(false);
  game.Press("AddCoins");
  game.Until("PopupShopCoin");
  EXPECT_FALSE(Ui().ButtonAddCoin->Interactable());
  game.Wait(1);
  game.Back();
  EXPECT_TRUE(Ui().ButtonAddCoin->Interactable());

  // Repeats the check for a shop that goes away through CloseAllPopup instead of the back key.
  Ui().OnPopupShopCoin(Ui().ButtonAddCoin);
  Popups().CloseAllPopup();
  EXPECT_TRUE(Ui().ButtonAddCoin->Interactable());
}

}  // namespace

}  // namespace Fizzgrove
