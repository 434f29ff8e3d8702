#pragma once

#include "analytics/AppEventTypes.h"
#include "ui/Popup.h"

namespace Fizzgrove {

class IPartyTimeManager;
class PartyTimeGauge;

// What the popups before and after a level share: the party-time gauge that slides in below the window, the level's
// title and the bar towards the next reward box.
class LevelPopup : public Popup {
 public:
  void InitializePartyTime();
  virtual void MovePartyTimeGauge();
  void CloseCommon();

 protected:
  void SlideGaugeIn(Action<> onStart = {});
  void ShowLevelNumber(int level);
  // Shows the frame of a normal, a hard or a trophy level.
  void ShowBackground(int level, bool isTrophyMode);
  // The levels of the round that lie before this one.
  void ShowRewardBoxProgress(int level);
  void SetRewardBoxCount(int count);
  static void ReportAdFunnel(int beforeLife, AdCompletedStepReached step);

  Inject<IPartyTimeManager> _partyTimeManager;
  Ref<PartyTimeGauge> _partyGauge;
};

}  // namespace Fizzgrove
