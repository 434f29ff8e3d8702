/*
 * Registers the tools' behaviours, which are those of the map tool.
 */
#include "tools/Behaviours.h"

#include "engine/layout/Layouts.h"
#include "tools/maptool/SceneMapTool.h"

namespace Fizzgrove {

void RegisterToolsBehaviours() { RegisterMapToolBehaviours(); }

}  // namespace Fizzgrove
