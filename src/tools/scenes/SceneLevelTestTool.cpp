#include "tools/scenes/SceneLevelTestTool.h"

#include "frame/Utils.h"
#include "net/GameDataLoadManager.h"
#include "net/NetworkManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

void SceneLevelTestToolStart::Awake() {
  SceneClass::Awake();
  Require<InputField>("InputStartLevel")->onValueChanged.Add(OnValueChangedInputStartLevel);
  Require<InputField>("InputEndLevel")->onValueChanged.Add(OnValueChangedInputEndLevel);
  Require<InputField>("InputTimeScale")->onValueChanged.Add(OnValueChangedInputTimeScale);
  OnClick("TestStart", {this, &SceneLevelTestToolStart::OnPressTestStart});
}

void SceneLevelTestToolStart::Start() {
  TestPlayCount = 1;
  PrefabDoingLevelTestText = Require("DoingLevelTestText");
}

void SceneLevelTestToolStart::OnValueChangedInputStartLevel(const std::string& text) {
  TestStartLevel = Strings::ToInt(text).value_or(0);
}
void SceneLevelTestToolStart::OnValueChangedInputEndLevel(const std::string& text) {
  TestEndLevel = Strings::ToInt(text).value_or(0);
}
void SceneLevelTestToolStart::OnValueChangedInputTimeScale(const std::string& text) {
  TestTimeScale = Strings::ToFloat(text).value_or(0);
}

void SceneLevelTestToolStart::OnPressTestStart() {
  if (TestStartLevel <= 0 || TestEndLevel < TestStartLevel || TestTimeScale <= 0) return;
  TestStartUnixTime = Utils::ConvertToTimestampDouble(Clock::UtcNow());
  StartRoutine(LoadData());
}

Routine SceneLevelTestToolStart::LoadData() {
  UIManager::Instance().ShowLoading();
  GameDataLoadManager::Instance().StartLoadData();
  // A failed request has no callback, so the end of the sync shows only in the link falling idle.
  co_await WaitWhile([] { return NetworkManager::Instance().IsWaiting(); });
  UIManager::Instance().HideLoading();
}

}  // namespace Fizzgrove
