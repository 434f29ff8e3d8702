#pragma once

#include <memory>

namespace Fizzgrove {

enum class IdleAnimationType {
  None,
  Pause,
  Crow,
  MagicalCrow,
  ChocolateJail,
  PastryBag,
  RescueFriend,
  Chameleon,
  ColorHVBomb,
  SimpleBomb,
  Rainbow,
  SmallCandy,
  GingermanUnderTile,
  MIlk,
  MarzipathExit,
  BringdownEntryExit,
  RailPortal,
  BoardLine,
  Hint,
  Chip2x2,
};

// How one entry of the idle schedule is played. Copies share their counter.
struct AnimationProperty {
  static constexpr int kEveryObject = -1;

  std::shared_ptr<int> aniCount = std::make_shared<int>(0);  // Cues handed out so far, to all of the entry's objects.
  bool isLoop = false;
  int numOfAni = 1;  // Plays for each object.
  int numOfAniObj = kEveryObject;
  float time = 0;  // Seconds until the next entry.
};

}  // namespace Fizzgrove
