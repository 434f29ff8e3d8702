#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Makes the button on its object open the support page. Where no program on the computer opens it, a message tells the
// player where the page is, so that they can open it themselves.
class ButtonLinkToCSUrl : public Behaviour {
 public:
  static void OnPressButton();

  void Awake() override { Get<Button>()->onClick.Add(&ButtonLinkToCSUrl::OnPressButton); }
};

}  // namespace Fizzgrove
