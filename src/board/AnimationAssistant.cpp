/*
 * Runs the player's swap from request to outcome. SwapTwoItem checks the request, opens the turn
 * and starts a routine that flies the two chips across each other. Two specials are then combined;
 * any other pair changes cells, and changes back if no match comes of it. A Swap object in the
 * routine's frame keeps the board marked as busy, and since chips can vanish between frames, the
 * routine checks them again after every wait. The shuffle's exchange, the shake and the teleport
 * stand apart from this path.
 */
#include "board/AnimationAssistant.h"

#include "analytics/AppEventManager.h"
#include "analytics/InGameEventAnalyticsManager.h"
#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/chips/Chip.h"
#include "board/combinations/BombMixEffect.h"
#include "frame/SoundSFX.h"
#include "level/MapData.h"
#include "play/GameMain.h"
#include "play/controller/BusyNote.h"
#include "play/effects/Lightning.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

constexpr float kSwapArcWidth = 0.2f;
constexpr float kShakeDegrees = 10;
constexpr float kTeleportScaleRate = 10;  // A second.
constexpr float kTeleportArrivalScale = 0.2f;
constexpr int kLightningBends = 5;

bool IsFreeToSwap(Ref<Chip> chip) {
  const Ref<Slot> slot = chip ? chip->GetSlot() : nullptr;
  return slot && !slot->block && !slot->IsControlLock && chip->chipType != ChipType::MouseChip;
}

// One movement ID is drawn and given to both chips, so they count as moved together.
void StampAsMoved(Chip& a, Chip& b) { a.movementID = b.movementID = GameMain::main->GetMovementID(); }

void ExchangeHolders(Ref<Chip> a, Ref<Chip> b) {
  // Read before either SetChip, because a's parentSlot cannot be relied on once a has been put
  // into b's cell.
  const Ref<SlotForChip> holderOfA = a->parentSlot;
  b->parentSlot->SetChip(a);
  holderOfA->SetChip(b);
}

// Notes for the analytics whether the level's first move was the one that its tutorial shows.
void RecordTutorialMove(BoardPosition from, BoardPosition to) {
  // Only while the move count still has the level's starting value, that is, before the first move
  // is spent.
  if (GameMain::main->moveCount != MapData::main->moveCount) return;
  const MapBoardData& board = *BoardManager::main->boardData;
  const BoardPosition first(board.tutorial1X, board.tutorial1Y), second(board.tutorial2X, board.tutorial2Y);
  const bool isTutorialMove = (from == first && to == second) || (from == second && to == first);
  // 0 means that the board has no tutorial, 1 that the player followed it in either direction, and
  // -1 that another move was made.
  AppEventManager::m_TempBox.didAreaTutorialPlay = !board.HasTutorial() ? 0 : isTutorialMove ? 1 : -1;
}

}  // namespace

// Two chips on their way to each other's cell. It keeps the board busy for exactly as long as it lives, so no way out
// of the swap routine can leave the board stuck.
class AnimationAssistant::Swap {
 public:
  // Lives and positions are taken before anything moves. The positions stay fixed for the whole
  // swap, so the way back can use them even after the chips have changed cells.
  Swap(Ref<AnimationAssistant> owner, Ref<Chip> a, Ref<Chip> b)
      : owner_(owner),
        a_(a),
        b_(b),
        lifeOfA_(a->Life()),
        lifeOfB_(b->Life()),
        posA_(a->GetSlot()->Position()),
        posB_(b->GetSlot()->Position()),
        isMix_(BombMixEffect::ContainsPair(a->chipType, b->chipType)),
        note_("animate", fmt::format("the swap of {} and {}", BusyNote::Of(*a->object()), BusyNote::Of(*b->object()))) {
    owner_->Swaping = true;
    ++GameMain::main->animate;
  }
  Swap(const Swap&) = delete;
  ~Swap() {
    if (owner_) owner_->Swaping = false;
    // The clamp keeps the counter from going below zero if it was lowered elsewhere during the
    // swap.
    if (const auto game = GameMain::main) game->animate = std::max(0, game->animate - 1);
  }

  bool IsMix() const { return isMix_; }
  bool IsIntact() const { return IsStillThere(a_, lifeOfA_) && IsStillThere(b_, lifeOfB_); }

