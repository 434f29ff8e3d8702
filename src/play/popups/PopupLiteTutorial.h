#pragma once

#include "ui/Popup.h"

namespace Fizzgrove {

// One illustrated page that explains a rule at the start of a level.
class PopupLiteTutorial : public Popup {
 public:
  void SetData(int tutorialIndex);
};

}  // namespace Fizzgrove
