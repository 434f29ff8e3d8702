/*
 * Takes a snapshot of the level's collect goals from MapData and GameMain, then builds one list
 * entry for each goal kept. OfLevelInPlay needs both singletons to exist, while ShowIn works from
 * the copy alone.
 */
#include "play/popups/RemainingGoals.h"

#include "level/MapData.h"
#include "play/GameMain.h"
#include "play/hud/HudParts.h"
#include "play/popups/CollectBlockByGameOver.h"
#include "ui/PopupType.h"

namespace Fizzgrove {

RemainingGoals RemainingGoals::OfLevelInPlay() {
  RemainingGoals result;
  result.level = MapData::main->gid;
  // When this popup type is due, goals with 0 remaining are listed too; otherwise a goal of 20
  // with 0 remaining is dropped.
  const bool listsMetGoals = GameMain::main->GetGameOverPoupupType() == PopupType::PopupGameOverCollectInfo;
  for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
    const Sprite* icon = GoalIconOf(goal);
    if (!icon || goal.count <= 0) continue;
    const CollectBlockType type = goal.GetCollectBlockType();
    const int remaining = GameMain::main->countOfEachTargetCount[type];
    if (remaining > 0 || listsMetGoals) result.goals.push_back({type, remaining, goal.count, icon});
  }
  return result;
}

void RemainingGoals::ShowIn(Ref<SceneObject> list) const {
  for (const Goal& goal : goals) {
    Instantiate<CollectBlockByGameOver>("RemainingGoal", list)
        ->SetData(goal.type, goal.remaining, goal.total, goal.icon);
  }
}

}  // namespace Fizzgrove