  // `t` runs from 0 to 1. In a combination only the moved chip travels.
  void Show(float t, float arcSide) const {
    // The axis at right angles to the way, made positive so that the bulge does not depend on the
    // direction. For a swap along x it is (0, 1): at t = 0.5 with arcSide 1, a is shifted by +0.2
    // in y and b by -0.2, so they pass without overlapping fully. An arcSide of -1 mirrors this.
    const Vec2 across = glm::abs(Normalized({posB_.y - posA_.y, posB_.x - posA_.x}));
    const Vec2 arc = across * (arcSide * kSwapArcWidth * std::sin(kPi * t));
    a_->object()->SetPosition(Lerp(posA_, posB_, t) + arc);
    if (!isMix_) b_->object()->SetPosition(Lerp(posB_, posA_, t) - arc);
  }

  // Exchanges whatever cells the chips hold now, so a second call undoes the first. Zeroing the
  // local position settles each chip exactly on its new cell, as the flight stops short of t = 1.
  void Exchange() const {
    StampAsMoved(*a_, *b_);
    ExchangeHolders(a_, b_);
    for (const Ref<Chip> chip : {a_, b_}) {
      chip->swapDirection = SwapDiagonalType::None;
      chip->object()->SetLocalPosition({0, 0});
    }
  }

  // Needs Exchange to have run, since it tests the cells that the chips hold now. If b's cell
  // matches, a's is not tested.
  bool MakesMatch() const { return b_->parentSlot->MatchAnaliz() || a_->parentSlot->MatchAnaliz(); }

  // A rainbow bomb takes the colour of its partner; otherwise the moved chip leads.
  void Combine(Side direction) const {
    // If a is a rainbow bomb and b a striped chip of colour 2, b leads and targetColor is 2. With
    // two rainbow bombs, a leads.
    const bool doesBLead = a_->chipType == ChipType::RainbowBomb && b_->chipType != ChipType::RainbowBomb;
    const int targetColor = (doesBLead ? b_ : a_)->id;
    const int subColor = (doesBLead ? a_ : b_)->id;
    // The cells are noted before the chips are hidden, as Mix still needs them. They have not been
    // exchanged, so `to` is the cell that the player moved towards.
    const Ref<SlotForChip> from = a_->parentSlot, to = b_->parentSlot;

    Show(1, 0);
    StampAsMoved(*a_, *b_);
    for (const Ref<Chip> chip : {a_, b_}) {
      chip->HideChip();
      InGameEventAnalyticsManager::Instance().OnChipDestroyedEvent(chip);
    }
    BombMixEffect::Mix(a_->chipType, b_->chipType, to, from, targetColor, subColor, direction);
  }

 private:
  // A changed Life means that the object no longer stands for the chip that the swap began with,
  // even though the reference still works.
  static bool IsStillThere(Ref<Chip> chip, int life) {
    return chip && chip->Life() == life && chip->parentSlot && !chip->destroing && !chip->isCombineBomb;
  }

  Ref<AnimationAssistant> owner_;
  Ref<Chip> a_, b_;
  int lifeOfA_, lifeOfB_;
  Vec2 posA_, posB_;
  bool isMix_;
  BusyNote note_;
};

void AnimationAssistant::Configure(const Properties& properties) {
  properties.Read("forceSwap", forceSwap);
  properties.Read("swapDuration", swapDuration);
}

void AnimationAssistant::SwapTwoItem(Ref<Chip> a, Ref<Chip> b, Side swapDirection) {
  // Also guards what follows: RecordTutorialMove uses the game, the map and the board data without
  // checking them.
  if (!CanSwap(a, b)) return;
  RecordTutorialMove(a->GetSlot()->Cell(), b->GetSlot()->Cell());
  InGameEventAnalyticsManager::Instance().OnBeforeSwapChipEvent(a, b);
  GameMain::main->EventCounter();
  GameMain::main->TurnStart();
  SoundSFX::Play(SFXIndex::BlockSwap);
  StartRoutine(SwapTwoItemRoutine(a, b, swapDirection));
}

bool AnimationAssistant::CanSwap(Ref<Chip> a, Ref<Chip> b) const {
  const Ref<GameMain> game = GameMain::main;
  if (Swaping || !game || !MapData::main || !BoardManager::main || !BoardManager::main->boardData) return false;
  return game->isPlaying && game->CanIAnimate() && game->moveCount > 0 && IsFreeToSwap(a) && IsFreeToSwap(b) &&
         !PopupManager::Instance().IsOpenPopupNow();
}

