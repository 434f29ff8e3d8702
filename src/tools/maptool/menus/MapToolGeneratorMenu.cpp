/*
 * Turns a click on a drop entry, followed by a chip, into a change of the board's drop list. The
 * row passes its click up to the menu, which remembers row and entry; a chip button or digit key
 * then goes back down to that row. The row writes the board first and redraws its pictures from
 * it.
 */
#include "tools/maptool/menus/MapToolGeneratorMenu.h"

#include "level/MapData.h"
#include "tools/maptool/MapToolManager.h"
#include "tools/maptool/MapToolWidgets.h"
#include "tools/maptool/board/MapToolSlot.h"

namespace Fizzgrove {

void GeneratorDropList::Configure(const Properties&) {
  for (int entry = 0; entry < MapData::MaxDropList; ++entry) {
    const std::string name = fmt::format("Drop{}", entry);
    frames_.push_back(Require<Image>(name));
    // Both vectors grow in step, so one entry number finds the frame and its picture.
    ImageDropBlocks.push_back(frames_.back()->Require<Image>("Picture"));
    OnClick(name, {this, [this, entry] { OnPressSelectDropBlockButton(entry); }});
  }
}

void GeneratorDropList::SetBlock(int entry, std::string_view code) {
  if (code == "RA") {
    // The random chip is stored as a default-made block, not through its code.
    EditedBoard().AddGeneratorDropList(cell).dropBlocks.at(entry) = {};
  } else {
    EditedBoard().SetGeneratorDropBlock(cell, entry, code);
  }
  RefreshFromMapData();
}

void GeneratorDropList::FrameEntry(int entry, bool isSelected) {
  const auto frame = frames_.at(entry);
  frame->SetColor((isSelected ? kMapToolRed : Color::White()).WithAlpha(frame->Alpha()));
}

void GeneratorDropList::RefreshFromMapData() {
  const MapToolManager& manager = MapToolManager::Instance();
  // The board must hold a drop list for this cell, with no more entries than there are pictures.
  for (size_t entry = 0; const MapDataDropBlock& drop : EditedBoard().dicGeneratorDropBlock.Find(cell)->dropBlocks) {
    ImageDropBlocks[entry++]->SetSprite(
        drop.IsRandomPlainChip() ? nullptr : manager.GetBlockSprite(drop.chipType, drop.chipColor));
  }
}

void GeneratorDropList::OnPressSelectDropBlockButton(int entry) {
  object()->GetInParent<MapToolGeneratorMenu>()->OnPressSelectGeneratorDropList(this, entry);
}

void MapToolGeneratorMenu::Configure(const Properties& properties) {
  MapToolGeneratorList::Configure(properties);
  for (const auto chip : Require("Chips")->GetAllInChildren<Button>(true)) {
    // The object name of a chip button is the code written to the board, so renaming the button
    // changes what it sets.
    chip->onClick.Add({this, [this, chip] { OnPressSelectBlock(chip->object()->name); }});
  }
}

bool MapToolGeneratorMenu::IsListed(const MapToolSlot& slot) const { return slot.isGenerator; }

void MapToolGeneratorMenu::OnPressSelectGeneratorDropList(Ref<GeneratorDropList> row, int entry) {
  // The old entry must lose its frame first, because selectedRow and the index, both replaced
  // below, are what find it.
  if (selectedRow) selectedRow.As<GeneratorDropList>()->FrameEntry(SelectedGeneratorDropListIndex, false);
  OnSelectGeneratorDropListToHighlight(row);
  SelectedGeneratorDropListIndex = entry;
  row->FrameEntry(entry, true);
}

void MapToolGeneratorMenu::OnPressSelectBlock(std::string_view code) {
  if (selectedRow) selectedRow.As<GeneratorDropList>()->SetBlock(SelectedGeneratorDropListIndex, code);
}

void MapToolGeneratorMenu::Update() {
  if (InputField::Focused()) return;  // The digits are meant for it.
  for (int color = 1; color <= MapData::MaxBlockColor; ++color) {
    // This needs the digit keys to have consecutive values: color 3 gives Num0 + 3, the key of
    // digit 3.
    const auto key = static_cast<Key>(static_cast<int>(Key::Num0) + color);
    if (Input::Pressed(key)) OnPressSelectBlock(MapData::GetChipJsonFormat(ChipType::SimpleChip, color));
  }
}

}  // namespace Fizzgrove
