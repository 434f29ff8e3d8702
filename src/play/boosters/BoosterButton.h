#pragma once

#include <string>

#include "frame/Prelude.h"

namespace Fizzgrove {

// A button that shows a page of panels, or tells the other behaviours of its object a message. Attributes: type, value.
class BoosterButton : public Behaviour {
 public:
  enum class BoosterButtonType { Page, Message };

  BoosterButtonType type = BoosterButtonType::Page;
  std::string value;
  Event<std::string_view> onMessage;

  void Configure(const Properties& properties) override;
  void Awake() override;

 private:
  void OnPress();
};

}  // namespace Fizzgrove
