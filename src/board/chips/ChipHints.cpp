// How a chip answers a tap, and how it draws the player's eye.
#include "board/chips/Chip.h"
#include "frame/SoundSFX.h"
#include "play/GameMain.h"
#include "play/controller/BusyNote.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

constexpr float kClickSeconds = 0.5f;
constexpr float kHintScale = 1.3f;
constexpr float kHintGrowSeconds = 0.3f;
constexpr float kWiggleDegrees = 15;
constexpr float kNudgeDistance = 14;

Wait NextBoardEvent(int eventCount) {
  return WaitUntil([eventCount] { return !GameMain::main || GameMain::main->eventCount != eventCount; });
}

// Keeps every chip from falling for as long as it lives.
class DropLock {
 public:
  explicit DropLock(const Chip& chip) : note_("isLockDrop", "the hint of " + BusyNote::Of(*chip.object())) {
    GameMain::main->isLockDrop = true;
  }
  ~DropLock() {
    if (GameMain::main) GameMain::main->isLockDrop = false;
  }

 private:
  BusyNote note_;
};

}  // namespace

void Chip::OnClick() {
  if (!aniController || isPlayingClickAnimation || PopupManager::Instance().IsOpenPopupNow()) return;
  aniController->SetTrigger("setClick");
  isPlayingClickAnimation = true;
  Invoke(kClickSeconds, {this, &Chip::EndOfClickAnimation});
  SoundSFX::Play(SFXIndex::ClickBlock);

  // The event ends any hint; raising the shuffle order too spares the board a needless search for moves.
  GameMain::main->EventCounter();
  ++GameMain::main->shuffleOrder;
}

void Chip::Flashing(int eventCount) {
  if (aniController) LevelRoutines::Run(this, FlashUntilEvent(eventCount));
}

Routine Chip::FlashUntilEvent(int eventCount) {
  aniController->SetBool("isHint", true);
  co_await NextBoardEvent(eventCount);
  aniController->SetBool("isHint", false);
}

void Chip::LookAtMe(int eventCount) {
  const Tween hint = Tweens::Sequence(this)
                         .Append(Tweens::Scale(object(), kHintScale, kHintGrowSeconds))
                         .Append(Tweens::Rotate(object(), -kWiggleDegrees, 0.1f))
                         .Append(Tweens::Rotate(object(), kWiggleDegrees, 0.2f).SetLoops(8, LoopType::Yoyo))
                         .Append(Tweens::Rotate(object(), 0, 0.1f))
                         .Append(Tweens::Scale(object(), baseScale, kHintGrowSeconds));
  LevelRoutines::Run(this, PlayUntilEvent(hint, eventCount));
}

void Chip::CloseToYou(int eventCount, Vec2 dir) {
  const Tween hint = Tweens::Sequence(this)
                         .Append(Tweens::Scale(object(), kHintScale, kHintGrowSeconds))
                         .Append(Tweens::LocalMove(object(), dir * kNudgeDistance, 0.5f).SetLoops(6, LoopType::Yoyo))
                         .Append(Tweens::Scale(object(), baseScale, kHintGrowSeconds));
  StartRoutine(NudgeUntilEvent(hint, eventCount));
}

Routine Chip::PlayUntilEvent(Tween hint, int eventCount) {
  co_await NextBoardEvent(eventCount);
  if (!hint.IsActive()) co_return;
  hint.Kill();
  object()->SetLocalScale(baseScale);
  object()->SetLocalRotation(0);
}

// Away from its holder the chip would count as falling, so nothing may fall meanwhile.
Routine Chip::NudgeUntilEvent(Tween hint, int eventCount) {
  const DropLock lock(*this);
  co_await PlayUntilEvent(hint, eventCount);
}

}  // namespace Fizzgrove
