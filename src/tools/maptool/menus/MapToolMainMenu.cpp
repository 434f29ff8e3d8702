/*
 * Pairs toggles with panels by the name of the menu type and swaps panels when a toggle turns on.
 * Toggles turning off are ignored, since the newly chosen tab hides the old panel.
 */
#include "tools/maptool/menus/MapToolMainMenu.h"

namespace Fizzgrove {

void MapToolMainMenu::Configure(const Properties& properties) {
  properties.Read("firstOnTabMenu", firstOnTabMenu);
  // Collect must stay the last menu type, because the loop ends with it.
  for (int type = 0; type <= static_cast<int>(MenuType::Collect); ++type) {
    const auto name = EnumName(static_cast<MenuType>(type));
    const auto panel = Require(fmt::format("Panel{}", name));
    Require<Toggle>(fmt::format("Tab{}", name))->onValueChanged.Add({this, [this, panel](bool on) {
                                                                       if (on) OnSelectMainMenuTab(panel);
                                                                     }});
  }
}

void MapToolMainMenu::Start() { Require<Toggle>(fmt::format("Tab{}", EnumName(firstOnTabMenu)))->SetIsOn(true); }

void MapToolMainMenu::OnSelectMainMenuTab(Ref<SceneObject> panel) {
  if (panel == shownPanel_) return;
  SetActive(std::exchange(shownPanel_, panel), false);
  panel->SetActive(true);
}

}  // namespace Fizzgrove
