#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// The sliding panel that copies one level over another. Its start also starts the loading of the level tables.
class MapToolOptionMenu : public Behaviour {
 public:
  void Configure(const Properties& properties) override;
  void Start() override;

 private:
  void OnPressShowButton(bool on);
  void OnPressLevelCopy();
  void OnPressLevelPaste();

  int clipBoardCopyLevel = 0;
  Ref<Button> ButtonLevelPaste;
  Ref<Toggle> ToggleShowButton;
  Ref<SceneObject> ViewPanel;
  Ref<Text> TextBuildNumber;
};

}  // namespace Fizzgrove
