/*
 * Plays idle animations on board objects that belong to the level's goals, one goal after another
 * in an endless round. RegistGoalAnimation fills the goal queue with animations and pauses, and
 * ProcessAnimation starts the routine that walks it. For each entry, PlayAnimation picks a few
 * matching objects at random, and the routine then waits for the entry's time. CueIdleAnimation
 * turns a request into animator triggers, either at once or staggered through a counter that the
 * objects of one entry share.
 */
#include "play/effects/AnimationController.h"

#include <algorithm>
#include <map>

#include "board/BoardManager.h"
#include "board/blocks/ChocolateJail.h"
#include "board/blocks/creatures/MagicalCrow.h"
#include "board/blocks/creatures/RescueFriend.h"
#include "frame/Utils.h"
#include "level/MapData.h"
#include "play/GameMain.h"
#include "play/effects/Decorations.h"
#include "play/hud/CPanelGameUI.h"
#include "play/hud/InGameUIOrientationPortrait.h"

namespace Fizzgrove {
namespace {

using Kind = IdleAnimationType;

// Seconds for one play.
const std::map<Kind, float> dicAnimationTimeOfType{{Kind::Pause, 0},
                                                   {Kind::Crow, 10.767f},
                                                   {Kind::MagicalCrow, 11.15f},
                                                   {Kind::ChocolateJail, 1.5f},
                                                   {Kind::PastryBag, 1},
                                                   {Kind::RescueFriend, 2},
                                                   {Kind::Chameleon, 1},
                                                   {Kind::ColorHVBomb, 1.5f},
                                                   {Kind::SimpleBomb, 1},
                                                   {Kind::Rainbow, 3},
                                                   {Kind::SmallCandy, 5},
                                                   {Kind::GingermanUnderTile, 2},
                                                   {Kind::MIlk, 2},
                                                   {Kind::MarzipathExit, 2.483f},
                                                   {Kind::BringdownEntryExit, 1},
                                                   {Kind::RailPortal, 1},
                                                   {Kind::BoardLine, 2},
                                                   {Kind::Chip2x2, 3}};

// Gives each type a plain function with the same signature, so the table below can hold the test
// as a pointer.
template <class T>
bool Is(Ref<AnimationObject> object) {
  return static_cast<bool>(object.As<T>());
}

// Ties a goal to its animation: how often each object plays it, and which objects may take part.
struct GoalAnimation {
  CollectBlockType goal;
  Kind kind;
  int plays;
  bool (*takesPart)(Ref<AnimationObject>);
};

constexpr GoalAnimation kGoalAnimations[] = {
    {CollectBlockType::RescueGingerMan, Kind::GingermanUnderTile, 2, Is<AnimationGingermanUnderTile>},
    {CollectBlockType::Crow, Kind::Crow, 1, Is<Crow>},
    {CollectBlockType::RescueFriend, Kind::RescueFriend, 2, Is<RescueFriend>},
    {CollectBlockType::ChocolateJail, Kind::ChocolateJail, 2, Is<ChocolateJail>},
    {CollectBlockType::MagicalCrow, Kind::MagicalCrow, 1, Is<MagicalCrow>},
};
// At most this many objects animate for one goal, picked afresh each time.
constexpr int kObjectsPerGoal = 5;
constexpr int kPausesPerGoal = 2;

// Spreads the cues out, as each play takes the next place from the shared counter and waits that
// many terms. With two objects and two plays, the first object cues after 1 term and again 3 terms
// later, at 4. The second cues at 2 and at 6. The property is taken by value, so it lives as long
// as the routine.
Routine Ripple(AnimationProperty prop, Action<> cue) {
  for (int play = 0; play < prop.numOfAni; ++play) {
    const int place = ++*prop.aniCount;
    co_await WaitSeconds(static_cast<float>(place) * AnimationController::AnimationTerm);
    cue();
  }
}

}  // namespace

AnimationController::AnimationController() {
  // Registering a kind as a loop also puts it in the list that IsRegistedLoopAnimation searches.
  for (const Kind kind : {Kind::ColorHVBomb, Kind::SimpleBomb, Kind::SmallCandy, Kind::Rainbow, Kind::Chameleon,
                          Kind::BoardLine, Kind::Chip2x2}) {
    RegistAnimation(kind, QueueType::Loop);
  }
}

void AnimationController::RegistAnimation(Kind aniType, QueueType queuetype, int count, float pauseTIme,
                                          int numOfAniObj) {
  AnimationProperty prop;
  prop.isLoop = queuetype == QueueType::Loop;
  prop.numOfAni = count;
  prop.numOfAniObj = numOfAniObj;
  // Only a pause uses pauseTIme. Other kinds take their table time times the count, so
  // RescueFriend with 2 plays lasts 4 seconds. A kind missing from the table makes at() throw.
  prop.time = aniType == Kind::Pause ? pauseTIme : dicAnimationTimeOfType.at(aniType) * static_cast<float>(count);
  if (prop.isLoop) listLoopAnimation.push_back(aniType);
  GetQueueByOrder(queuetype).emplace_back(aniType, prop);
}

void AnimationController::RegistGoalAnimation() {
  // Emptied first, so registering again replaces the entries instead of doubling them.
  animationQueueGoal.clear();
  const auto& shownGoals = CPanelGameUI::Instance()->varPortrait->dicCollectObjs;
  for (const MapDataCollectBlock& levelGoal : MapData::main->collectBlocks) {
    const CollectBlockType goal = levelGoal.GetCollectBlockType();
    // Goals that the panel does not show get neither an animation nor pauses.
    if (!shownGoals.contains(goal)) continue;
    const auto animation = std::ranges::find(kGoalAnimations, goal, &GoalAnimation::goal);
    if (animation != std::end(kGoalAnimations)) {
      RegistAnimation(animation->kind, QueueType::Goal, animation->plays, 0, kObjectsPerGoal);
    }
    // The pauses are added even when the goal has no animation in the table, so such a goal still
    // takes up time in the round.
    for (int pause = 0; pause < kPausesPerGoal; ++pause) {
      RegistAnimation(Kind::Pause, QueueType::Goal, 1, waitingNextAnimationTime);
    }
  }
}

bool AnimationController::IsRegistedLoopAnimation(Kind type) const {
  return std::ranges::find(listLoopAnimation, type) != listLoopAnimation.end();
}

std::deque<AnimationController::Entry>& AnimationController::GetQueueByOrder(QueueType queuetype) {
  return queuetype == QueueType::Goal ? animationQueueGoal : animationQueueLoop;
}

void AnimationController::ProcessAnimation() {
  // Stopping the previous schedule keeps two of them from walking the queue at once.
  schedule_.Stop();
  schedule_ = StartRoutine(ProcessAnimationByQueueOrder(QueueType::Goal));
}

Routine AnimationController::ProcessAnimationByQueueOrder(QueueType queuetype) {
  co_await Utils::WaitFor([] { return GameMain::main && GameMain::main->CanIWait(); }, 1);
  for (;;) {
    // Copied each round, because the queue may be cleared and refilled while the routine is
    // waiting. Such a change takes effect in the next round.
    const std::deque<Entry> queue = GetQueueByOrder(queuetype);
    for (const Entry& entry : queue) {
      PlayAnimation(entry);
      co_await WaitSeconds(entry.second.time);
      *entry.second.aniCount = 0;
    }
    // Also needed for an empty queue, where the loop would otherwise spin without ever giving up
    // control.
    co_await WaitSeconds(AnimationTerm);
  }
}

void AnimationController::PlayAnimation(Entry entry) const {
  auto& [kind, prop] = entry;
  const auto animation = std::ranges::find(kGoalAnimations, kind, &GoalAnimation::kind);
  // Pauses and kinds without a goal play nothing here, but the caller still waits for their time.
  if (animation == std::end(kGoalAnimations) || !GameMain::main || GameMain::main->isGameResult) return;
  if (!BoardManager::main || !BoardManager::main->slotGroup) return;

  // Gathered anew for each entry, since objects come and go as the board is played.
  auto players = BoardManager::main->slotGroup->GetAllInChildren<AnimationObject>();
  std::erase_if(players, [&](Ref<AnimationObject> object) { return !animation->takesPart(object); });
  if (prop.numOfAniObj != AnimationProperty::kEveryObject) {
    Random::Visuals().Shuffle(players);
    // The minimum keeps the list from growing: with 3 matching objects and a limit of 5, all 3
    // play and no empty references are added.
    players.resize(std::min<size_t>(players.size(), prop.numOfAniObj));
  }
  for (const Ref<AnimationObject> player : players) player->PlayIdleAnimation(kind, prop);
}

void CueIdleAnimation(Behaviour& owner, const AnimationProperty& prop, Action<> cue) {
  // Without a limit on the number of objects, all of them cue together. Only a limited group is
  // staggered.
  if (prop.numOfAniObj == AnimationProperty::kEveryObject) {
    cue();
  } else {
    owner.StartRoutine(Ripple(prop, cue));
  }
}

void CueIdleAnimation(Behaviour& owner, const AnimationProperty& prop) {
  const Ref<Animator> animator = owner.Get<Animator>();
  // An object without an animator is skipped and takes no place in the stagger.
  if (!animator) return;
  CueIdleAnimation(owner, prop,
                   {animator, [animator] { animator->SetTrigger(AnimationController::IdleAnimationName); }});
}

}  // namespace Fizzgrove
