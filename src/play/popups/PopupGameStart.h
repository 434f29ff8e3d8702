#pragma once

#include "analytics/IAppEventAdWatchingFunnel.h"
#include "play/popups/LevelPopup.h"

namespace Fizzgrove {

class TrophyManager;

// Stands between choosing a level and playing it: shows the goals and the pre-boosters, and its play button leads
// through the interstitial into the game scene.
class PopupGameStart : public LevelPopup, public IAppEventAdWatchingFunnel {
 public:
  // Opens it at once, for a level that a button names.
  static Ref<PopupGameStart> OpenFor(int level, Action<> actionEvent = {});
  // From the lobby straight into the level, with no ad. The lobby hands this to the popup as its OK action.
  static void LoadLevel(int level);

  void SetPopupLevelStart(int level);
  void InIt(int startLevel, int currentLv, bool isTrophyMode);
  void OnEventButtonGamePlay();
  // These two run after the popup has closed.
  static void CheckNoAdsPopupBeforePlayLevel(bool successAds);
  static void PlayLevel();

  void SetAdCompletedStepReached(AdCompletedStepReached) override {}
  void SendAppEventAdWatchingFunnel(int beforeLife, AdCompletedStepReached step) override {
    ReportAdFunnel(beforeLife, step);
  }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnEventClose() override;
  void MovePartyTimeGauge() override;

 private:
  void InItMode(int startLevel, bool isTrophyMode);
  void InitGetReward(int startLevel, int currentLv);
  void InitData(int startLevel, bool isTrophyMode);

  Inject<TrophyManager> _trophyManager;
  int nStartLevel = 0;
};

}  // namespace Fizzgrove
