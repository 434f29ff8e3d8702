#pragma once

#include "frame/scenes/SceneClass.h"
#include "level/EditorHooks.h"

namespace Fizzgrove {

// The root of the level editor's scene, and the game's way into the editor. It stays loaded during a test play.
class SceneMapTool : public SceneClass, public EditorHooks {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override { Install(nullptr); }

  bool IsEditing() const override;
  void ShowAlarm(const std::string& title, const std::string& text) override;
  void MapDataReset() override;
  void ChangeLevel(int level) override;
  void EndTestGamePlay() override;
};

// Makes the editor's classes available to layouts.
void RegisterMapToolBehaviours();

}  // namespace Fizzgrove
