#pragma once

#include <vector>

#include "frame/Prelude.h"
#include "level/BoardPosition.h"

namespace Fizzgrove {

class MapToolSlot;

// The row of one generator cell.
class MapToolGeneratorRow : public Behaviour {
 public:
  BoardPosition cell;

  void SetGeneratorNo(int number);
  // Shows the cell's list.
  virtual void RefreshFromMapData() = 0;
};

// What the two generator menus share: a row for each generator cell of their kind. Rows and cells are numbered from 1
// in the order in which they were made, and one cell's number may be highlighted. Attribute: PrefabGeneratorList, the
// template of a row.
class MapToolGeneratorList : public Behaviour {
 public:
  // Forgets every generator.
  void Reset();
  // Drops the rows of generators that are gone, adds rows for new ones, and renumbers.
  void RefreshGeneratorList();
  // An empty row highlights none.
  void OnSelectGeneratorDropListToHighlight(Ref<MapToolGeneratorRow> row);

  void Configure(const Properties& properties) override;
  void OnEnable() override { ShowNumbers(); }
  void OnDisable() override { ShowNumbers(); }

 protected:
  virtual bool IsListed(const MapToolSlot& slot) const = 0;

  Ref<MapToolGeneratorRow> selectedRow;

 private:
  void AddGenerator(BoardPosition cell);
  void ShowNumbers() const;

  std::string PrefabGeneratorList;
  Ref<SceneObject> ObjGeneratorListContent;
  std::vector<Ref<MapToolGeneratorRow>> rows_;
};

}  // namespace Fizzgrove
