/*
 * Turns clicks on palette items into the manager's current selection. A click goes through
 * OnPointerClick to the virtual SelectItem, which the derived palettes extend to open lists or
 * alter the code. The frame is not switched on by the click: LateUpdate compares the item with the
 * manager's selected key and menu type each frame, so several palettes can share one selection.
 */
#include "tools/maptool/palettes/MapToolPalettes.h"

#include "tools/maptool/MapToolManager.h"
#include "tools/maptool/MapToolWidgets.h"

namespace Fizzgrove {
namespace {

const std::string& SelectedCode() { return MapToolManager::Instance().SelectedSpriteKey; }

}  // namespace

void MapToolSelectObject::Configure(const Properties& properties) {
  properties.Read("menuType", menuType);
  for (const auto button : Require("Items")->GetAllInChildren<Button>(true)) {
    button->onClick.Add({this, [this, button] { OnPointerClick(button->object()); }});
  }
}

// The frame goes when another palette, or a change of level, takes the selection away.
void MapToolSelectObject::LateUpdate() {
  if (!selectedItem) return;
  // The selected key may be the item's name with an L added, and the item still counts as
  // selected.
  const bool isSelected = SelectedCode() == selectedItem->name || SelectedCode() == selectedItem->name + 'L';
  ObjSelectedObject->SetActive(isSelected && MapToolManager::Instance().SelectedMenuType == menuType);
}

void MapToolSelectObject::OnPointerClick(Ref<SceneObject> item) {
  // With Shift or Control held, the click opens a search and leaves the selection as it was. Shift
  // wins if both are held.
  if (Input::Held(Key::Shift)) return OpenBlockTypeSearch("obs", item->name);
  if (Input::Held(Key::Control)) return OpenBlockTypeSearch("drop", item->name);
  selectedItem = item;
  // Hides the old frame and remembers the new one in one step. Clicking the same item again hides
  // its frame until LateUpdate shows it.
  SetActive(std::exchange(ObjSelectedObject, item->Require("Frame")), false);
  SelectItem(item);
}

void MapToolSelectObject::SelectItem(Ref<SceneObject> item) { MapToolManager::Instance().OnSelectItem(menuType, item); }

void MapToolSelectObjectWithSubLists::Configure(const Properties& properties) {
  MapToolSelectObject::Configure(properties);
  for (const Properties& row : properties.Rows()) {
    const auto code = row.Get<std::string>("code");
    subLists_[code] = Require(row.Get<std::string>("opens"));
    Require("Items")->Require(code)->Require("Opens")->SetActive(true);
  }
}

void MapToolSelectObjectWithSubLists::SetSubList(std::string_view code, bool toggles) {
  // A code that opens nothing hides all the lists. With toggles, a second click on the same item
  // closes its list.
  for (const auto& [opener, list] : subLists_) list->SetActive(opener == code && !(toggles && list->ActiveSelf()));
}

void MapToolSelectObjectObstacle::OnEnable() { SetSubList(SelectedCode(), true); }

void MapToolSelectObjectObstacle::SelectItem(Ref<SceneObject> item) {
  MapToolSelectObject::SelectItem(item);
  SetSubList(item->name, true);
}

void MapToolSelectObjectTabDirection::Configure(const Properties& properties) {
  MapToolSelectObjectWithSubLists::Configure(properties);
  for (const auto lock : FindAll<Toggle>("Lock")) {
    lock->onValueChanged.Add({this, [this, lock](bool) { OnValueChangedDropLock(lock->object()->Parent()); }});
  }
}

void MapToolSelectObjectTabDirection::OnEnable() {
  // With nothing selected the lists stay as they are; otherwise the selected item's list is shown,
  // even if it already was.
  if (!SelectedCode().empty()) SetSubList(SelectedCode(), false);
}

void MapToolSelectObjectTabDirection::SelectItem(Ref<SceneObject> item) {
  MapToolSelectObject::SelectItem(item);
  SetSubList(item->name, true);
}

void MapToolSelectObjectTabDirection::OnValueChangedDropLock(Ref<SceneObject> group) {
  // Selects the current item again after its group's lock has changed. Items of other groups are
  // left alone.
  if (selectedItem && selectedItem->Parent() == group) SelectItem(selectedItem);
}

void MapToolSelectObjectTabSlot::SelectItem(Ref<SceneObject> item) {
  MapToolSelectObject::SelectItem(item);
  SetSubList(item->name, false);
}

void MapToolSelectObjectRescueBear::SelectItem(Ref<SceneObject> item) {
  MapToolManager& manager = MapToolManager::Instance();
  manager.OnSelectItem(menuType, item->name.starts_with("RB") ? "RB" : item->name);
  // Set after the call, so that the full code stands as the key. LateUpdate compares names with
  // it, and the shared RB would match none of the longer ones.
  manager.SelectedSpriteKey = item->name;
}

}  // namespace Fizzgrove
