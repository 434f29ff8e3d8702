/*
 * Supplies the shared parts of the level popups: the party gauge, the level labels, the skins and
 * the reward bar. The gauge exists only if InitializePartyTime found the event on, so the later
 * steps test for it before they use it. CloseCommon removes it again.
 */
#include "play/popups/LevelPopup.h"

#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "events/party/IPartyTimeManager.h"
#include "events/party/PartyTimeGauge.h"
#include "play/hud/HudParts.h"

namespace Fizzgrove {

void LevelPopup::InitializePartyTime() {
  if (!_partyTimeManager->IsEventOn()) return;
  const Ref<SceneObject> holder = Require("PartyGaugeHolder");
  holder->SetActive(true);
  _partyGauge = Instantiate<PartyTimeGauge>(_partyTimeManager->GetPartyTimeGaugePrefabResource(), holder);
  // It stays hidden until the slide begins. MovePartyTimeGauge is virtual, so a derived popup can
  // choose another moment for that.
  SetActive(_partyGauge, false);
  _partyGauge->UpdateSlider(_partyTimeManager->GetCurrentGoalCount());
  MovePartyTimeGauge();
}

void LevelPopup::MovePartyTimeGauge() { SlideGaugeIn(); }

void LevelPopup::SlideGaugeIn(Action<> onStart) {
  if (!_partyGauge) return;
  SetActive(_partyGauge, true);
  // Its info button sweeps up through the sheet, and takes no press until it rests.
  HoldPresses(_partyGauge->object(), true);
  const auto rest = [this] {
    // CloseCommon may have destroyed the gauge before the slide ends.
    if (_partyGauge) HoldPresses(_partyGauge->object(), false);
  };
  _partyGauge->PlayUIAnimation(-500, 0, 0.2f, 0.5f, std::move(onStart), {this, rest});
}

void LevelPopup::CloseCommon() {
  if (_partyGauge) Destroy(_partyGauge->object());
}

void LevelPopup::ShowLevelNumber(int level) {
  for (const auto& label : FindAll<Text>("Level")) label->SetText(fmt::format("Level {}", level));
}

void LevelPopup::ShowBackground(int level, bool isTrophyMode) {
  Require("NormalSkin")->SetActive(!isTrophyMode && !IsHardLevel(level));
  Require("HardSkin")->SetActive(!isTrophyMode && IsHardLevel(level));
  Require("TrophySkin")->SetActive(isTrophyMode);
  // The tag does not depend on the mode: a hard level in trophy mode has the trophy skin and the
  // hard tag.
  Require("HardTag")->SetActive(IsHardLevel(level));
}

void LevelPopup::ShowRewardBoxProgress(int level) {
  // Level 1 gives 0, and so does the first level of each later round. The last level of a round
  // gives one less than the full count, so this never fills the bar.
  const int cleared = (level - 1) % kLevelsPerRewardBox;
  Require<Slider>("RewardBar")->SetValue(static_cast<float>(cleared) / kLevelsPerRewardBox);
  SetRewardBoxCount(cleared);
}

void LevelPopup::SetRewardBoxCount(int count) {
  Require<Text>("RewardCount")->SetText(fmt::format("{}/{}", count, kLevelsPerRewardBox));
}

void LevelPopup::ReportAdFunnel(int beforeLife, AdCompletedStepReached step) {
  // The start time has to be stored in m_TempBox before this is called. The seconds are cut to a
  // whole number in the report.
  const TimeSpan elapsed = Clock::Now() - AppEventManager::m_TempBox.PurchaseFunnelStepElapsedTime;
  AppEventManager::Instance().SendAppEventAdWatchingFunnel(
      step, static_cast<int>(elapsed.TotalSeconds()), beforeLife, PlayerDataManager::Instance().Coin,
      AdRewardType::PlayWithItem, 1, AdAccessedBy::Levelball_from_Lobby);
}

}  // namespace Fizzgrove
