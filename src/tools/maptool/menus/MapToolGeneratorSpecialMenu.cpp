/*
 * Ties each input field to a weight on the board by its position in blockListNames. When an edit
 * ends, the row stores the weight, reloads its fields and sum from the board, and has its menu
 * highlight it.
 */
#include "tools/maptool/menus/MapToolGeneratorSpecialMenu.h"

#include "level/MapBoardData.h"
#include "level/format/LevelText.h"
#include "tools/maptool/MapToolWidgets.h"
#include "tools/maptool/board/MapToolSlot.h"

namespace Fizzgrove {

void GeneratorSpecialDropList::Configure(const Properties&) {
  TextTotalProb = Require<Text>("Total");
  for (const std::string_view code : MapDataGeneratorSpecialDrop::blockListNames) {
    const int index = static_cast<int>(items_.size());
    // A weight that the save would lose is not offered.
    if (code == MapDataGeneratorSpecialDrop::kUnwritableCode) {
      // The empty place keeps the later fields at the same index as their codes.
      items_.emplace_back();
      continue;
    }
    items_.push_back(Require(code)->Require<InputField>("Value"));
    items_.back()->onEndEdit.Add({this, [this, index](const std::string& text) { OnChangeItemsProb(index, text); }});
  }
}

void GeneratorSpecialDropList::RefreshFromMapData() {
  int total = 0;
  for (size_t index = 0; const auto& drop : EditedBoard().dicGeneratorSpecialDropBlock.Find(cell)->dropBlocks) {
    if (const Ref<InputField> item = items_[index++]) item->SetText(std::to_string(drop.prob), false);
    // A weight without a field is added too, so the visible fields may come to less than the
    // total.
    total += drop.prob;
  }
  TextTotalProb->SetNumber(total);
  TextTotalProb->SetColor(total == kMapToolFullWeight ? Color::White() : kMapToolRed);
}

void GeneratorSpecialDropList::OnChangeItemsProb(int index, std::string_view text) {
  // A negative number becomes 0 and one above kMaxWeight becomes kMaxWeight; the reload below then
  // shows the stored value in the field.
  const int weight = std::clamp(LevelText::ToInt(text), 0, LevelText::kMaxWeight);
  EditedBoard().SetGeneratorSpecialDropBlock(cell, index, MapDataGeneratorSpecialDrop::blockListNames.at(index),
                                             weight);
  RefreshFromMapData();
  object()->GetInParent<MapToolGeneratorSpecialMenu>()->OnSelectGeneratorDropListToHighlight(this);
}

bool MapToolGeneratorSpecialMenu::IsListed(const MapToolSlot& slot) const { return slot.isGeneratorSpecial; }

}  // namespace Fizzgrove
