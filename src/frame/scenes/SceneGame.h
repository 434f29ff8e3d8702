#pragma once

#include <string>
#include <vector>

#include "frame/scenes/SceneClass.h"

namespace Fizzgrove {

class TrophyManager;

// The root of the game scene. It starts the level in MapData::main when it is shown, and clears the board away when it
// hides. Attributes: PrefabGamePlayingPool (a template), characterEffectPools (names of objects), targetResolution.
class SceneGame : public SceneClass {
 public:
  Routine OnSceneShow() override;
  void OnSceneHideStart() override;
  void OnSceneHideEnd() override;

  void Configure(const Properties& properties) override;

 private:
  void StartEditedLevel() const;
  void StartChosenLevel() const;

  Inject<TrophyManager> trophyManager_;
  std::string PrefabGamePlayingPool;
  Vec2 targetResolution_{720, 1280};
  Ref<SceneObject> ObjPoolGamePlaying;
  std::vector<Ref<SceneObject>> characterEffectPools_;
};

}  // namespace Fizzgrove
