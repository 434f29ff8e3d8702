/*
 * Shows what the player still has to do, and what leaving would cost. Start opens the goals panel
 * first, and a warning about the party streak or the event blocks then takes its place if there is
 * something to lose. Later, ConfirmLeaving compares the gathered blocks with the event step, and
 * may put up one more warning before it lets the player go.
 */
#include "play/popups/LevelLossPopup.h"

#include "data/PlayerDataManager.h"
#include "data/ZNTimer.h"
#include "events/party/IPartyTimeManager.h"
#include "frame/SoundSFX.h"
#include "level/MapData.h"
#include "net/ServerDataTable.h"
#include "play/popups/RemainingGoals.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

int GatheredBlocks() { return PlayerDataManager::Instance()._getCollectCnt; }

int BlocksWithThisLevel() { return PlayerDataManager::Instance().GetCollectCnt() + GatheredBlocks(); }

// Null when the event's table lacks the player's step.
const PacketDataSpecCollect* CollectStep() {
  const auto& steps = ServerDataTable::Instance().m_dicTableCurrentCollectData;
  const auto found = steps.find(PlayerDataManager::Instance().GetCollectIdx());
  return found == steps.end() ? nullptr : &found->second;
}

}  // namespace

void LevelLossPopup::Start() {
  LevelPopup::Start();
  // The goals panel is opened before the event check, because the check may replace it and the
  // last panel opened is the one that stays.
  InitializePartyTime();
  SetCollectTarget();
  CheckClearEventOn(ZNTimer::Instance().CheckBlockCollect() && GatheredBlocks() != 0);
}

void LevelLossPopup::SoundPlayShow() { SoundSFX::Play(SFXIndex::PopupOpenEffectSlide); }

void LevelLossPopup::SetCollectTarget() {
  OpenDesc(DescriptionType::ClearTarget);
  RemainingGoals::OfLevelInPlay().ShowIn(Require("Goals"));
}

void LevelLossPopup::CheckClearEventOn(bool isBlock) {
  // With the event off the streak counts as 0, so the markers named PartyStep0 are the ones
  // switched on.
  const int streak = _partyTimeManager->IsEventOn() ? _partyTimeManager->GetCurrentGoalCount() : 0;
  for (const auto& marker : FindAll(fmt::format("PartyStep{}", streak))) marker->SetActive(true);
  if (streak > 0 || isBlock) ResultData(streak > 0);
}

void LevelLossPopup::ResultData(bool isAchive) {
  using enum DescriptionType;
  if (isAchive) {
    OpenDesc(GatheredBlocks() != 0 ? LoseEventCollectBlockAndPartyTime : LoseEventPartyTime);
  } else if (GatheredBlocks() != 0) {
    OpenDesc(LoseEventCollectBlock);
  }
  // The event's figures are filled in for a lost streak too; with no step in the table this does
  // nothing.
  SetCollectEvent();
}

void LevelLossPopup::SetCollectEvent() {
  const PacketDataSpecCollect* step = CollectStep();
  if (!step) return;
  const UIManager& ui = UIManager::Instance();
  // Goal types below MaxBlockColor are looked up as they are, and the others as server items.
  const Sprite* block = step->goal_type < MapData::MaxBlockColor
                            ? ui.GetServerRewardItemTypeSprite(step->goal_type)
                            : ui.GetServerRewardItemTypeSprite(static_cast<ServerItemIndex>(step->goal_type));
  for (const auto& image : FindAll<Image>("EventBlock")) image->SetSprite(block);
  for (const auto& text : FindAll<Text>("EventGathered")) text->SetNumber(GatheredBlocks());
  Require<Image>("EventReward")
      ->SetSprite(ui.GetServerRewardItemTypeSprite(static_cast<ServerItemIndex>(step->reward_type)));
  Require<Text>("EventRewardCount")->SetNumber(step->reward_count);
  Require<Text>("EventCount")->SetText(fmt::format("{}/{}", BlocksWithThisLevel(), step->collect_count));
  Require<Slider>("EventBar")
      ->SetValue(static_cast<float>(BlocksWithThisLevel()) / static_cast<float>(std::max(step->collect_count, 1)));
}

void LevelLossPopup::OpenDesc(DescriptionType idx, bool isTween) {
  // The panel is found by the enumerator's name, so the two must stay the same. Its siblings are
  // hidden, which means that the panels need a parent of their own.
  const Ref<SceneObject> shown = Require(EnumName<0, 4>(idx));
  for (const auto& panel : shown->Parent()->Children()) panel->SetActive(panel == shown);
  if (!isTween) return;
  shown->SetLocalScale(0);
  Tweens::Scale(shown, 1.0f, 0.3f).SetEase(Ease::InBounce);
}

bool LevelLossPopup::IsGetReward() {
  if (!ZNTimer::Instance().CheckBlockCollect()) return false;
  const PacketDataSpecCollect* step = CollectStep();
  // Blocks from earlier levels count as well: 18 stored and 5 gathered here make 23, which
  // completes a step of 20.
  if (!step || BlocksWithThisLevel() < step->collect_count) return false;
  SetCollectEvent();
  OpenDesc(DescriptionType::FulfilledEventCollectBlock, true);
  return true;
}

// With a reward at stake, the first call sets the flag and answers false, and the next answers
// true. With none, the flag is left alone.
bool LevelLossPopup::ConfirmLeaving() { return !IsGetReward() || std::exchange(_isClose, true); }

}  // namespace Fizzgrove
