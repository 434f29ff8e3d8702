/*
 * Arms a booster, waits for a tap on the board and strikes the tapped cell. UseBooster starts
 * AimAndStrike, one routine that covers the whole use up to the end of the turn. The two share
 * onSelect: CancelBooster clears it, and the routine then leaves its loop without completing the
 * use.
 */
#include "play/boosters/TargetedBooster.h"

#include "frame/SoundSFX.h"
#include "frame/texts/LocalizingStringManager.h"
#include "play/GameMain.h"
#include "play/controller/BoardPause.h"
#include "play/controller/BoardQueries.h"
#include "play/hud/InGameUIBoosterUsingGuide.h"
#include "play/input/ControlAssistant.h"

namespace Fizzgrove {

void TargetedBooster::UseBooster(bool isTutorial) {
  if (onSelect) return CancelBooster();
  // During the strike onSelect is already false while the routine still runs, so a press at that
  // time is ignored instead of arming again.
  if (use_.IsRunning() || !CheckEnableBooster(isTutorial)) return;

  Booster::UseBooster(isTutorial);
  ShowInUse(true);
  if (guide) {
    LocalizingStringManager::Instance().SetLangValue(guide->textGuide, GuideTextKey());
    guide->SetIconImage(boosterType);
  }
  SoundSFX::Play(ArmingSound());
  use_ = StartRoutine(AimAndStrike());
}

void TargetedBooster::CancelBooster() {
  onSelect = false;
  ShowInUse(false);
  ControlAssistant::main->ReleasePressedChip();
  Booster::CancelBooster();
}

Routine TargetedBooster::AimAndStrike() {
  const Ref<GameMain> game = GameMain::main;
  onSelect = true;
  OnInUseChanged(true);
  // A tap meant for the booster must not finish a swap begun before.
  ControlAssistant::main->ReleasePressedChip();
  // If the player cancels during this wait, the loop below is never entered.
  co_await WaitUntil([game] { return game->CanIWait(); });

  Ref<Slot> target;
  while (onSelect && !target) {
    co_await NextFrame();
    if (!IsBoardReady() && onSelect) CancelBooster();
    if (onSelect && Input::PointerPressed()) target = ControlAssistant::main->GetSlotFromTouch();
    // Emptying `target` keeps the loop going, so after a refused cell the booster stays armed for
    // another tap.
    if (target && !CheckCanCrush(target)) StartRoutine(EffectSelectFail(std::exchange(target, {})->Position()));
    ControlAssistant::main->ReleasePressedChip();
  }
  if (target && !CanStrike()) {
    CancelBooster();
  } else if (target) {
    onSelect = false;
    ShowInUse(false);
    {
      // The inner braces end the pause before the use is completed and the turn is closed.
      const BoardPause pause;
      co_await Strike(target);
    }
    // The player may have left the level meanwhile.
    if (HasBoard()) {
      CompleteUseBooster();
      game->TurnEndAfterUsingBooster();
    }
  }
  OnInUseChanged(false);
}

Ref<Chip> TargetedBooster::ClearCellForStrike(Ref<Slot> slot) {
  const Ref<Chip> chip = slot->GetChip();
  // A block takes the hit in place of the chip beneath it, which is handed back untouched by this
  // method.
  if (slot->block) {
    BoardManager::main->BlockCrush(slot->x, slot->y, false);
    return chip;
  }
  if (chip && !chip->destroyable) return chip;
  if (chip) chip->DestroyChip();
  return {};
}

Ref<SceneObject> TargetedBooster::ShowEffect(std::string_view templateName, Vec2 position, float seconds) {
  if (!Layouts::HasTemplate(templateName)) return {};
  const Ref<SceneObject> effect = Instantiate(templateName, GameMain::main->object());
  effect->SetPosition(position);
  Destroy(effect, seconds);
  return effect;
}

}  // namespace Fizzgrove
