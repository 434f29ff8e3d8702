#pragma once

#include <span>
#include <vector>

#include "frame/Prelude.h"

namespace Fizzgrove {

// Edits a list of weights, each in a child "Weight0", "Weight1"... With a child "Graph" it also has -1 and +1 buttons,
// a total and a stacked bar. A total other than 100 is shown in red, but allowed.
class MapToolWeights : public Behaviour {
 public:
  // Asked each time, because levels and boards come and go.
  std::span<int> (*weights)() = nullptr;

  void Refresh();

  void Configure(const Properties& properties) override;

 private:
  void CalculateGraph();
  void OnChangedInputText(int index, std::string_view text);
  void OnPressControlProbButton(std::string_view buttonName);

  std::vector<Ref<Image>> ImageBlocks, ImageGraphs;
  std::vector<Ref<InputField>> InputBlockProb;
  Ref<SceneObject> groupGraph;
  Ref<Text> TextTotalProb;
};

// The drop panel: the colour weights of the board under edit.
class MapToolMainMenuDrop : public MapToolWeights {
 public:
  MapToolMainMenuDrop();
};

}  // namespace Fizzgrove
