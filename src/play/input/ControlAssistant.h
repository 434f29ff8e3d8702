#pragma once

#include "frame/Prelude.h"
#include "frame/Side.h"
#include "play/input/FruitsBoxDrag.h"

namespace Fizzgrove {

class Chip;
class Slot;

// Turns the pointer on the board into swaps and taps. A swap is a swipe from a chip, or two taps on neighbouring chips
// within a second. Mouse and touch are one pointer, so one handler serves both.
class ControlAssistant : public Behaviour {
 public:
  static inline Ref<ControlAssistant> main;

  // Whether a swap would be taken now.
  static bool AcceptsInput();

  // The cell under the pointer.
  Ref<Slot> GetSlotFromTouch() const;
  void ReleasePressedChip() { pressedChip_ = {}; }
  // `move` is the pointer's way since the press, in screen pixels: a short one is a tap.
  void CheckSwap(Vec2 move);

  // Plays a finished drag line of chips and fruits boxes. It takes a move.
  void CrushFruitsBox(std::span<const Ref<Slot>> line);

  void Awake() override;
  void Update() override;

 private:
  void HandlePointer();
  void HandlePress();
  void FollowFruitsBoxDrag();
  void Tap();
  void SwapTowards(Side side);
  void OnTimerAfterFirstTap();
  void CheckCantSwap(Ref<Slot> under);

  FruitsBoxDrag fruitsBoxDrag_;
  Ref<Chip> pressedChip_;
  Vec2 pressPoint_{0};
  bool firstTap_ = false;
  float waitingTimeAfterFirstTap_ = 0;
  bool shaken_ = false;  // The pressed chip has already shown that it cannot go there.
};

}  // namespace Fizzgrove
