/*
 * Opens popups over the stage and checks how they close, stack, queue and block input. Each
 * outcome is read from the notes, which the popups' actions and the button "Under" share, and from
 * the manager's current popup. A note "under" means that a tap went past the popups to the stage.
 * Tests that need a special popup define a layout for PopupGacha, which otherwise has no template.
 */
#include "StageTest.h"
#include "ui/popups/PopupCommon.h"

namespace Fizzgrove {
namespace {

using enum PopupType;
using testing::ElementsAre;
using testing::IsEmpty;

class PopupTest : public StageTest {
 protected:
  // Aims at the stage's button. While a popup is open, its blocker takes the tap instead, which
  // closes the popup if its options allow it.
  void TapBeside() {
    game.Wait(1);
    game.Tap("Under");
  }
  PopupOptions Noting() {
    return {.actionCloseEvent = Note("close"), .actionEvent = Note("ok"), .actionNegativeEvent = Note("negative")};
  }
};

TEST_F(PopupTest, EachWayOutClosesItAndRunsItsOwnAction) {
  // The blocker and the back key count as closing, so they run the same action as the close
  // button.
  const std::vector<std::pair<std::function<void()>, std::string>> ways = {
      {[&] { game.Press("OK"); }, "ok"},       {[&] { game.Press("Negative"); }, "negative"},
      {[&] { game.Press("Close"); }, "close"}, {[&] { TapBeside(); }, "close"},
      {[&] { game.Back(); }, "close"},
  };
  for (const auto& [leave, expected] : ways) {
    notes.clear();
    Popups().Open(PopupCommonYesNo, Noting());
    leave();
    EXPECT_THAT(notes, ElementsAre(expected));
    EXPECT_FALSE(game.Sees("PopupCommonYesNo"));
  }
  // With the last popup gone, the blocker must let taps through again.
  game.Tap("Under");
  EXPECT_EQ(notes.back(), "under");
}

TEST_F(PopupTest, FlagsKeepItOpen) {
  PopupOptions options = Noting();
  options.enableBackCloseButton = false;
  // With holdEventOK the button still runs its action, but the popup stays open.
  options.disableBackKey = options.holdEventOK = true;
  Popups().Open(PopupCommonYesNo, options);
  TapBeside();
  game.Tap("Message");
  game.Back();
  game.Press("OK");
  EXPECT_THAT(notes, ElementsAre("ok"));
  EXPECT_EQ(Popups().CurrentPopupType, PopupCommonYesNo);
}

TEST_F(PopupTest, TheBlockerFollowsThePopupOnTop) {
  const auto lower = Popups().Open(PopupConnectionLost, {.enableBackCloseButton = false});
  const auto upper = Popups().Open(PopupCommonInfo, {.enableOverlapPopup = true});
  // A second request for a kind that is already open answers the same popup and does not stack
  // another.
  EXPECT_EQ(Popups().Open(PopupCommonInfo), upper);
  const auto blocker = Popups().GetBackBlockingTransform();
  EXPECT_GT(blocker->SiblingIndex(), lower->object()->SiblingIndex());
  EXPECT_LT(blocker->SiblingIndex(), upper->object()->SiblingIndex());

  // The first tap closes the upper popup. The second meets the blocker, now behind the lower one,
  // which does not allow closing that way.
  TapBeside();
  TapBeside();
  EXPECT_EQ(Popups().CurrentPopup, lower);
  EXPECT_LT(blocker->SiblingIndex(), lower->object()->SiblingIndex());
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(PopupTest, RequestsWaitInOrderUntilNothingIsOpen) {
  // Add answers true only if the request has to wait. Here nothing is open, so the popup opens at
  // once; further down, a kind that already waits (PopupCommonAlarm) or is open (PopupCommonInfo)
  // is refused.
  EXPECT_FALSE(Popups().Add(PopupCommonYesNo));
  Popups().Open(PopupCommonInfo);
  EXPECT_TRUE(Popups().Add(PopupCommonAlarm));
  EXPECT_TRUE(Popups().Add(PopupConnectionLost));
  EXPECT_FALSE(Popups().Add(PopupCommonAlarm));
  EXPECT_FALSE(Popups().Add(PopupCommonInfo));

  // Closing PopupCommonInfo first uncovers the open PopupCommonYesNo; the waiting ones follow only
  // after that, in the order of their requests.
  for (const PopupType next : {PopupCommonYesNo, PopupCommonAlarm, PopupConnectionLost, PopupNone}) {
    game.Back();
    EXPECT_EQ(Popups().CurrentPopupType, next);
  }
}

TEST_F(PopupTest, ClosingAllOpensNothingAndForgetsNoRequest) {
  Popups().Open(PopupCommonYesNo, Noting());
  Popups().Open(PopupCommonInfo, Noting());
  Popups().Add(PopupCommonAlarm);
  // Runs no close action and leaves the waiting request alone until NextOpen asks for it.
  Popups().CloseAllPopup();
  game.Wait(1);
  EXPECT_THAT(game.VisibleTexts(), IsEmpty());
  EXPECT_THAT(notes, IsEmpty());

  Popups().NextOpen();
  EXPECT_EQ(Popups().CurrentPopupType, PopupCommonAlarm);
}

TEST_F(PopupTest, ADestroyedPopupRaisesTheClosedEventWhoseHandlerMayOpenAnother) {
  Popups().eventPoupClose.Add({kLasting, [this](PopupType type) {
                                 notes.emplace_back(ToString(type));
                                 Popups().Open(PopupCommonAlarm);
                               }});
  // Only this popup raises the event, so closing PopupCommonInfo above it adds no note.
  Popups().Open(PopupCommonYesNo)->IsCloseEvent = true;
  Popups().Open(PopupCommonInfo);
  game.Back();
  game.Back();
  EXPECT_THAT(notes, ElementsAre("PopupCommonYesNo"));
  EXPECT_EQ(Popups().CurrentPopupType, PopupCommonAlarm);
  // The handler opens a popup while another is being removed; the list must end up with the new
  // one alone.
  EXPECT_EQ(Popups().OpenPopups().size(), 1);
}

TEST_F(PopupTest, AKindWithoutATemplateIsLoggedAndOpensNothing) {
  EXPECT_FALSE(Popups().Open(PopupGacha));
  EXPECT_FALSE(Popups().Add(PopupGacha));
  EXPECT_TRUE(Logged("PopupGacha"));
  EXPECT_FALSE(Popups().IsOpenPopupNow());
}

TEST_F(PopupTest, ChildrenPopInOneAfterAnotherAndHiddenOnesDelayNothing) {
  // "Hidden" is inactive, so its 5 must not show in the times below: "A" still appears after 1.05
  // seconds, and "B" a tenth later.
  Layouts::Define(R"(<layouts>
      <object name="PopupGacha" behaviour="Popup" tweeningObjects="Staged Hidden:5" ListTweenObjects="A B" listTweenObjectsDelay=".5">
        <object name="Staged"/> <object name="Hidden" active="false"/> <object name="A"/> <object name="B" scale="2"/>
      </object></layouts>)");
  const auto popup = Popups().Open(PopupGacha);
  const double opened = Time::Now();
  game.Step();
  // Listed in the order of appearance, since a wait for something already visible would measure
  // too late a time.
  for (const auto& [name, seconds] : {std::pair{"Staged", 0.45}, std::pair{"A", 1.05}, std::pair{"B", 1.15}}) {
    game.Until([child = popup->Require(name)] { return child->LocalScale().x > 0; }, name);
    EXPECT_NEAR(Time::Now() - opened, seconds, 2 * Driver::kStep) << name;
  }
  game.Wait(0.5f);
  // The pop ends at the scale from the layout, not at 1.
  EXPECT_EQ(popup->Require("B")->LocalScale(), Vec2(2));
}

TEST_F(PopupTest, EmptyTextsKeepTheTemplates) {
  Popups().OpenCommonCustomPopup(PopupCommonCustom, "", "Go on?", "Sure", "");
  game.Wait(1);
  // "Notice" and "No" come from the template; only the two texts given in the call are replaced.
  EXPECT_THAT(game.VisibleTexts(), testing::UnorderedElementsAre("Notice", "Go on?", "Sure", "No"));
}

TEST_F(PopupTest, ACombinationWithoutACloseButtonIgnoresTheBlocker) {
  Layouts::Define(R"(<layouts>
      <object name="PopupGacha" behaviour="PopupCombination" size="600" strTitle="Prizes" showCloseButton="false"/>
    </layouts>)");
  Popups().Open(PopupGacha);
  // Without a close button, a tap on the blocker must not close it either.
  TapBeside();
  EXPECT_TRUE(game.Sees("Prizes"));
  EXPECT_FALSE(game.Sees("Close"));
}

TEST_F(PopupTest, TheLoadingOverlayStopsPointerAndBackKeyAndDoesNotNest) {
  Popups().Open(PopupCommonInfo, Noting());
  Ui().ShowLoading();
  // Shown twice but hidden once below: a single HideLoading has to be enough to give input back.
  Ui().ShowLoading();
  game.Wait(1);
  game.Back();
  game.Tap("OK");
  EXPECT_THAT(notes, IsEmpty());

  Ui().HideLoading();
  game.Press("OK");
  EXPECT_THAT(notes, ElementsAre("ok"));
}

}  // namespace

}  // namespace Fizzgrove
