/*
 * Names the scenes and the effects of changing between them.
 */
#pragma once

namespace Fizzgrove {

enum class SceneType { None = -1, FirstLoad, Title, Lobby, Game, MapTool, LevelTestTool };
// UISceneLoading uses the value as an index into its panels, so Color has to stay 0.
enum class SceneChangeEffect { None = -1, Color };

}  // namespace Fizzgrove
