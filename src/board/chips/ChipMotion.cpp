// A chip's half of gravity: cells hand it from holder to holder, and it flies to the one that has it. It is a child of
// that holder, so its local position is the way still to go, however the board is moved, scaled or turned.
#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/cells/SlotGravity.h"
#include "board/chips/Chip.h"
#include "play/GameMain.h"

namespace Fizzgrove {
namespace {

constexpr float kStartVelocity = 2;
constexpr float kLeastFallDistance = 0.1f;  // Anything shorter is put right without counting as a fall.
constexpr float kFadeInDistance = 44;

bool MayDrop() {
  const GameMain* game = GameMain::main.get();
  return game && (game->isPlaying || game->isGameResult) && !game->doingStartCameraTween && game->CanIGravity();
}

Vec2 SnapAxes(Vec2 offset, float within) {
  return {std::abs(offset.x) < within ? 0 : offset.x, std::abs(offset.y) < within ? 0 : offset.y};
}

// Moves straight or at 45 degrees towards zero, and never past it.
Vec2 Approach(Vec2 offset, float distance) {
  const Vec2 away = Normalized(glm::sign(offset));
  return offset - glm::sign(offset) * glm::min(glm::abs(offset), glm::abs(away) * distance);
}

}  // namespace

void Chip::Update() {
  RunDrop();
  if (enteringAt_) FadeIn();
  if (isMuteki) CountDownProtection();
}

bool Chip::RestsOnHolder() const { return parentSlot && SamePoint(object()->LocalPosition(), {0, 0}); }

void Chip::RunDrop() {
  if (destroing || isCombineBomb || !canMove || !MayDrop()) return;
  // The cell below may have come free since the chip arrived, and then it falls on without a stop.
  if (move && RestsOnHolder()) PassOn();
  if (parentSlot && !RestsOnHolder()) {
    FlyToHolder();
  } else if (move) {
    Land();
  }
}

void Chip::BeginFall() {
  if (move) return;
  SetMoving(true);
  velocity = kStartVelocity;
  object()->SetLocalScale(dropScale);
}

void Chip::FlyToHolder() {
  const Vec2 before = object()->LocalPosition();
  if (Length(before) <= kLeastFallDistance && !move) return object()->SetLocalPosition({0, 0});
  BeginFall();
  velocity = std::min(velocity + acceleration * Time::Delta(), velocityLimit);
  const float step = velocity * Time::Delta();

  Vec2 offset = SnapAxes(before, step);
  if (offset == Vec2(0)) {
    object()->SetLocalPosition(offset);
    if (!PassOn()) return;
    offset = SnapAxes(object()->LocalPosition() + before, kLeastFallDistance);
  }
  object()->SetLocalPosition(Approach(offset, step));
}

// Lets its cell hand it on, and answers whether that happened.
bool Chip::PassOn() {
  const Ref<SlotForChip> holder = parentSlot;
  const Ref<SlotGravity> gravity = holder->slot->slotGravity;
  if (gravity && gravity->Enabled()) gravity->GravityReaction();
  return parentSlot != holder;
}

void Chip::Land() {
  SetMoving(false);
  velocity = 0;
  object()->SetLocalScale(baseScale);
  SetBoundEffect();
}

void Chip::SetMoving(bool moving) {
  if (move == moving) return;
  move = moving;
  if (const auto game = GameMain::main) game->gravity = std::max(0, game->gravity + (moving ? 1 : -1));
}

void Chip::SetBoundEffect() {
  if (aniController && !isBouncePlaying && object()->ActiveInHierarchy()) {
    aniController->SetTrigger("setBounce");
    isBouncePlaying = true;
    bounce_ = Invoke(GameMain::BounceTweenTime, {this, [this] { isBouncePlaying = false; }});
  }
  GameMain::main->PlaySoundBlockDrop();
}

bool Chip::StopBounceEffect() {
  bounce_.Stop();
  return std::exchange(isBouncePlaying, false);
}

void Chip::EnterBoard() {
  enteringAt_ = parentSlot;
  FadeIn();
}

void Chip::FadeIn() {
  const float wayLeft = parentSlot == enteringAt_ ? Length(object()->LocalPosition()) : 0;
  const float opacity = Clamp01((BoardManager::slotoffset - wayLeft) / kFadeInDistance);
  object()->SetOpacity(opacity);
  if (opacity == 1) enteringAt_ = {};
}

// Protection lasts only while the board is busy.
void Chip::CountDownProtection() {
  isMuteki = GameMain::main && !GameMain::main->CanIMatch() && mutekiDurationTime < mutekiSetTime;
  mutekiDurationTime += Time::Delta();
}

}  // namespace Fizzgrove
