#pragma once

#include <string>

namespace Fizzgrove {

// Makes every folder's behaviours known to the layouts.
void RegisterAllBehaviours();

// Installs the project's bindings and loads the first scene. `scene`, unless empty, names a developer scene to show in
// place of the lobby. The engine must be running.
void StartGame(const std::string& scene);

}  // namespace Fizzgrove
