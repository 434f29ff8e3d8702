#include "board/blocks/containers/Pocket.h"

#include <map>

#include "board/spawn/SpawnStringEffect.h"
#include "board/spawn/SpawnStringGamePlaying.h"
#include "frame/SoundSFX.h"
#include "play/GameMain.h"
#include "play/hud/CPanelGameUI.h"

namespace Fizzgrove {

void Pocket::Awake() {
  BlockInterface::Awake();
  blockType = IBlockType::Pocket;
}

void Pocket::GoalIn(Side direction) { StartRoutine(Collect(direction)); }

Routine Pocket::Collect(Side direction) {
  using enum SpawnStringEffectType;
  // The effect appears on the side where the candy comes in, opposite to its travel: one moving
  // towards Top enters at the bottom. A direction outside these four shows no entry effect.
  static const std::map<Side, SpawnStringEffectType> kEntries{{Side::Top, PocketGoalInBottom},
                                                              {Side::Bottom, PocketGoalInTop},
                                                              {Side::Right, PocketGoalInLeft},
                                                              {Side::Left, PocketGoalInRight}};
  const Vec2 position = object()->Position();
  GameMain::main->PrevThrowCollectItem(CollectBlockType::PocketCandy);
  if (kEntries.contains(direction)) SpawnStringEffect::Show(kEntries.at(direction), position, 1.667f);
  SoundSFX::PlayCap(SFXIndex::PocketballGoalIn);

  const Vec2 icon = CPanelGameUI::Instance()->GetCollectObjectGameCameraPosition(CollectBlockType::PocketCandy);
  const float flightSeconds = GameMain::CalculateThrowingTime(position, icon);
  // The arrival sound starts 0.15 seconds before the landing; for a flight of 0.6 seconds that is
  // after 0.45.
  SoundSFX::PlayCapDelay(this, flightSeconds - 0.15f, SFXIndex::PocketballReachedTarget);
  const Ref<SceneObject> candy = SpawnStringGamePlaying::GetSpawnObject(SpawnStringGamePlayingType::PocketCollect);
  candy->SetPosition(position);
  ThrowToGoal(candy, CollectBlockType::PocketCandy);
  // Waits out the flight so that the finishing effect at the icon meets the piece.
  co_await WaitSeconds(flightSeconds);
  SpawnStringEffect::Show(PocketCollectFinish, icon, 0.8f);
}

}  // namespace Fizzgrove
