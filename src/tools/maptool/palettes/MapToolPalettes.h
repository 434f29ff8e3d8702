#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/Prelude.h"
#include "tools/maptool/MapToolMenuType.h"

namespace Fizzgrove {

// A palette: the buttons below its child "Items" are named by their codes, and a click selects one. The selected item
// shows its child "Frame". Attribute: menuType.
class MapToolSelectObject : public Behaviour {
 public:
  void Configure(const Properties& properties) override;
  void LateUpdate() override;

 protected:
  virtual void SelectItem(Ref<SceneObject> item);

  MapToolMenuType menuType = MapToolMenuType::Drop;
  Ref<SceneObject> selectedItem;

 private:
  void OnPointerClick(Ref<SceneObject> item);

  Ref<SceneObject> ObjSelectedObject;
};

// The lists that an item of a tab opens. The yarn list is of the ribbon kind.
class MapToolSelectObjectSubMenuCement : public MapToolSelectObject {};
class MapToolSelectObjectSubMenuNumberChocolate : public MapToolSelectObject {};
class MapToolSelectObjectSubMenuSpriteDrink : public MapToolSelectObject {};
class MapToolSelectObjectSubMenuRail : public MapToolSelectObject {};
class MapToolSelectObjectSubMenuTunnel : public MapToolSelectObject {};
class MapToolSelectObjectSubMenuRibbon : public MapToolSelectObject {};

// A palette some of whose items open a panel of their own. Each <data code opens> row names one.
class MapToolSelectObjectWithSubLists : public MapToolSelectObject {
 public:
  void Configure(const Properties& properties) override;

 protected:
  // Hides all panels but the code's, which is shown, or with `toggles` hidden if it was shown.
  void SetSubList(std::string_view code, bool toggles);

 private:
  std::map<std::string, Ref<SceneObject>> subLists_;
};

// Obstacles, with lists of the dig blocks, number chocolates and drinks.
class MapToolSelectObjectObstacle : public MapToolSelectObjectWithSubLists {
 public:
  void OnEnable() override;

 private:
  void SelectItem(Ref<SceneObject> item) override;
};

// Gravity and what else is fitted to a cell, with the generator menus and the lists of rails, tunnels, ribbons and
// yarn.
class MapToolSelectObjectTabDirection : public MapToolSelectObjectWithSubLists {
 public:
  void Configure(const Properties& properties) override;
  void OnEnable() override;

 private:
  void SelectItem(Ref<SceneObject> item) override;
  void OnValueChangedDropLock(Ref<SceneObject> group);
};

// Cells and their tiles, with the sub-menus of the moving and the rotating parts.
class MapToolSelectObjectTabSlot : public MapToolSelectObjectWithSubLists {
 private:
  void SelectItem(Ref<SceneObject> item) override;
};

// The buried figures, which all share one preview.
class MapToolSelectObjectRescueBear : public MapToolSelectObject {
 private:
  void SelectItem(Ref<SceneObject> item) override;
};

}  // namespace Fizzgrove
