#pragma once

#include "ads/AdNetworkManager.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

using Kestrel::Ads::AdType;

// The game's lasting services and its ads over a bare scene, which has a panel "Above" that avoids the banner.
class AdsTest : public GameTest {
 protected:
  static constexpr float kMusicVolume = 0.7f;

  void StartStage() {
    game.options.scene = "Stage";
    game.Prepare();
    Layouts::Define(R"(<layouts><scene name="Stage">
        <object behaviour="LightSceneContext"/>
        <canvas><object name="Above" behaviour="SafeAreaWithBottomBanner" stretch="0"/></canvas>
      </scene></layouts>)");
    game.Step();
    Audio::SetMusicVolume(kMusicVolume);
    Application::OnUrlOpened().Add({kLasting, [this](std::string_view url) { opened.emplace_back(url); }});
  }

  // Starts the ad services and gives them time to load.
  void StartAds() {
    StartStage();
    Ads();
    game.Wait(1);
  }

  // Changes what the development server offers; the text is merged over its campaigns.
  void Offer(std::string_view changes) { Files::Write(Server().DataDir() / "campaigns.json", changes); }

  static AdNetworkManager& Ads() { return AdNetworkManager::Instance(); }
  Action<bool> NoteAnswer() {
    return {kLasting, [this](bool success) { answers.push_back(success); }};
  }
  void Request(AdType type) { Ads().ShowFullScreenAd(type, AdsEventType::ShopCoin, NoteAnswer()); }
  static float BottomMargin() { return Scenes::FindObject("Above")->OffsetMin().y; }

  // The callers have been answered so, and the game has its music, its time and its input back.
  void ExpectOver(const std::vector<bool>& expected) {
    game.Until([&] { return answers.size() >= expected.size(); }, "the ad's answer");
    game.Wait(1);
    EXPECT_EQ(answers, expected);
    EXPECT_FALSE(UIManager::Instance().IsModalLoading);
    EXPECT_EQ(Audio::MusicVolume(), kMusicVolume);
    EXPECT_EQ(Time::Scale(), 1);
  }

  std::vector<bool> answers;
  std::vector<std::string> opened;
};

}  // namespace Fizzgrove
