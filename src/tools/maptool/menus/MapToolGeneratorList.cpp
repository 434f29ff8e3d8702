/*
 * Keeps one row for each cell that the derived menu accepts through IsListed, and writes the same
 * number on the row and on its cell. A refresh compares the rows with the slots' flags, so these
 * must be up to date before it runs. Rows that stay keep their order, and new ones go to the end.
 */
#include "tools/maptool/menus/MapToolGeneratorList.h"

#include "tools/maptool/MapToolManager.h"
#include "tools/maptool/board/MapToolSlot.h"

namespace Fizzgrove {

void MapToolGeneratorRow::SetGeneratorNo(int number) {
  object()->name = fmt::format("Generator{}", number);
  Require<Text>("Number")->SetNumber(number);
}

void MapToolGeneratorList::Configure(const Properties& properties) {
  properties.Read("PrefabGeneratorList", PrefabGeneratorList);
  ObjGeneratorListContent = Require("Content");
}

void MapToolGeneratorList::Reset() {
  ObjGeneratorListContent->DestroyChildren();
  rows_.clear();
}

void MapToolGeneratorList::RefreshGeneratorList() {
  for (const BoardPosition cell : kAllCells) {
    const bool isListed = IsListed(*MapToolManager::Instance().SlotAt(cell));
    const auto row = std::ranges::find(rows_, cell, [](const auto& listed) { return listed->cell; });
    if (isListed && row == rows_.end()) {
      AddGenerator(cell);
    } else if (!isListed && row != rows_.end()) {
      Destroy((*row)->object());
      rows_.erase(row);
    }
  }
  // Removing a row closes the gap: when the second of three rows goes, the third gets number 2.
  ShowNumbers();
}

void MapToolGeneratorList::AddGenerator(BoardPosition cell) {
  const auto row = rows_.emplace_back(Instantiate<MapToolGeneratorRow>(PrefabGeneratorList, ObjGeneratorListContent));
  // The cell must be set before the refresh, which looks up the board's data by it.
  row->cell = cell;
  row->RefreshFromMapData();
}

void MapToolGeneratorList::OnSelectGeneratorDropListToHighlight(Ref<MapToolGeneratorRow> row) {
  selectedRow = row;
  ShowNumbers();
}

// The highlight shows only while the menu does. Rows and cells may be gone when the scene is taken down.
void MapToolGeneratorList::ShowNumbers() const {
  if (!MapToolManager::HasInstance()) return;
  for (int number = 1; const auto row : rows_) {
    const Ref<MapToolSlot> slot = row ? MapToolManager::Instance().SlotAt(row->cell) : nullptr;
    // The first missing row or cell ends the whole pass, so the ones after it keep their numbers.
    if (!slot) return;
    slot->SetGeneratorIndex(number, row == selectedRow && object()->ActiveInHierarchy());
    row->SetGeneratorNo(number++);
  }
}

}  // namespace Fizzgrove
