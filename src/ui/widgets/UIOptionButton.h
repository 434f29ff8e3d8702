#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

enum class OptionMenuType { Lobby, Game };

// Makes the button on its object open the settings. Attribute: optionMenuType.
class UIOptionButton : public Behaviour {
 public:
  using OptionMenuType = Fizzgrove::OptionMenuType;

  OptionMenuType optionMenuType = OptionMenuType::Lobby;

  void OnPressMainButton();

  void Configure(const Properties& properties) override { properties.Read("optionMenuType", optionMenuType); }
  void Awake() override;
};

}  // namespace Fizzgrove
