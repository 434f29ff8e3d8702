#pragma once

#include "frame/Prelude.h"
#include "tools/maptool/MapToolMenuType.h"

namespace Fizzgrove {

// The editor's tabbed side panel. The toggle "TabSlot" shows the child "PanelSlot", and so on for each menu type.
// Attribute: firstOnTabMenu, the menu type shown first.
class MapToolMainMenu : public Behaviour {
 public:
  using MenuType = MapToolMenuType;

  void Configure(const Properties& properties) override;
  void Start() override;

 private:
  void OnSelectMainMenuTab(Ref<SceneObject> panel);

  MenuType firstOnTabMenu = MenuType::Slot;
  Ref<SceneObject> shownPanel_;
};

}  // namespace Fizzgrove
