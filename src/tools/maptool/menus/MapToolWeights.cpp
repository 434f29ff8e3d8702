/*
 * Shows and edits a list of weights that belongs to someone else. The weights function is asked
 * for the list at each use, so it must be set before the first Refresh or edit. Typed values and
 * step buttons write through the span into the level data and then call Refresh, which redraws the
 * fields, the pictures and, if there is a graph, the stacked bars and the total.
 */
#include "tools/maptool/menus/MapToolWeights.h"

#include "level/MapBoardData.h"
#include "level/format/LevelText.h"
#include "tools/maptool/MapToolWidgets.h"

namespace Fizzgrove {

void MapToolWeights::Configure(const Properties&) {
  groupGraph = Find("Graph");
  // Columns are counted up to the first missing name, so Weight0, Weight1 and Weight3 give two
  // columns.
  for (int i = 0; const auto column = Find(fmt::format("Weight{}", i)); ++i) {
    ImageBlocks.push_back(column->Require<Image>("Picture"));
    InputBlockProb.push_back(column->Require<InputField>("Value"));
    InputBlockProb[i]->onValueChanged.Add({this, [this, i](const std::string& text) { OnChangedInputText(i, text); }});
    // Ending the edit puts the stored weight back over any text that was refused while typing.
    InputBlockProb[i]->onEndEdit.Add({this, [this](const std::string&) { Refresh(); }});
    if (groupGraph) ImageGraphs.push_back(groupGraph->Require<Image>(fmt::format("Bar{}", i)));
  }
  if (!groupGraph) return;
  TextTotalProb = Require<Text>("Total");
  MapToolStep::Bind(*this, static_cast<int>(ImageBlocks.size()), {this, &MapToolWeights::OnPressControlProbButton});
}

void MapToolWeights::Refresh() {
  for (size_t i = 0; const int weight : weights()) {
    // Set without an event, or the field would call OnChangedInputText and that would call Refresh
    // again.
    InputBlockProb.at(i)->SetText(std::to_string(weight), false);
    ImageBlocks.at(i++)->SetAlpha(weight != 0 ? 1 : kMapToolUnusedAlpha);
  }
  if (groupGraph) CalculateGraph();
}

// Each bar is filled from the left, and lies under those before it.
void MapToolWeights::CalculateGraph() {
  int total = 0;
  for (size_t i = 0; const int weight : weights()) {
    total += weight;
    // The fill is the running total, not the weight itself. Weights 40, 0 and 60 fill the bars to
    // 0.4, 0 and 1, and the later bar shows beyond the earlier one. Totals over 100 are clamped in
    // the bar but not in the text.
    ImageGraphs.at(i++)->fillAmount = weight != 0 ? Clamp01(static_cast<float>(total) / kMapToolFullWeight) : 0;
  }
  TextTotalProb->SetText(fmt::format("{}%", total));
  TextTotalProb->SetColor(total == kMapToolFullWeight ? Color::White() : kMapToolRed);
  groupGraph->SetOpacity(total == kMapToolFullWeight ? 1 : kMapToolUnusedAlpha);
}

void MapToolWeights::OnChangedInputText(int index, std::string_view text) {
  const auto weight = Strings::ToInt(text);
  // Refused text stays in the field, so that a half-typed number isn't overwritten.
  if (!weight || *weight < 0 || *weight > LevelText::kMaxWeight) return;
  weights()[index] = *weight;
  Refresh();
}

void MapToolWeights::OnPressControlProbButton(std::string_view buttonName) {
  const MapToolStep step(buttonName);
  int& weight = weights()[step.index];
  // A step down from 0 stays at 0, and a step up stops at the full weight.
  weight = std::clamp(weight + step.change, 0, kMapToolFullWeight);
  Refresh();
}

MapToolMainMenuDrop::MapToolMainMenuDrop() {
  // The lambda captures nothing, as it must to become a plain function pointer.
  weights = []() -> std::span<int> { return EditedBoard().dropBlockProb; };
}

}  // namespace Fizzgrove
