#pragma once

#include <string_view>

#include "tools/maptool/menus/MapToolGeneratorList.h"

namespace Fizzgrove {

// The first chips that one generator drops, as the buttons "Drop0" to "Drop6". A random chip has no picture.
class GeneratorDropList : public MapToolGeneratorRow {
 public:
  // The code "RA" makes it random.
  void SetBlock(int entry, std::string_view code);
  void FrameEntry(int entry, bool isSelected);
  void RefreshFromMapData() override;

  void Configure(const Properties& properties) override;

 private:
  void OnPressSelectDropBlockButton(int entry);

  std::vector<Ref<Image>> ImageDropBlocks, frames_;
};

// Edits the sequential lists: pick an entry, then a chip, or one of the keys 1 to 6 for a plain one.
class MapToolGeneratorMenu : public MapToolGeneratorList {
 public:
  void OnPressSelectGeneratorDropList(Ref<GeneratorDropList> row, int entry);

  void Configure(const Properties& properties) override;
  void Update() override;

 private:
  bool IsListed(const MapToolSlot& slot) const override;
  void OnPressSelectBlock(std::string_view code);

  int SelectedGeneratorDropListIndex = 0;
};

}  // namespace Fizzgrove
