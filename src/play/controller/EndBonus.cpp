// After a win, each move left becomes a special, and all specials go off.

#include "board/ScoreManager.h"
#include "board/blocks/BlockInterface.h"
#include "board/spawn/SpawnStringEffectType.h"
#include "frame/GlobalSetting.h"
#include "frame/SoundSFX.h"
#include "frame/Utils.h"
#include "play/GameMain.h"
#include "play/controller/BoardQueries.h"
#include "play/hud/CPanelGameUI.h"
#include "play/hud/InGameUIOrientationPortrait.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

namespace {

constexpr std::array kBonusSpecials{Powerup::ColorHBomb, Powerup::ColorVBomb, Powerup::SimpleBomb};
constexpr float kConversionSeconds = 0.16f;
constexpr float kFirstVolleySeconds = 0.1f;
constexpr float kStepSeconds = 0.4f;
constexpr float kBeforePopupsSeconds = 0.4f;
constexpr int kSkipScorePerMove = 10000;

// A special that is already being destroyed doesn't count, so it isn't set off twice. An empty
// cell has the type None and fails the first test, so the chip is not touched there.
bool HoldsSpecial(Ref<Slot> slot) {
  using enum ChipType;
  const ChipType type = ChipTypeIn(slot);
  return (type == SimpleBomb || type == RainbowBomb || type == HBomb || type == VBomb || type == Chip2x2) &&
         !slot->GetChip()->destroing;
}

std::vector<Ref<Slot>> CrushableSlots(bool (*holds)(Ref<Slot>)) {
  std::vector<Ref<Slot>> slots = LiveSlots();
  std::erase_if(slots, [holds](Ref<Slot> slot) { return !slot->canBeCrush || !holds(slot); });
  return slots;
}

// Whether it had any effect. A block over the special takes the hit, and may shrug it off.
bool SetOff(Ref<Slot> slot) {
  slot->GetChip()->DestroyChip();
  return !HoldsSpecial(slot) || (slot->block && slot->block->destroying);
}

}  // namespace

void GameMain::DoStartSweetFestival() {
  SoundSFX::Play(SFXIndex::SweetFestivalFireworks);
  StartRoutine(ProcessSweetFestival());
}

Routine GameMain::ProcessSweetFestival() {
  isBonusTime = true;
  PopupManager::Instance().CloseAllPopup();
  // Kept apart because the bonus counts moveCount down, while a skip pays for the moves held at
  // the start.
  remainMoveCount = moveCount;

  // With no moves and no specials the text and the sounds are left out. RunBonusSteps still runs
  // and ends by itself once a step changes nothing.
  const bool hasParty = moveCount > 0 || !CrushableSlots(HoldsSpecial).empty();
  if (hasParty) {
    co_await ShowTextEffect(SpawnStringEffectType::TextEffectSweetParty);
    loopSound_ = SoundSFX::Play(SFXIndex::SweetFestivalLoop, true);
  }
  // One more colour makes the cascades die out sooner.
  BoardManager::main->boardData->AddChipTypeInRandomList(BoardManager::main->dicGeneratorSpecialDrop);
  co_await RunBonusSteps();
  if (hasParty) {
    loopSound_.Stop();
    SoundSFX::Play(SFXIndex::SweetFestivalEnd);
  }
  co_await WaitStill();
  co_await WaitSeconds(kBeforePopupsSeconds);
  // A skip during the waits has already opened the win popup, so it must not open again here.
  if (!isBonusTime) co_return;
  Application::SetTargetFrameRate(GlobalSetting::LOW_FPS);
  PopupOpenWin(false);
}

// After a skip the board may be taken away under a step, so each cell is checked when its turn comes.
Routine GameMain::RunBonusSteps() {
  size_t made = 0;
  // Blasts and cascades can leave new specials, so steps repeat until one changes nothing or the
  // bonus is skipped.
  for (int step = 0; isBonusTime; ++step) {
    co_await WaitStill();
    std::vector<Ref<Slot>> specials = CrushableSlots(HoldsSpecial);
    std::vector<Ref<Slot>> targets = CrushableSlots(HoldsPlainChip);
    Utils::Shuffle(targets);

    bool changed = false;
    // Each plain chip takes one move. With 20 moves and 12 such chips, 8 moves are left for the
    // next step.
    for (const Ref<Slot> slot : targets) {
      if (moveCount == 0 || !slot) break;
      SetMoveCount(moveCount - 1);
      SetScore(score + ScoreManager::GetScoreUnit(ScoreType::RemainMove));
      SoundSFX::PlayCap(SFXIndex::Fusion);
      // `made` runs on across steps, so the kinds keep rotating: the fourth special is a
      // ColorHBomb again.
      BoardManager::main->AddPowerup(slot->x, slot->y, kBonusSpecials[made++ % kBonusSpecials.size()]);
      specials.push_back(slot);
      changed = true;
      co_await WaitSeconds(kConversionSeconds);
    }
    for (const Ref<Slot> slot : specials) {
      // Looked at again because an earlier blast of this volley may have used the special up.
      if (!slot || !HoldsSpecial(slot)) continue;
      changed |= SetOff(slot);
      // Only the first volley goes off one by one; later ones fire together.
      if (step == 0) co_await WaitSeconds(kFirstVolleySeconds);
    }
    // A special whose block shrugs off the hit changes nothing, so it can't keep the loop alive.
    if (!changed) co_return;
    co_await WaitSeconds(kStepSeconds);
  }
}

void GameMain::SkipGameEndBonus() {
  if (!isBonusTime || isWinReported_) return;
  loopSound_.Stop();
  Audio::StopMusic();
  Audio::StopEffects();
  // Ends the loop in RunBonusSteps at its next check and keeps ProcessSweetFestival from opening
  // its own popup.
  isBonusTime = false;
  // Pays for the moves held when the bonus began: 5 moves add 50000 points.
  SetScore(score + kSkipScorePerMove * remainMoveCount);

  InGameUIOrientationPortrait& layout = *CPanelGameUI::Instance()->varPortrait;
  layout.UpdateStarPoint(score);
  SetActive(layout.TextScore, false);
  PopupOpenWin(true);
}

}  // namespace Fizzgrove
