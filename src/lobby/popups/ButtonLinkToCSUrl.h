#pragma once

#include "frame/BurstGameSettings.h"
#include "frame/Prelude.h"

namespace Fizzgrove {

// Makes the button on its object open the support page.
class ButtonLinkToCSUrl : public Behaviour {
 public:
  static void OnPressButton() { Application::OpenUrl(BurstGameSettings::CSLinkURL()); }

  void Awake() override { Get<Button>()->onClick.Add(&ButtonLinkToCSUrl::OnPressButton); }
};

}  // namespace Fizzgrove