Routine AnimationAssistant::SwapTwoItemRoutine(Ref<Chip> a, Ref<Chip> b, Side swapDirection) {
  const Ref<GameMain> game = GameMain::main;
  // Lives in the coroutine's frame, so every co_return below, and the destruction of the routine
  // itself, frees the board again.
  const Swap swap(this, a, b);
  // With the default 0.2 seconds and frames of 0.05, t is shown at 0, 0.25, 0.5 and 0.75.
  for (float t = 0; t < 1; t += Time::Delta() / swapDuration) {
    swap.Show(t, 1);
    co_await NextFrame();
    if (!swap.IsIntact()) co_return;
  }
  if (swap.IsMix()) {
    swap.Combine(swapDirection);
    co_return game->TurnEnd(true);
  }

  swap.Exchange();
  game->firstChipGeneration = false;
  // forceSwap comes first, so a forced swap stands without the cells being tested for a match.
  if (forceSwap || swap.MakesMatch()) {
    ++game->swapEvent;
    a->OnSlotChanged();
    b->OnSlotChanged();
    if (game->currentTurn == VSTurn::Player) game->TurnEnd(false);
    co_return;
  }

  SoundSFX::Play(SFXIndex::BlockMismatch);
  ++AppEventManager::m_TempBox.GameUnMatchedMoveBlockCount;
  // The chips already belong to each other's cells here, but Show sets world positions, so they
  // still fly back to where they started. The Exchange after the loop then returns the cells.
  for (float t = 1; t > 0; t -= Time::Delta() / swapDuration) {
    swap.Show(t, -1);
    co_await NextFrame();
    if (!swap.IsIntact()) co_return;
  }
  swap.Exchange();
}

// Unlike Swap::Exchange, this leaves the chips' positions alone, so that they have a way to fly.
// It takes no turn and does not look for matches.
void AnimationAssistant::SwapTwoItemNow(Ref<Chip> a, Ref<Chip> b) {
  const auto isLoose = [](Ref<Chip> chip) { return chip && chip->parentSlot && !chip->GetSlot()->block; };
  if (a == b || !isLoose(a) || !isLoose(b)) return;
  StampAsMoved(*a, *b);
  ExchangeHolders(a, b);
}

void AnimationAssistant::ShakeChip(Ref<Chip> chip) {
  if (!chip) return;
  // The yoyo starts at -10 degrees, and an odd number of loops leaves it at +10, from where the
  // last step turns it upright.
  Tweens::Sequence(chip)
      .Append(Tweens::Rotate(chip->object(), -kShakeDegrees, 0.05f))
      .Append(Tweens::Rotate(chip->object(), kShakeDegrees, 0.06f).SetLoops(7, LoopType::Yoyo))
      .Append(Tweens::Rotate(chip->object(), 0, 0.05f));
}

Routine AnimationAssistant::TeleportChipRoutine(Ref<Chip> chip, Ref<Slot> target) {
  if (!chip || !chip->parentSlot) co_return;
  const int life = chip->Life();
  const auto isThere = [chip, life] { return chip && chip->Life() == life && chip->parentSlot && !chip->destroing; };
  const auto scaleTo = [chip](float from, float to) {
    chip->object()->SetLocalScale(from);
    // The time follows the distance: shrinking from 1 to 0 takes 0.1 seconds.
    return Tweens::Scale(chip->object(), to, std::abs(to - from) / kTeleportScaleRate).SetEase(Ease::Linear);
  };

  co_await scaleTo(chip->object()->LocalScale().x, 0);
  // Checked only after the shrinking, during which the chip may have gone or the target been
  // filled. If the target is taken, the chip grows back where it was.
  if (isThere() && target && !target->GetChip()) {
    // Despite its name, the check is true for colours 0 to 5, so only those index the table; other
    // chips get white.
    const Color tint = BoardManager::IsInvalidChipID(chip->id) ? Chip::colors[chip->id] : Color::White();
    // Created before SetChip, while parentSlot is still the cell that the chip leaves.
    const auto lightning =
        Lightning::CreateLightning(kLightningBends, chip->parentSlot->object(), target->object(), tint);
    target->SetChip(chip);
    chip->object()->SetLocalPosition({0, 0});
    co_await NextFrame();
    if (lightning) lightning->end = {};
    co_await NextFrame();
  }
  // Not awaited: the routine ends while the chip is still growing.
  if (isThere()) scaleTo(kTeleportArrivalScale, Chip::baseScale.x);
}

}  // namespace Fizzgrove
