#pragma once

#include <deque>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/SingletonBehaviour.h"
#include "play/effects/IdleAnimation.h"

namespace Fizzgrove {

// Brings the goal pieces to life while the player thinks: a few of one kind at a time, goal after goal, with pauses
// between. It also knows the kinds that animate all the time.
class AnimationController : public SingletonBehaviour<AnimationController> {
 public:
  using IdleAnimationType = Fizzgrove::IdleAnimationType;
  using Entry = std::pair<IdleAnimationType, AnimationProperty>;
  enum class QueueType { Loop, Goal };

  static constexpr std::string_view IdleAnimationName = "SetIdle";
  static constexpr std::string_view IdleStopAnimationName = "StopIdle";
  static constexpr std::string_view NoAnimationName = "NoMotion";
  // In seconds.
  static constexpr float AnimationTerm = 0.1f;
  static constexpr float hintTime = 2.4f;
  static constexpr float waitingNextAnimationTime = 3;

  AnimationController();

  void RegistAnimation(IdleAnimationType aniType, QueueType queuetype, int count = 1, float pauseTIme = 0,
                       int numOfAniObj = AnimationProperty::kEveryObject);
  // Schedules the goals that the HUD shows.
  void RegistGoalAnimation();
  bool IsRegistedLoopAnimation(IdleAnimationType type) const;
  // Starts the schedule of the goals.
  void ProcessAnimation();
  void PlayAnimation(Entry entry) const;
  std::deque<Entry>& GetQueueByOrder(QueueType queuetype);

 private:
  Routine ProcessAnimationByQueueOrder(QueueType queuetype);

  std::deque<Entry> animationQueueGoal;
  std::deque<Entry> animationQueueLoop;
  std::vector<IdleAnimationType> listLoopAnimation;
  RoutineHandle schedule_;
};

// Calls `cue` as the entry asks: once and at once when all objects play, and else `numOfAni` times, at waits that
// ripple across the objects sharing the entry.
void CueIdleAnimation(Behaviour& owner, const AnimationProperty& prop, Action<> cue);
// The same, for an object whose cue is its animator's idle trigger.
void CueIdleAnimation(Behaviour& owner, const AnimationProperty& prop);

}  // namespace Fizzgrove
