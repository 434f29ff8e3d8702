#pragma once

#include "board/AnimationObject.h"
#include "frame/Side.h"
#include "level/BoardPosition.h"
#include "level/ChipType.h"
#include "level/Powerup.h"

namespace Fizzgrove {

class MagicalCrow;
class Slot;
class SlotForChip;

enum class SwapDiagonalType { None, DiagonalR, DiagonalL };

// The base of every chip: a pooled object that belongs to a cell's holder and flies towards it by itself. It keeps the
// controller's `gravity` and `matching` counters, and squares both, and leaves its holder, when it returns to its pool.
// Attributes: id, powerId. A child named Body is its animated part.
class Chip : public AnimationObject {
 public:
  static constexpr int kNoColor = -1;
  static constexpr float velocityLimit = 1000;  // Board units a second.
  static constexpr Vec2 baseScale{1.1f, 1.1f};
  static constexpr Vec2 dropScale{1.05f, 1.2f};
  static constexpr std::string_view idleAnimationName = "Idle";
  // The tint of the teleport lightning, by colour id.
  static constexpr Color colors[kChipColorCount] = {{0.75f, 0.3f, 0.3f},  {0.3f, 0.75f, 0.3f},  {0.3f, 0.5f, 0.75f},
                                                    {0.75f, 0.75f, 0.3f}, {0.75f, 0.3f, 0.75f}, {0.75f, 0.6f, 0.3f}};

  int id = kNoColor;  // 0 to 5: red, orange, yellow, green, blue, purple.
  ChipType chipType = ChipType::None;
  Powerup powerId = Powerup::None;
  Ref<SlotForChip> parentSlot;
  int movementID = 0;  // Of the last swap that moved it. A match makes its special at the highest.

  bool canMove = true;
  bool move = true;  // Falling.
  float velocity = 1;
  float acceleration = 2000;

  bool destroyable = true;
  bool destroing = false;
  bool isCombineBomb = false;  // Flying into the cell of a new special.
  bool isSpecialBlock = false;
  bool isMuteki = false;  // A new special, which nothing can match or crush yet.
  bool isLockOnCrowMove = false;
  Ref<MagicalCrow> targetAttakMagicCrow;
  SwapDiagonalType swapDirection = SwapDiagonalType::None;
  Vec2 effectPos{0};  // Where it was crushed.

  Ref<Animator> aniController;
  Ref<SceneObject> baseBlockAnimatedObject;
  bool isBouncePlaying = false;
  bool isPlayingClickAnimation = false;

  void Configure(const Properties& properties) override;
  void Awake() override;
  void Update() override;
  void OnSpawned() override;
  void OnDespawned() override;
  void OnDisable() override;

  virtual void OnSlotChanged() {}
  // Hides the chip, for a special that shows its own creation.
  virtual void ShowCreateEffect();
  virtual void ShowCreateEffect(bool isCombine);
  virtual void OnClick();
  // What the chip does as it goes. It must end by returning the chip to its pool.
  virtual Routine DestroyChipFunction(bool isCombine);

  // The cell of its holder; empty without one.
  Ref<Slot> GetSlot() const;
  Vec2 Position() const { return object()->Position(); }
  bool RestsOnHolder() const;
  // Counts its trips out of the pool, so that delayed work can tell whether it still has the same chip.
  int Life() const { return life_; }

  bool IsMatching() const { return isMatching; }
  void SetIsMatching(bool matching);
  bool IsMuteki() const { return isMuteki; }
  void SetMutekiTime(float seconds);
  bool IsMatchable() const;
  // A plain chip that is not on its way out: the only kind that may be turned into another.
  bool IsReplaceable() const { return chipType == ChipType::SimpleChip && !destroing && !isCombineBomb; }
  // Its weight when matches are compared.
  int GetPotential() const { return GetPotential(powerId); }
  static int GetPotential(Powerup power);

  void Swap(Side side);
  // A block over the chip takes the hit instead, unless it is to be ignored.
  void DestroyChip(int fromCrushId = kNoColor, Side crushDir = Side::Null, bool ignoreBlockCrush = false,
                   bool isSpecial = false);
  void DestroyChip(float delayTime, bool showScoreEffect);
  // Takes the chip off the board at once, without setting it off.
  void HideChip(bool enableCollect = true);
  void CommonCrush(bool enableCollect = true);
  void CombineBomb(int toX, int toY);
  void ParentRemove();
  void ReturnToPool();

  // Starts invisible and appears as it comes out of its generator.
  void EnterBoard();
  // Counts it as falling from this moment, so that nothing takes it for a resting chip before its next step.
  void BeginFall();
  void SetBoundEffect();
  // Whether a landing bounce was running.
  bool StopBounceEffect();

  // Hints. Each lasts until the controller's event count differs from the one given.
  void Flashing(int eventCount);
  void LookAtMe(int eventCount);
  void CloseToYou(int eventCount, Vec2 dir);

 protected:
  // Sets `move`, and counts the chip as falling or not.
  void SetMoving(bool moving);

 private:
  void RunDrop();
  void FlyToHolder();
  bool PassOn();
  void Land();
  void FadeIn();
  void CountDownProtection();
  void ReplaceByRainbowEffect(int targetColor);
  void ReportPop() const;
  void ReportEventCollect() const;
  void EndOfClickAnimation() { isPlayingClickAnimation = false; }
  Routine DestroyAfter(float delayTime, bool showScoreEffect);
  Routine FinishCombining();
  Routine FlashUntilEvent(int eventCount);
  Routine PlayUntilEvent(Tween hint, int eventCount);
  Routine NudgeUntilEvent(Tween hint, int eventCount);

  bool isMatching = false;
  float mutekiSetTime = 0;
  float mutekiDurationTime = 0;
  int life_ = 0;
  Ref<SlotForChip> enteringAt_;
  RoutineHandle bounce_;
};

}  // namespace Fizzgrove
