#pragma once

#include <string_view>

#include "level/parts/MapDataGeneratorSpecialDrop.h"
#include "tools/maptool/menus/MapToolGeneratorList.h"

namespace Fizzgrove {

// The weights of one special generator: a child with an input field for each chip code that it can drop, and their sum.
// A sum other than 100 is shown in red, but allowed.
class GeneratorSpecialDropList : public MapToolGeneratorRow {
 public:
  void RefreshFromMapData() override;

  void Configure(const Properties& properties) override;

 private:
  void OnChangeItemsProb(int index, std::string_view text);

  // In the order of MapDataGeneratorSpecialDrop::blockListNames; empty for the code whose weight cannot be saved.
  std::vector<Ref<InputField>> items_;
  Ref<Text> TextTotalProb;
};

// Edits the weighted lists.
class MapToolGeneratorSpecialMenu : public MapToolGeneratorList {
 public:
  static constexpr auto& blockListNames = MapDataGeneratorSpecialDrop::blockListNames;

  // -1 for a code that is not in the list.
  static int GetGeneratorSpecialBlockIndex(std::string_view code) {
    return MapDataGeneratorSpecialDrop::GetGeneratorSpecialBlockIndex(code);
  }

 private:
  bool IsListed(const MapToolSlot& slot) const override;
};

}  // namespace Fizzgrove
