#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/Prelude.h"

namespace Fizzgrove {

// The goal panel: what each of the level's goals asks for, and how many.
class MapToolMainMenuCollect : public Behaviour {
 public:
  // Shows the goals, with none being chosen.
  void Reset();

  void Configure(const Properties& properties) override;

 private:
  void Refresh();
  void ShowLists();
  void OnChangedToggleBlocks(int index, bool on);
  void OnChangedInputText(int index, std::string_view text);
  void OnPressControlCountButton(std::string_view buttonName);
  void OnPressSelectBlock(const std::string& code);
  // Counts the goal's pieces on the board under edit, for the kinds that lie on it from the start.
  void OnPressCollectAutoSet(int index);

  std::optional<int> selectedBlockIndex;
  std::vector<Ref<Image>> ImageBlocks;
  std::vector<Ref<InputField>> InputCollectCount;
  std::vector<Ref<Toggle>> ToggleCollectBlocks;
  Ref<SceneObject> ObjListSelectCollectBlock, ObjListSelectRescueBear;
};

}  // namespace Fizzgrove
