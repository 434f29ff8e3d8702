/*
 * Checks the timing of panels, overlay effects and popup tweens by stepping the game and looking
 * at what is active or how opaque it is. The panel tests share a small set of pages in which only
 * "Sliding" has clips, each half a second long.
 */
#include "StageTest.h"
#include "ui/UIOverlayEffectManager.h"
#include "ui/popups/UITweenList.h"
#include "ui/widgets/CPanel.h"
#include "ui/widgets/TweenLoopRestarter.h"
#include "ui/widgets/UIServer.h"

namespace Fizzgrove {
namespace {

class PanelTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    Layouts::Define(R"(<layouts><object name="Pages" behaviour="UIServer" defaultPage="Menu">
        <data name="Menu" panels="Plain"/> <data name="Field" panels="Sliding"/> <data name="Either" panels="?Sliding"/>
        <object name="Plain" behaviour="CPanel"/>
        <object name="Sliding" behaviour="CPanel" show="In" hide="Out" active="false">
          <clip name="In"><track property="Opacity" keys="0: 0; .5: 1"/></clip>
          <clip name="Out"><track property="Opacity" keys="0: 1; .5: 0"/></clip>
        </object>
      </object></layouts>)");
    pages = Instantiate<UIServer>("Pages");
    game.Step();
  }
  bool Shows(std::string_view panel) const { return pages->Require(panel)->ActiveSelf(); }

  Ref<UIServer> pages;
};

TEST_F(PanelTest, PagesChangeWithTheirClipsEvenWhilePaused) {
  pages->SetPause(true);
  pages->ShowPage("Field");
  pages->ShowPage("Menu");  // Dropped: a clip is playing.
  // Enough steps to outlast the half-second clip, so that the next page change is accepted.
  game.Step(40);
  pages->ShowPage("Either");
  EXPECT_TRUE(Shows("Sliding"));
  EXPECT_FALSE(Shows("Plain"));

  pages->ShowPage("Menu");
  // The outgoing panel stays active while its "Out" clip plays and is switched off only at the
  // end, so both are seen for a while.
  EXPECT_TRUE(Shows("Sliding") && Shows("Plain"));
  game.Step(40);
  EXPECT_FALSE(Shows("Sliding"));
}

TEST_F(PanelTest, NeitherAnInterruptedClipNorAnUnknownPageJamsIt) {
  pages->ShowPage("Field");
  pages->HideAll();
  game.Wait(1);
  // The member is static, so a clip that was cut off without being counted out would also affect
  // other panels.
  EXPECT_EQ(CPanel::uiAnimation, 0);

  // An unknown name must leave both the current and the previous page as they were.
  pages->ShowPage("Nowhere");
  EXPECT_EQ(pages->currentPage, "Field");
  EXPECT_EQ(pages->previousPage, "Menu");

  pages->Require<CPanel>("Sliding")->SetActive(true);
  // Destroys the panel right after its activation, which must not leave an animation counted
  // either.
  Destroy(pages->object());
  EXPECT_EQ(CPanel::uiAnimation, 0);
}

TEST_F(StageTest, TheCelebrationLayerStaysUntilItsLastEffectEnds) {
  UIOverlayEffectManager& overlay = UIOverlayEffectManager::Instance();
  overlay.ShowEffectRibbonFireworks();
  game.Wait(2);
  overlay.ShowEffectRibbonFireworks();
  game.Wait(2);
  // Four seconds after the first effect and two after the second. An effect lasts between 2 and
  // 3.5 seconds, so the first is over by now and must not have hidden the layer under the second.
  EXPECT_TRUE(overlay.object()->ActiveSelf());
  game.Wait(1.5f);
  EXPECT_FALSE(overlay.object()->ActiveSelf());
}

using Fittings = StageTest;

TEST_F(Fittings, LayoutTweensWaitForTheirPopupAndRestartAtTheirInterval) {
  Layouts::Define(
      R"(<layouts><object name="PopupGacha" behaviour="Popup UITweenList" tweenOpen="Opening" tweenClose="Closing">
      <repeat each="Opening Closing Looping"><object name="{i}">
        <with behaviour="TweenProperty" property="Opacity" from="0" to="1" duration=".2"/>
      </object></repeat>
    </object></layouts>)");
  const Ref<Popup> popup = Popups().Open(PopupType::PopupGacha);
  popup->Require("Looping")->Add<TweenLoopRestarter>()->delay = 1;
  const auto opacity = [popup](std::string_view name) { return popup->Require(name)->Opacity(); };
  game.Wait(0.5f);
  // After half a second each tween of .2 seconds that was started is done; "Closing" still waits
  // at 0 for its own call.
  EXPECT_EQ(opacity("Opening"), 1);
  EXPECT_EQ(opacity("Closing"), 0);
  EXPECT_EQ(opacity("Looping"), 1);

  popup->object()->Add<UITweenListPlayer>()->PlayTweenListClose();
  // Now at 1.1 seconds: the restarter began "Looping" again at about 1, so it is near the middle
  // of its .2 seconds, while "Closing" has had time to finish.
  game.Wait(0.6f);
  EXPECT_EQ(opacity("Closing"), 1);
  EXPECT_LT(opacity("Looping"), 0.7f);
}

}  // namespace

}  // namespace Fizzgrove
