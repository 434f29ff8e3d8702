/*
 * Writes the version text in Start and asks for the lobby without a fade.
 */
#include "frame/scenes/SceneTitle.h"

#include "frame/BuildNumber.h"
#include "frame/GlobalSetting.h"
#include "frame/scenes/SceneControlManager.h"

namespace Fizzgrove {

void SceneTitle::Start() {
  // With version 1.2, build 34 and hash ab12 the text reads "Ver : 1.2-34.ab12".
  Require<Text>("Version")->SetText(fmt::format("Ver : {}-{}.{}", GlobalSetting::ConfigData.AppVersion,
                                                BuildNumber::GetJenkinsBuildVersion(), BuildNumber::GetGitLashHash()));
  SceneControlManager::Instance().LoadScene(SceneType::Lobby, SceneChangeEffect::None);
}

}  // namespace Fizzgrove
