#pragma once

#include "frame/scenes/SceneClass.h"

namespace Fizzgrove {

// The root of the level test tool. It takes a range of levels and a time scale, and brings the tables up to date.
class SceneLevelTestToolStart : public SceneClass {
 public:
  static inline int TestStartLevel = 1;
  static inline int TestEndLevel = 100;
  static inline float TestTimeScale = 3;
  static inline int TestPlayCount = 1;
  static inline float TestStartUnixTime = 0;
  static inline Ref<SceneObject> PrefabDoingLevelTestText;

  void Awake() override;
  void Start() override;

  // A text that is no number gives 0, which the start button refuses.
  static void OnValueChangedInputStartLevel(const std::string& text);
  static void OnValueChangedInputEndLevel(const std::string& text);
  static void OnValueChangedInputTimeScale(const std::string& text);
  void OnPressTestStart();

 private:
  Routine LoadData();
};

// Marks the tool's scene.
class SceneLevelTestTool : public Behaviour {};

}  // namespace Fizzgrove
